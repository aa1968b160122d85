#include "regional/locale_separators.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

namespace regional {
namespace {

namespace lt = locale_table;

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lowered(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char raised(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A tag of at most four characters, packed as locale_table::code() packs it.
std::uint32_t packed(std::string_view tag, char (*recase)(char))
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | (i < tag.size() ? static_cast<unsigned char>(recase(tag[i])) : 0u);
    return value;
}

char asIs(char c)
{
    return c;
}

bool listed(std::span<const std::uint32_t> codes, std::uint32_t code)
{
    return std::binary_search(codes.begin(), codes.end(), code);
}

struct NameParts {
    std::string_view language;
    std::string_view script;
    std::string_view territory;
};

// Qt's reading: tags of ASCII letters and digits apart by '_', '-', '.' or
// '@'; a language of two or three letters, then a script if the next tag is
// one of the script codes exactly as spelt, then a territory; the first tag
// that is no tag ends the name, and so does a territory (so a codeset,
// ".UTF-8", and a modifier, "@latin", are passed over).
bool splitName(std::string_view name, NameParts& parts)
{
    enum class Expect { language, script, territory, nothing };
    Expect expect = Expect::language;
    while (!name.empty() && expect != Expect::nothing) {
        const std::string_view tag = name.substr(0, name.find_first_of("_-.@"));
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), isAsciiLetterOrDigit))
            break;
        name.remove_prefix(tag.size());
        const bool more = !name.empty();
        if (more)
            name.remove_prefix(1);
        switch (expect) {
        case Expect::language:
            if (tag.size() != 2 && tag.size() != 3)
                return false;
            parts.language = tag;
            expect = more ? Expect::script : Expect::nothing;
            break;
        case Expect::script:
            if (tag.size() == 4 && listed(lt::table.scripts, packed(tag, asIs))) {
                parts.script = tag;
                expect = more ? Expect::territory : Expect::nothing;
                break;
            }
            [[fallthrough]];  // not a script: the territory
        case Expect::territory:
            parts.territory = tag;
            expect = Expect::nothing;
            break;
        case Expect::nothing:
            break;
        }
    }
    return expect != Expect::language;
}

const lt::Entry* findEntry(std::uint32_t language, std::uint32_t script, std::uint32_t territory)
{
    const auto key = [](const lt::Entry& e) { return std::tie(e.language, e.script, e.territory); };
    const auto sought = std::tie(language, script, territory);
    const auto found = std::lower_bound(lt::table.entries.begin(), lt::table.entries.end(), sought,
                                        [&](const lt::Entry& e, const auto& s) { return key(e) < s; });
    return found != lt::table.entries.end() && key(*found) == sought ? &*found : nullptr;
}

}  // namespace

lt::Separators localeSeparators(std::string_view name)
{
    const lt::Separators& c = lt::table.separators[0];
    NameParts parts;
    if (!splitName(name, parts))
        return c;
    const std::uint32_t spelling = packed(parts.language, lowered);
    const auto language = std::lower_bound(lt::table.languages.begin(), lt::table.languages.end(), spelling,
                                           [](const lt::LanguageCode& l, std::uint32_t s) { return l.spelling < s; });
    // A language Qt does not know is the C locale; so is one whose every
    // locale writes numbers as C does (left out of the table).
    if (language == lt::table.languages.end() || language->spelling != spelling)
        return c;

    // A script with no entries of its own (Zzzz, Qt's "any script", among
    // them) follows the language's.
    const std::uint32_t script = parts.script.empty() ? lt::none : packed(parts.script, asIs);
    std::uint32_t territory = packed(parts.territory, raised);
    if (parts.territory.size() > 3 || !listed(lt::table.territories, territory))
        territory = lt::none;

    // The most specific entry: this script in this territory, this script
    // anywhere, any script in this territory, the language's own.
    for (const auto& [s, t] : {std::pair{script, territory}, std::pair{script, lt::wildcard},
                               std::pair{lt::wildcard, territory}, std::pair{lt::wildcard, lt::wildcard}}) {
        if (const lt::Entry* entry = findEntry(language->language, s, t))
            return lt::table.separators[entry->separators];
    }
    return c;  // not reached: every language listed has its own entry
}

std::string_view numericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return "C";
}

}  // namespace regional
