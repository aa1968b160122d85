#pragma once
// A click's outcome in JSON, as a document and as a batch's line.

#include "answers/click.h"
#include "formats/line_room.h"
#include "formats/line_window.h"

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

// A batch line's window (line_window.h) whose six boxes are written straight
// into `line` as the same JSON answer; finish() writes the boxes the click
// left empty, "blad" and the line's end: the line is appended once.
class JsonLineWindow final : public LineWindow {
public:
    // `plainResults`: resultsArePlain(the click's separators).
    JsonLineWindow(std::string& line, bool plainResults);
    // Whether no text a click writes in these separators needs an escape.
    static bool resultsArePlain(const calc::Separators& separators);

    void setResultText(calc::ResultBox box, std::string_view text) override;
    void finish(const std::optional<std::string>& error);

private:
    void emptyBoxesBefore(size_t box);

    LineRoom line_;
    bool plainResults_;    // no text the click writes needs an escape
    std::string escaped_;  // a text with its escapes, before it goes into the line
};

}  // namespace formats
