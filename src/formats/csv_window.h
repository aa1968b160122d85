#pragma once
// A CSV batch row's window: its entries are views of the row's cells (a field
// not given reads "0"), and its six boxes are written straight into the
// output row as cells, each where it belongs as the click writes it. The
// click writes the boxes in window order, each at most once; finish() writes
// the boxes it left empty and the error cell.

#include "calc/calculate.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace formats::csv {

class RowWindow final : public calc::CalcWindow {
public:
    // `plainResults`: resultsArePlain(the click's separators, the CSV separator).
    RowWindow(std::string& row, char separator, bool plainResults);
    // Whether no text a click writes in these separators needs quotes.
    static bool resultsArePlain(const calc::Separators& separators, char separator);

    void enter(calc::EntryField field, std::string_view text) { entries_[static_cast<size_t>(field)] = text; }
    // The row's input cells, before the click: each after a separator but
    // the first, quoted where needed (`plain`: known to need no quotes).
    void inputCell(std::string_view text, bool plain);
    std::string_view entryText(calc::EntryField field) const override { return entries_[static_cast<size_t>(field)]; }
    void setResultText(calc::ResultBox box, std::string_view text) override;
    void finish(const std::optional<std::string>& error);

private:
    void put(std::string_view text)
    {
        if (text.size() > cells_.size() - used_) {
            spill(text);
            return;
        }
        std::memcpy(cells_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void put(char c)
    {
        if (used_ == cells_.size())
            spill({});
        cells_[used_++] = c;
    }
    void spill(std::string_view text);

    std::string& row_;
    std::array<std::string_view, calc::kEntryFieldCount> entries_;
    size_t nextBox_ = 0;
    size_t inputCells_ = 0;
    char separator_;
    bool plainResults_;
    // The cells as written so far, for one append to the row: room for six
    // of the longest numbers; a text that needs quotes goes through `quoted_`.
    std::array<char, 1024> cells_;
    size_t used_ = 0;
    std::string quoted_;
};

}  // namespace formats::csv
