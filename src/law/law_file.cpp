#include "law_file.h"

#include "text/utf8.h"

#include <array>
#include <map>

namespace current_rules {
namespace {

constexpr std::string_view kNoBreakSpace = "\u00a0";
constexpr std::string_view kAssumed = "założenie";
constexpr std::string_view kRead = "odczyt ";
constexpr size_t kMostDigits = 15;  // far below what 64 bits hold
constexpr int kFields = 5;

}  // namespace

std::string_view trimmedField(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string quoted(std::string_view s)
{
    return "„" + std::string(s) + "”";
}

std::string knownNames()
{
    std::string names;
    for (const auto& p : parameters())
        names += (names.empty() ? "" : ", ") + std::string(p.name);
    return names;
}

}  // namespace

Date lawDate(int line, std::string_view text, std::string_view what)
{
    const auto date = parseDate(text);
    if (!date) {
        const auto missing = missingDayText(text);
        throw LawFileError(line,
                           std::string(what) + " " + quoted(text)
                               + (missing ? " nie istnieje: " + *missing : " nie jest datą RRRR-MM-DD"));
    }
    return *date;
}

std::optional<std::int64_t> lawNumber(std::string_view text, int decimals)
{
    std::string digits;
    size_t groupLength = 0;
    bool grouped = false;
    size_t i = 0;
    for (; i < text.size() && text[i] != ','; ++i) {
        if (isDigit(text[i])) {
            digits += text[i];
            ++groupLength;
            continue;
        }
        const size_t separator = text.substr(i).starts_with(kNoBreakSpace) ? kNoBreakSpace.size()
            : text[i] == ' '                                               ? 1
                                                                           : 0;
        if (separator == 0 || groupLength == 0 || groupLength > 3 || (grouped && groupLength != 3))
            return std::nullopt;
        grouped = true;
        groupLength = 0;
        i += separator - 1;
    }
    if (digits.empty() || groupLength == 0 || (grouped && groupLength != 3))
        return std::nullopt;
    int fraction = 0;
    if (i < text.size()) {
        for (++i; i < text.size() && isDigit(text[i]); ++i, ++fraction)
            digits += text[i];
        if (i < text.size() || fraction == 0 || fraction > decimals)
            return std::nullopt;
    }
    for (; fraction < decimals; ++fraction)
        digits += '0';
    if (digits.size() > kMostDigits)
        return std::nullopt;
    return std::stoll(digits);
}

namespace {

// How a value of the unit is written, for a message.
std::string example(Unit unit)
{
    switch (unit) {
    case Unit::Zloty:
        return "np. 1 234,56 zł";
    case Unit::Percent:
        return "np. 12,50 %";
    case Unit::Months:
        return "np. 300 miesięcy";
    case Unit::Years:
        return "np. 5 lat";
    case Unit::Days:
        return "np. 30 dni";
    }
    return "";
}

LawValue valueLine(int line, std::string_view text)
{
    std::array<std::string_view, kFields> field;
    size_t count = 0;
    for (size_t start = 0;; ++count) {
        const size_t bar = text.find('|', start);
        if (count < kFields)
            field[count] = trimmedField(text.substr(start, bar == std::string_view::npos ? bar : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    if (count + 1 != kFields)
        throw LawFileError(line,
                           "oczekiwano pięciu pól rozdzielonych znakiem „|”: nazwa | od RRRR-MM-DD | wartość "
                           "jednostka | źródło | odczyt RRRR-MM-DD");
    LawValue v;
    v.line = line;
    const auto parameter = parameterByName(field[0]);
    if (!parameter)
        throw LawFileError(line, "nieznana nazwa " + quoted(field[0]) + " (znane: " + knownNames() + ")");
    v.parameter = *parameter;
    const ParameterInfo& p = info(v.parameter);
    const std::string name = std::string(p.name) + ": ";
    v.from = lawDate(line, field[1], name + "data wejścia w życie");

    const std::string_view unit = unitName(p.unit);
    std::string_view amount = field[2];
    if (!amount.ends_with(unit))
        throw LawFileError(
            line, name + "wartość " + quoted(amount) + " bez jednostki " + quoted(unit) + " (" + example(p.unit) + ")");
    amount = trimmedField(amount.substr(0, amount.size() - unit.size()));
    const auto value = lawNumber(amount, unitDecimals(p.unit));
    if (!value)
        throw LawFileError(line, name + "wartość " + quoted(amount) + " nie jest liczbą (" + example(p.unit) + ")");
    if (*value < p.least || *value > p.most)
        throw LawFileError(line,
                           name + "wartość " + valueText(*value, p.unit) + " poza zakresem od "
                               + valueText(p.least, p.unit) + " do " + valueText(p.most, p.unit));
    v.value = *value;

    if (field[3].empty())
        throw LawFileError(line, name + "brak źródła (przepis, ogłoszenie albo „założenie: …”)");
    v.source = std::string(field[3]);
    v.assumed = field[3].starts_with(kAssumed);
    if (!field[4].starts_with(kRead))
        throw LawFileError(line, name + "ostatnie pole to dzień odczytu źródła: „odczyt RRRR-MM-DD”");
    v.read = lawDate(line, trimmedField(field[4].substr(kRead.size())), name + "dzień odczytu");
    return v;
}

}  // namespace

LawFileError::LawFileError(int line, const std::string& what)
    : std::runtime_error(line > 0 ? "wiersz " + std::to_string(line) + ": " + what : what), line_(line)
{}

std::vector<LawValue> readLawFile(std::string_view text)
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark))
        text.remove_prefix(kMark.size());
    std::vector<LawValue> values;
    std::map<Parameter, const LawValue*> last;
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
        values.push_back(valueLine(line + 1, content));
    }
    for (const LawValue& v : values) {
        const auto before = last.find(v.parameter);
        if (before != last.end() && !(before->second->from < v.from))
            throw LawFileError(v.line,
                               std::string(info(v.parameter).name) + ": daty nie rosną – " + isoText(v.from) + " po "
                                   + isoText(before->second->from) + " z wiersza "
                                   + std::to_string(before->second->line));
        last[v.parameter] = &v;
    }
    return values;
}

std::string valueText(std::int64_t value, Unit unit)
{
    std::string whole = std::to_string(unitDecimals(unit) > 0 ? value / 100 : value);
    for (size_t i = whole.size(); i > 3; i -= 3)
        whole.insert(i - 3, " ");
    if (unitDecimals(unit) > 0) {
        const std::int64_t fraction = value % 100;
        whole += std::string(",") + (fraction < 10 ? "0" : "") + std::to_string(fraction);
    }
    return whole + " " + std::string(unitName(unit));
}

}  // namespace current_rules
