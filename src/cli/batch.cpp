#include "batch.h"

#include "output.h"

#include <istream>
#include <ostream>
#include <string>

namespace cli {
namespace {

using Json = nlohmann::json;

// The entries of one line, or the reason it cannot be used.
std::optional<std::string> parseLine(const std::string& line, Assignments& entries)
{
    const Json object = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return "nie jest obiektem JSON";
    for (const auto& [name, value] : object.items()) {
        const auto field = calc::entryFieldByName(name);
        if (!field)
            return "nieznane pole \"" + name + "\"";
        if (!value.is_string())
            return "pole \"" + name + "\" nie jest tekstem";
        entries.emplace_back(*field, value.get<std::string>());
    }
    return std::nullopt;
}

}  // namespace

bool runBatch(std::istream& in, std::ostream& out, const calc::Separators& separators)
{
    bool allOk = true;
    std::string line;
    Assignments entries;
    for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        entries.clear();
        ClickOutcome outcome;
        if (const auto problem = parseLine(line, entries)) {
            outcome.error = "wiersz " + std::to_string(lineNumber) + ": " + *problem;
        } else {
            outcome = clickFreshWindow(entries, separators);
        }
        allOk = allOk && !outcome.error;
        out << jsonLine(toJson(outcome)) << '\n';
    }
    return allOk;
}

}  // namespace cli
