#pragma once
// A CSV batch row's window: its entries are views of the row's cells (a field
// not given reads "0"), and its six boxes are written straight into the
// output row as cells, each where it belongs as the click writes it. The
// click writes the boxes in window order, each at most once; finish() writes
// the boxes it left empty and the error cell.

#include "calc/calculate.h"
#include "formats/line_room.h"

#include <array>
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
    // A cell's text, quoted unless it is known to need no quotes.
    void putCell(std::string_view text, bool plain)
    {
        if (plain)
            row_.put(text);
        else
            putQuoted(text);
    }
    void putQuoted(std::string_view text);

    LineRoom row_;
    std::array<std::string_view, calc::kEntryFieldCount> entries_;
    size_t nextBox_ = 0;
    size_t inputCells_ = 0;
    char separator_;
    bool plainResults_;
    std::string quoted_;  // a text with its quotes, before it goes into the row
};

}  // namespace formats::csv
