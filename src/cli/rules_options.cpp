#include "cli/rules_options.h"

#include "text/terminal_text.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace cli {

namespace {

// Decimal digits only: "02026" is 2026, never an octal or hexadecimal number.
int yearOf(const std::string& text, const current_rules::Law& law)
{
    const std::string known = answers::knownYearsText(law);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        throw CLI::ValidationError("--przepisy \"" + text::forTerminal(text)
                                   + "\": rok to liczba z cyfr dziesiętnych, np. "
                                   + std::to_string(law.knownYears().back().year) + " (znane: " + known + ")");
    constexpr size_t kLongestYear = 6;
    const std::string digits = text.substr(std::min(text.find_first_not_of('0'), text.size() - 1));
    if (digits.size() > kLongestYear)
        throw CLI::ValidationError("--przepisy \"" + text::forTerminal(text) + "\": nieznany rok (znane: " + known
                                   + ")");
    return std::stoi(digits);
}

}  // namespace

std::optional<answers::RulesRequest> todayRequest(const current_rules::Law& law,
                                                  const std::optional<std::string>& yearText,
                                                  const std::optional<std::string>& entryText,
                                                  bool dateMayComeFromInput, const current_rules::Date& todayDate)
{
    if (!yearText) {
        if (entryText)
            throw CLI::ValidationError("--przyjety wymaga --przepisy ROK");
        return std::nullopt;
    }
    const std::string known = answers::knownYearsText(law);
    const int year = yearOf(*yearText, law);
    if (!law.rulesForYear(year))
        throw CLI::ValidationError("--przepisy " + std::to_string(year) + ": nieznany rok (znane: " + known + ")");
    answers::RulesRequest request = answers::rulesRequest(law, year, todayDate);
    if (!entryText && !dateMayComeFromInput)
        throw CLI::ValidationError("--przepisy wymaga --przyjety RRRR-MM-DD (data pierwszego przyjęcia do służby)");
    if (entryText) {
        try {
            request.entry = current_rules::entryDate(*entryText, todayDate);
        } catch (const current_rules::InputError& e) {
            throw CLI::ValidationError(std::string("--przyjety: ") + e.what());
        }
    }
    return request;
}

std::shared_ptr<const current_rules::Law> lawOption(const std::optional<std::string>& fileName)
{
    const current_rules::Law& builtIn = current_rules::Law::builtIn();
    if (!fileName)
        return {&builtIn, [](const current_rules::Law*) {}};
    const std::string named = "--prawo \"" + text::forTerminal(*fileName) + "\": ";
    // The name as typed (UTF-8), also where the system's names are UTF-16.
    const std::filesystem::path path(std::u8string(fileName->begin(), fileName->end()));
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw CLI::ValidationError(named + "to folder, nie plik");
    std::ifstream in(path, std::ios::binary);
    // A law file is a few kilobytes; a device that never ends is not read whole.
    constexpr std::streamsize kLargest = 1 << 20;
    std::string contents(kLargest + 1, '\0');
    in.read(contents.data(), kLargest + 1);
    if (!in && !in.eof())
        throw CLI::ValidationError(named + "nie można czytać pliku");
    contents.resize(static_cast<size_t>(in.gcount()));
    if (contents.size() > static_cast<size_t>(kLargest))
        throw CLI::ValidationError(named + "plik jest większy niż 1 MiB: to nie plik prawa");
    try {
        return std::make_shared<const current_rules::Law>(builtIn.withFile(contents, *fileName));
    } catch (const current_rules::LawFileError& e) {
        throw CLI::ValidationError(named + text::forTerminal(e.what(), 4 * text::kShownBytes));
    }
}

}  // namespace cli
