#include "formats/output.h"

#include "text/utf8.h"

#include <array>
#include <cstring>
#include <ostream>
#include <string_view>

namespace formats {

nlohmann::ordered_json toJson(const answers::ClickOutcome& outcome)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& box : calc::kResultBoxes)
        object[std::string(box.name)] = outcome.window.result(box.box);
    object["blad"] = outcome.error ? nlohmann::ordered_json(*outcome.error) : nlohmann::ordered_json(nullptr);
    return object;
}

std::string jsonLine(const nlohmann::ordered_json& value)
{
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

namespace {

// A text that JSON takes as it is: UTF-8 without a quote, a backslash or a
// control character.
bool jsonPlain(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == '"' || lead == '\\')
                return false;
            ++i;
            continue;
        }
        const size_t length = text::utf8Length(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void appendQuoted(std::string& out, std::string_view text)
{
    const size_t at = out.size();
    out.resize(at + text.size() + 2);
    char* const place = out.data() + at;
    place[0] = '"';
    text.copy(place + 1, text.size());
    place[text.size() + 1] = '"';
}

// A JSON string as jsonLine writes it.
void appendJsonString(std::string& out, std::string_view text)
{
    // Most texts need no escape and are copied whole.
    if (jsonPlain(text)) {
        appendQuoted(out, text);
        return;
    }
    if (!text::isUtf8(text)) {
        out += jsonLine(nlohmann::ordered_json(std::string(text)));
        return;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[static_cast<unsigned char>(c) >> 4];
                out += kHex[static_cast<unsigned char>(c) & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

using BoxTexts = std::array<std::string, calc::kResultBoxCount>;

// The object's opening and each name with its punctuation, made once; with
// a text's opening quote; with an empty text.
BoxTexts boxKeysWith(std::string_view after)
{
    BoxTexts made;
    for (size_t i = 0; i < made.size(); ++i)
        made[i] = (i == 0 ? "{\"" : ",\"") + std::string(calc::kResultBoxes[i].name) + "\":" + std::string(after);
    return made;
}
const BoxTexts kBoxKeys = boxKeysWith("");
const BoxTexts kBoxOpenings = boxKeysWith("\"");
const BoxTexts kEmptyBoxes = boxKeysWith("\"\"");

// "blad" and the line's end.
void appendErrorAndEnd(std::string& line, const std::optional<std::string>& error)
{
    line += R"(,"blad":)";
    if (error)
        appendJsonString(line, *error);
    else
        line += "null";
    line += "}\n";
}

}  // namespace

void appendResultJsonLine(std::string& line, const answers::ClickOutcome& outcome)
{
    for (const auto& box : calc::kResultBoxes) {
        line += kBoxKeys[static_cast<size_t>(box.box)];
        appendJsonString(line, outcome.window.result(box.box));
    }
    appendErrorAndEnd(line, outcome.error);
}

// The click writes numbers in the separators given and its two fixed Polish
// texts: only a separator can need an escape.
bool JsonLineWindow::resultsArePlain(const calc::Separators& separators)
{
    return jsonPlain(separators.decimal()) && jsonPlain(separators.thousands());
}

JsonLineWindow::JsonLineWindow(std::string& line, bool plainResults) : line_(line), plainResults_(plainResults) {}

void JsonLineWindow::emptyBoxesBefore(size_t box)
{
    for (; nextBox_ < box; ++nextBox_)
        line_.put(kEmptyBoxes[nextBox_]);
}

void JsonLineWindow::setResultText(calc::ResultBox box, std::string_view text)
{
    const size_t index = placeOf(box);
    emptyBoxesBefore(index);
    if (plainResults_) {
        line_.put(kBoxOpenings[index]);
        line_.put(text);
        line_.put('"');
    } else {
        line_.put(kBoxKeys[index]);
        escaped_.clear();
        appendJsonString(escaped_, text);
        line_.put(escaped_);
    }
    nextBox_ = index + 1;
}

void JsonLineWindow::finish(const std::optional<std::string>& error)
{
    emptyBoxesBefore(calc::kResultBoxCount);
    line_.flush();
    appendErrorAndEnd(line_.line(), error);
}

}  // namespace formats
