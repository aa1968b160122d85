// Writes locale_table_data.cpp: the decimal and grouping separators of every
// name Qt Core reads a locale from, as this Qt gives them, in a table the
// tool reads without Qt (locale_table.h). Qt's lookup falls back through
// likely subtags (a language's likely script and territory) and its locale
// list; rather than copy that, every language, script and territory Qt knows
// is asked of Qt itself, and the table is cut to the entries that differ
// from a less specific one, then checked against every answer.
//   locale_table_generator OUTPUT.cpp
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr std::uint32_t none = 0;
constexpr std::uint32_t wildcard = 0xFFFFFFFF;

std::uint32_t pack(const std::string& text)
{
    std::uint32_t packed = 0;
    for (std::size_t i = 0; i < 4; ++i)
        packed = packed << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0u);
    return packed;
}

std::string unpack(std::uint32_t packed)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (const char c = static_cast<char>(packed >> shift & 0xFF))
            text += c;
    }
    return text;
}

// A C++ string literal of UTF-8 text, its non-ASCII bytes escaped.
std::string literal(const QString& text)
{
    std::string out = "\"";
    for (const unsigned char c : text.toStdString()) {
        if (c < 0x80 && c != '"' && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out + "\"";
}

std::string codePoints(const QString& text)
{
    std::string out;
    for (const char32_t c : text.toUcs4()) {
        char point[16];
        std::snprintf(point, sizeof point, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(c));
        out += point;
    }
    return out.empty() ? "none" : out;
}

bool sameLocale(const QLocale& a, const QLocale& b)
{
    return a.language() == b.language() && a.script() == b.script() && a.territory() == b.territory();
}

struct Key {
    std::uint32_t language, script, territory;
    auto operator<=>(const Key&) const = default;
};

class Generator {
public:
    int run(const char* path);

private:
    int pairOf(const QLocale& locale);
    void addLanguage(int language);
    int lookup(std::uint32_t language, std::uint32_t script, std::uint32_t territory) const;
    std::string text() const;

    std::vector<std::pair<QString, QString>> pairs_;
    std::map<std::pair<QString, QString>, int> pairIndex_;
    std::vector<std::uint32_t> scriptCodes_;      // by Qt's script, [0] none
    std::vector<std::uint32_t> territoryCodes_;   // by Qt's territory, [0] none
    std::map<int, std::uint32_t> keptLanguages_;  // Qt's language: its code
    // Qt's answer for each kept language, script and territory.
    std::map<int, std::vector<int>> answers_;
    std::map<Key, int> entries_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> spellings_;
    std::uint32_t noScript_ = none;
};

int Generator::pairOf(const QLocale& locale)
{
    const std::pair<QString, QString> pair{locale.decimalPoint(), locale.groupSeparator()};
    const auto [it, added] = pairIndex_.try_emplace(pair, static_cast<int>(pairs_.size()));
    if (added)
        pairs_.push_back(pair);
    return it->second;
}

void Generator::addLanguage(int language)
{
    const int scripts = QLocale::LastScript + 1;
    const int territories = QLocale::LastTerritory + 1;
    const auto index = [&](int s, int t) { return static_cast<std::size_t>(s) * territories + t; };
    std::vector<int> answer(index(scripts, 0));
    for (int s = 0; s < scripts; ++s) {
        for (int t = 0; t < territories; ++t) {
            const QLocale locale{QLocale::Language(language), QLocale::Script(s), QLocale::Territory(t)};
            answer[index(s, t)] = pairOf(locale);
        }
    }
    // A language that writes numbers as C does everywhere needs no entry:
    // an unknown language is the C locale.
    if (std::all_of(answer.begin(), answer.end(), [](int p) { return p == 0; }))
        return;
    const std::uint32_t code = pack(QLocale::languageToCode(QLocale::Language(language)).toStdString());
    keptLanguages_[language] = code;
    const auto at = [&](int s, int t) { return answer[index(s, t)]; };

    // The language's own, then the territories where no script is named
    // differs from it.
    const int base = at(0, 0);
    entries_[{code, wildcard, wildcard}] = base;
    for (int t = 1; t < territories; ++t) {
        if (at(0, t) != base)
            entries_[{code, wildcard, territoryCodes_[static_cast<std::size_t>(t)]}] = at(0, t);
    }
    const auto unscripted = [&](int t) { return t == 0 ? base : at(0, t); };
    // A script: its most common answer as the script's own when that needs
    // fewer entries than following the unscripted ones, then each territory
    // that differs from whichever it follows.
    for (int s = 1; s < scripts; ++s) {
        std::map<int, int> counts;
        for (int t = 0; t < territories; ++t)
            ++counts[at(s, t)];
        const int common = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                               return a.second < b.second;
                           })->first;
        int following = 0;
        for (int t = 0; t < territories; ++t)
            following += at(s, t) != unscripted(t);
        const bool own = territories - counts[common] + 1 < following;
        const std::uint32_t script = scriptCodes_[static_cast<std::size_t>(s)];
        if (own)
            entries_[{code, script, wildcard}] = common;
        for (int t = 0; t < territories; ++t) {
            if (at(s, t) != (own ? common : unscripted(t)))
                entries_[{code, script, territoryCodes_[static_cast<std::size_t>(t)]}] = at(s, t);
        }
    }
    answers_[language] = std::move(answer);
}

// The rule locale_separators.cpp applies, over the entries made here.
int Generator::lookup(std::uint32_t language, std::uint32_t script, std::uint32_t territory) const
{
    for (const Key& key : {Key{language, script, territory}, Key{language, script, wildcard},
                           Key{language, wildcard, territory}, Key{language, wildcard, wildcard}}) {
        if (const auto found = entries_.find(key); found != entries_.end())
            return found->second;
    }
    return -1;
}

std::string Generator::text() const
{
    std::ostringstream out;
    out << "// Generated by src/regional/generator/locale_table_generator.cpp from Qt " << qVersion()
        << " (cmake --build build --target\n"
        << "// regional_locale_table): do not edit. Qt's separators for every language, script and territory\n"
        << "// it knows; a language left out writes numbers as the C locale does.\n"
        << "// clang-format off\n"
        << "#include \"regional/locale_table.h\"\n\n"
        << "namespace regional::locale_table {\nnamespace {\n\n"
        << "constexpr Separators separators[] = {\n";
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        out << "    {" << literal(pairs_[i].first) << ", " << literal(pairs_[i].second) << "},  // " << i << ": "
            << codePoints(pairs_[i].first) << "; " << codePoints(pairs_[i].second) << (i == 0 ? " (C)" : "") << "\n";
    }
    out << "};\n\n// Every spelling Qt reads, with the code of its language.\nconstexpr LanguageCode languages[] = {\n";
    int column = 0;
    for (const auto& [spelling, language] : spellings_) {
        const std::string item = "{code(\"" + unpack(spelling) + "\"), code(\"" + unpack(language) + "\")},";
        out << (column == 0 ? "    " : " ") << item;
        if (++column == 4) {
            out << "\n";
            column = 0;
        }
    }
    out << (column ? "\n" : "") << "};\n\nconstexpr std::uint32_t scripts[] = {\n";
    std::vector<std::uint32_t> scripts(scriptCodes_.begin() + 1, scriptCodes_.end());
    if (noScript_ != none)
        scripts.push_back(noScript_);
    std::sort(scripts.begin(), scripts.end());
    std::vector<std::uint32_t> territories(territoryCodes_.begin() + 1, territoryCodes_.end());
    std::sort(territories.begin(), territories.end());
    const auto codes = [&out](const std::vector<std::uint32_t>& list, int perLine) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            out << (i % static_cast<std::size_t>(perLine) == 0 ? "    " : " ") << "code(\"" << unpack(list[i])
                << "\"),";
            if ((i + 1) % static_cast<std::size_t>(perLine) == 0 || i + 1 == list.size())
                out << "\n";
        }
    };
    codes(scripts, 8);
    out << "};\n\nconstexpr std::uint32_t territories[] = {\n";
    codes(territories, 10);
    out << "};\n\n// language, script, territory: separators\nconstexpr Entry entries[] = {\n";
    const auto field = [](std::uint32_t code) {
        return code == wildcard ? std::string("wildcard")
            : code == none      ? std::string("none")
                                : "code(\"" + unpack(code) + "\")";
    };
    for (const auto& [key, pair] : entries_) {
        out << "    {code(\"" << unpack(key.language) << "\"), " << field(key.script) << ", " << field(key.territory)
            << ", " << pair << "},\n";
    }
    out << "};\n\n}  // namespace\n\n"
        << "constinit const Table table{separators, languages, scripts, territories, entries};\n\n"
        << "}  // namespace regional::locale_table\n";
    return out.str();
}

int Generator::run(const char* path)
{
    // A language, script and territory Qt has no locale for gives the default
    // locale in place of C; with C the default, they give what a name does.
    QLocale::setDefault(QLocale::c());
    pairOf(QLocale::c());

    scriptCodes_.push_back(none);
    for (int s = 1; s <= QLocale::LastScript; ++s) {
        const QString code = QLocale::scriptToCode(QLocale::Script(s));
        // Qt reads a tag as a script only when it is spelt as Qt spells one;
        // read so, the territory after it counts (unread, "en_?_DK" is en_US).
        if (!sameLocale(QLocale(QStringLiteral("en_%1_DK").arg(code)),
                        QLocale(QLocale::English, QLocale::Script(s), QLocale::Denmark))) {
            std::cerr << "Qt reads no script from " << code.toStdString() << "\n";
            return 1;
        }
        scriptCodes_.push_back(pack(code.toStdString()));
    }
    // ISO 15924's code for no script: Qt reads it as a script, and as any.
    if (sameLocale(QLocale(QStringLiteral("en_Zzzz_DK")), QLocale(QLocale::English, QLocale::Denmark)))
        noScript_ = pack("Zzzz");

    territoryCodes_.push_back(none);
    for (int t = 1; t <= QLocale::LastTerritory; ++t) {
        const QString code = QLocale::territoryToCode(QLocale::Territory(t));
        if (QLocale::codeToTerritory(code) != QLocale::Territory(t)) {
            std::cerr << "Qt's territory code " << code.toStdString() << " is not its own\n";
            return 1;
        }
        territoryCodes_.push_back(pack(code.toStdString()));
    }

    for (int language = QLocale::C + 1; language <= QLocale::LastLanguage; ++language)
        addLanguage(language);

    // Every spelling of a language Qt reads: two and three letters, lower
    // case (Qt lowers a name's language before matching it).
    std::map<std::uint32_t, int> codeOwner;
    for (const auto& [language, code] : keptLanguages_) {
        if (!codeOwner.emplace(code, language).second) {
            std::cerr << "two languages share the code " << unpack(code) << "\n";
            return 1;
        }
    }
    std::string spelling;
    const auto tryCode = [&] {
        const int language = QLocale::codeToLanguage(QString::fromStdString(spelling));
        if (const auto kept = keptLanguages_.find(language); kept != keptLanguages_.end())
            spellings_.emplace_back(pack(spelling), kept->second);
    };
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            spelling = {a, b};
            tryCode();
            for (char c = 'a'; c <= 'z'; ++c) {
                spelling = {a, b, c};
                tryCode();
            }
        }
    }
    std::sort(spellings_.begin(), spellings_.end());

    // The table gives Qt's answer for every language, script and territory.
    for (const auto& [language, answer] : answers_) {
        const std::uint32_t code = keptLanguages_.at(language);
        const int territories = QLocale::LastTerritory + 1;
        for (std::size_t i = 0; i < answer.size(); ++i) {
            const std::size_t s = i / static_cast<std::size_t>(territories);
            const std::size_t t = i % static_cast<std::size_t>(territories);
            if (lookup(code, scriptCodes_[s], territoryCodes_[t]) != answer[i]) {
                std::cerr << "the table differs from Qt for " << unpack(code) << " " << s << " " << t << "\n";
                return 1;
            }
        }
    }

    const std::string written = text();
    std::ofstream file(path, std::ios::binary);
    file << written;
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    std::cerr << keptLanguages_.size() << " languages, " << spellings_.size() << " spellings, " << entries_.size()
              << " entries, " << pairs_.size() << " separator pairs\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: locale_table_generator OUTPUT.cpp\n";
        return 2;
    }
    return Generator().run(argv[1]);
}
