#pragma once
// A click's outcome in JSON, as a document and as a batch's line.

#include "answers/click.h"
#include "formats/line_room.h"

#include <nlohmann/json.hpp>

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace formats {

// The six result boxes by name, then "blad": the error text or null.
nlohmann::ordered_json toJson(const answers::ClickOutcome& outcome);
// One compact line; bytes that are not UTF-8 are replaced, never fatal.
std::string jsonLine(const nlohmann::ordered_json& value);
// jsonLine(toJson(outcome)) and its '\n' appended to `line`, written without
// copying the texts into a document first (a batch line may hold a very long
// text).
void appendResultJsonLine(std::string& line, const answers::ClickOutcome& outcome);

// A batch line's window: its entries are views of the line (a field not given
// reads "0"), and its six boxes are written straight into `line` as the same
// JSON answer, each where it belongs as the click writes it. The click writes
// the boxes in window order, each at most once; finish() writes the boxes it
// left empty, "blad" and the line's end: the line is appended once.
class JsonLineWindow final : public calc::CalcWindow {
public:
    // `plainResults`: resultsArePlain(the click's separators).
    JsonLineWindow(std::string& line, bool plainResults);
    // Whether no text a click writes in these separators needs an escape.
    static bool resultsArePlain(const calc::Separators& separators);

    void enter(calc::EntryField field, std::string_view text) { entries_[static_cast<size_t>(field)] = text; }
    std::string_view entryText(calc::EntryField field) const override { return entries_[static_cast<size_t>(field)]; }
    void setResultText(calc::ResultBox box, std::string_view text) override;
    void finish(const std::optional<std::string>& error);

private:
    void emptyBoxesBefore(size_t box);

    LineRoom line_;
    std::array<std::string_view, calc::kEntryFieldCount> entries_;
    size_t nextBox_ = 0;
    bool plainResults_;    // no text the click writes needs an escape
    std::string escaped_;  // a text with its escapes, before it goes into the line
};

}  // namespace formats
