#include "life_table.h"

#include "law_file.h"
#include "text/utf8.h"

#include <array>

namespace current_rules {
namespace {

constexpr std::string_view kHeader = "tablica";
constexpr std::string_view kYear = "ogłoszona ";
constexpr std::string_view kSex = "płeć ";
constexpr std::string_view kRadix = "podstawa ";
constexpr std::string_view kSource = "źródło ";
constexpr std::string_view kRead = "odczyt ";
constexpr int kHeaderFields = 7;
constexpr int kRowFields = 2;
constexpr int kMostAge = 130;
constexpr std::int64_t kMostRadix = 1'000'000'000;  // survival.cpp's arithmetic is proved for it
constexpr std::array kSexes{Sex::Male, Sex::Female, Sex::Unstated};

// The fields between bars; the count found, which may exceed `count`.
template <size_t count>
size_t fieldsOf(std::string_view text, std::array<std::string_view, count>& field)
{
    size_t found = 0;
    for (size_t start = 0;; ++found) {
        const size_t bar = text.find('|', start);
        if (found < count)
            field[found] = trimmedField(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            return found + 1;
        start = bar + 1;
    }
}

// The text after `prefix`, which the field must start with.
std::string_view after(int line, std::string_view field, std::string_view prefix, std::string_view what)
{
    if (field == trimmedField(prefix))
        return {};
    if (!field.starts_with(prefix))
        throw LawFileError(line, "tablica: " + std::string(what) + " zaczyna się od „" + std::string(prefix) + "”");
    return trimmedField(field.substr(prefix.size()));
}

std::int64_t wholeNumber(int line, std::string_view text, std::string_view what)
{
    const auto n = lawNumber(text, 0);
    if (!n)
        throw LawFileError(line,
                           "tablica: " + std::string(what) + " „" + std::string(text) + "” nie jest liczbą całkowitą");
    return *n;
}

LifeTable header(int line, std::string_view text)
{
    std::array<std::string_view, kHeaderFields> field;
    if (fieldsOf(text, field) != kHeaderFields)
        throw LawFileError(
            line,
            "tablica: oczekiwano siedmiu pól: tablica | nazwa | ogłoszona RRRR | płeć mężczyźni, kobiety "
            "albo ogółem | podstawa LICZBA | źródło … | odczyt RRRR-MM-DD");
    LifeTable t;
    t.line = line;
    if (field[1].empty())
        throw LawFileError(line, "tablica: brak nazwy");
    t.name = std::string(field[1]);
    const std::int64_t year = wholeNumber(line, after(line, field[2], kYear, "rok ogłoszenia"), "rok ogłoszenia");
    if (year < 1900 || year > 2200)
        throw LawFileError(line, "tablica: rok ogłoszenia " + std::to_string(year) + " poza zakresem od 1900 do 2200");
    t.year = static_cast<int>(year);
    const std::string_view sex = after(line, field[3], kSex, "płeć");
    bool known = false;
    for (const Sex s : kSexes)
        if (sex == sexName(s)) {
            t.sex = s;
            known = true;
        }
    if (!known)
        throw LawFileError(line, "tablica: płeć „" + std::string(sex) + "” (znane: mężczyźni, kobiety, ogółem)");
    t.radix = wholeNumber(line, after(line, field[4], kRadix, "podstawa"), "podstawa");
    if (t.radix < 1 || t.radix > kMostRadix)
        throw LawFileError(line, "tablica: podstawa poza zakresem od 1 do 1 000 000 000");
    const std::string_view source = after(line, field[5], kSource, "źródło");
    if (source.empty())
        throw LawFileError(line, "tablica: brak źródła");
    t.source = std::string(source);
    t.read = lawDate(line, after(line, field[6], kRead, "dzień odczytu"), "tablica: dzień odczytu");
    return t;
}

void row(int line, std::string_view text, LifeTable& t)
{
    std::array<std::string_view, kRowFields> field;
    if (fieldsOf(text, field) != kRowFields)
        throw LawFileError(line, "tablica: oczekiwano dwóch pól: wiek | dożywający");
    const std::int64_t age = wholeNumber(line, field[0], "wiek");
    const std::int64_t alive = wholeNumber(line, field[1], "liczba dożywających");
    if (t.alive.empty()) {
        if (age > kMostAge)
            throw LawFileError(line, "tablica: wiek " + std::to_string(age) + " poza zakresem do 130 lat");
        t.firstAge = static_cast<int>(age);
    } else if (age != t.lastAge() + 1) {
        throw LawFileError(line,
                           "tablica: wiek " + std::to_string(age) + " po wieku " + std::to_string(t.lastAge())
                               + " – wiek rośnie o jeden rok");
    } else if (age > kMostAge) {
        throw LawFileError(line, "tablica: wiek " + std::to_string(age) + " poza zakresem do 130 lat");
    }
    if (alive < 1 || alive > t.radix)
        throw LawFileError(line,
                           "tablica: dożywający " + std::to_string(alive) + " poza zakresem od 1 do podstawy "
                               + std::to_string(t.radix));
    if (t.alive.empty() && alive != t.radix)
        throw LawFileError(line, "tablica: w pierwszym wieku żyje cała podstawa (" + std::to_string(t.radix) + ")");
    if (!t.alive.empty() && alive > t.alive.back())
        throw LawFileError(line,
                           "tablica: dożywający w wieku " + std::to_string(age) + " (" + std::to_string(alive)
                               + ") więcej niż w wieku " + std::to_string(age - 1) + " ("
                               + std::to_string(t.alive.back()) + ")");
    t.alive.push_back(alive);
}

void finish(const LifeTable& t, const std::vector<LifeTable>& before)
{
    if (t.alive.size() < 2)
        throw LawFileError(t.line, "tablica „" + t.name + "”: mniej niż dwa wiersze wieku");
    for (const LifeTable& b : before)
        if (b.sex == t.sex && b.year == t.year)
            throw LawFileError(t.line,
                               "tablica „" + t.name + "”: druga tablica tej płci za rok " + std::to_string(t.year)
                                   + " (pierwsza w wierszu " + std::to_string(b.line) + ")");
}

}  // namespace

std::vector<LifeTable> readLifeTables(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark))
        text.remove_prefix(kMark.size());
    std::vector<LifeTable> tables;
    std::optional<LifeTable> open;
    int line = 0;
    for (size_t start = 0; start <= text.size(); ++line) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view raw = text.substr(start, end - start);
        start = end + 1;
        if (!text::isUtf8(raw))
            throw LawFileError(line + 1, "tekst nie jest w UTF-8");
        const std::string_view content = trimmedField(raw);
        if (content.empty() || content.starts_with('#'))
            continue;
        if (trimmedField(content.substr(0, content.find('|'))) == kHeader) {
            if (open) {
                finish(*open, tables);
                tables.push_back(std::move(*open));
            }
            open = header(line + 1, content);
            continue;
        }
        if (!open)
            throw LawFileError(line + 1, "wiersz wieku przed nagłówkiem „tablica | …”");
        row(line + 1, content, *open);
    }
    if (open) {
        finish(*open, tables);
        tables.push_back(std::move(*open));
    }
    return tables;
}

std::string_view sexName(Sex sex)
{
    switch (sex) {
    case Sex::Male:
        return "mężczyźni";
    case Sex::Female:
        return "kobiety";
    case Sex::Unstated:
        return "ogółem";
    }
    return "";
}

}  // namespace current_rules
