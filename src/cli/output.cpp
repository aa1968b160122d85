#include "output.h"

#include <ostream>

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

}  // namespace cli
