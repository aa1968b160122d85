#include "output.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace cli {

void printText(std::ostream& out, const calc::WindowTexts& window)
{
    for (const auto& box : calc::kResultBoxes) {
        const std::string& text = window.result(box.box);
        out << box.label << ':';
        if (!text.empty())
            out << ' ' << text;
        out << '\n';
    }
}

nlohmann::ordered_json toJson(const ClickOutcome& outcome)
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

bool isUtf8(std::string_view text)
{
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (lead >= 0x80 && !calc::decodeSingleUtf8(text.substr(i, length)))
            return false;
        i += length;
    }
    return true;
}

// A JSON string as jsonLine writes it.
void appendJsonString(std::string& out, const std::string& text)
{
    bool ascii = true;  // complete only when the text is plain
    const bool plain = std::all_of(text.begin(), text.end(), [&ascii](char c) {
        const auto u = static_cast<unsigned char>(c);
        ascii = ascii && u < 0x80;
        return u >= 0x20 && c != '"' && c != '\\';
    });
    if ((!plain || !ascii) && !isUtf8(text)) {
        out += jsonLine(nlohmann::ordered_json(text));
        return;
    }
    if (plain) {
        out += '"';
        out += text;
        out += '"';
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

}  // namespace

std::string resultJsonLine(const ClickOutcome& outcome)
{
    std::string line;
    appendResultJsonLine(line, outcome);
    return line;
}

void appendResultJsonLine(std::string& line, const ClickOutcome& outcome)
{
    line += '{';
    for (const auto& box : calc::kResultBoxes) {
        line += '"';
        line += box.name;
        line += "\":";
        appendJsonString(line, outcome.window.result(box.box));
        line += ',';
    }
    line += "\"blad\":";
    if (outcome.error)
        appendJsonString(line, *outcome.error);
    else
        line += "null";
    line += "}\n";
}

}  // namespace cli
