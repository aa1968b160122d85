// Checks the law files before the program is built with them: each line
// read as a user's file is read, each file holding only the figure it is
// named after, and every figure the rules use given a value; and the life
// tables, each line read as the program reads it, one of both sexes there.
// Usage: wiekola-law-check FILE... --tablice TABLE...

#include "law.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::string contents(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in)
        throw std::runtime_error("nie można czytać pliku");
    return text.str();
}

}  // namespace

int main(int argc, char* argv[])
{
    std::vector<current_rules::LawValue> all;
    std::vector<current_rules::LifeTable> tables;
    bool tableFiles = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--tablice") {
            tableFiles = true;
            continue;
        }
        if (tableFiles) {
            try {
                for (auto& t : current_rules::readLifeTables(contents(argv[i])))
                    tables.push_back(std::move(t));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
                return 1;
            }
            continue;
        }
        try {
            const std::string figure = std::filesystem::path(argv[i]).stem().string();
            for (const auto& v : current_rules::readLawFile(contents(argv[i]))) {
                if (current_rules::info(v.parameter).name != figure)
                    throw current_rules::LawFileError(v.line,
                                                      "„" + std::string(current_rules::info(v.parameter).name)
                                                          + "” w pliku wielkości „" + figure + "”");
                all.push_back(v);
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", argv[i], e.what());
            return 1;
        }
    }
    try {
        const current_rules::Law law(all, tables);
        if (law.knownYears().empty())
            throw std::runtime_error("żaden rok nie ma wszystkich wielkości");
        // It serves every sex without a table of its own.
        if (law.lifeTable(current_rules::Sex::Unstated) == nullptr)
            throw std::runtime_error("brak tablicy trwania życia dla obu płci razem (płeć ogółem)");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "prawo: %s\n", e.what());
        return 1;
    }
    return 0;
}
