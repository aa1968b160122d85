#pragma once
// A CSV batch row's window (line_window.h): its entries are views of the
// row's cells, and its six boxes are written straight into the output row as
// cells; finish() writes the boxes the click left empty and the error cell.

#include "calc/calculate.h"
#include "formats/line_room.h"
#include "formats/line_window.h"

#include <optional>
#include <string>
#include <string_view>

namespace formats::csv {

class RowWindow final : public LineWindow {
public:
    // `plainResults`: resultsArePlain(the click's separators, the CSV separator).
    RowWindow(std::string& row, char separator, bool plainResults);
    // Whether no text a click writes in these separators needs quotes.
    static bool resultsArePlain(const calc::Separators& separators, char separator);

    // The row's input cells, before the click: each after a separator but
    // the first, quoted where needed (`plain`: known to need no quotes).
    void inputCell(std::string_view text, bool plain);
    // Or all of them at once, as they stand in a plain line of the input
    // (joined by this separator, none needing quotes).
    void inputLine(std::string_view cells);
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
    size_t inputCells_ = 0;
    char separator_;
    bool plainResults_;
    std::string quoted_;  // a text with its quotes, before it goes into the row
};

}  // namespace formats::csv
