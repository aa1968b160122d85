#include "answers/today_inputs.h"

#include "calc/errors.h"
#include "calc/number_text.h"
#include "text/quoted_value.h"

namespace answers {

using current_rules::InputError;
using current_rules::kGroszePerZloty;
namespace {

// Beyond any pension: up to 10^11 whole units and 6 decimals fit 64 bits.
constexpr std::int64_t kLargestIntegerDigits = 11;
constexpr std::int64_t kLargestScale = 6;
constexpr std::int64_t kLargestExponent = 1000;

std::string groupThousands(std::int64_t whole, const calc::Separators& separators)
{
    std::string digits = std::to_string(whole);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += separators.thousands();
        text += digits[i];
    }
    return text;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string quoted(std::string_view what, std::string_view text)
{
    return std::string(what) + ": " + text::quotedValue(text);
}

}  // namespace

std::string formatMoney(Grosze amount, const calc::Separators& separators)
{
    const bool negative = amount < 0;
    const Grosze magnitude = negative ? -amount : amount;
    const Grosze fraction = magnitude % kGroszePerZloty;
    return (negative ? "-" : "") + groupThousands(magnitude / kGroszePerZloty, separators) + separators.decimal()
        + (fraction < 10 ? "0" : "") + std::to_string(fraction);
}

std::string formatZloty(Grosze amount, const calc::Separators& separators)
{
    return (amount < 0 ? "-" : "") + groupThousands((amount < 0 ? -amount : amount) / kGroszePerZloty, separators);
}

std::string formatPercent(BasisPoints rate, const calc::Separators& separators)
{
    return formatMoney(rate, separators);  // both carry two decimals
}

ExactDecimal readExact(std::string_view text, const calc::Separators& separators, std::string_view what,
                       std::string_view most)
{
    try {
        static_cast<void>(calc::StrToSingle(text, separators));
    } catch (const calc::Exception& e) {
        throw ReferenceRefused(calc::errorDisplayText(e.Message()));
    }
    // The reference took it, so it has its form: blanks, a sign, digits with
    // one decimal separator, an exponent, blanks.
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::string digits;
    std::int64_t scale = 0;
    for (bool fraction = false; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            digits += text[i];
            scale += fraction ? 1 : 0;
        } else if (!fraction && text.substr(i).starts_with(separators.decimal())) {
            fraction = true;
            i += separators.decimal().size() - 1;
        } else {
            break;
        }
    }
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::int64_t exponent = 0;
        for (; i < text.size() && isDigit(text[i]) && exponent < kLargestExponent; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        scale -= negativeExponent ? -exponent : exponent;
    }

    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        --scale;
    }
    if (negative)
        throw InputError(quoted(what, text) + " jest ujemne");
    if (static_cast<std::int64_t>(digits.size()) - scale > kLargestIntegerDigits)
        throw InputError(quoted(what, text) + " jest za duże" + (most.empty() ? "" : " – " + std::string(most)));
    if (scale > kLargestScale)
        throw InputError(quoted(what, text) + " ma więcej niż " + std::to_string(kLargestScale)
                         + " miejsc po przecinku");
    for (; scale < 0; ++scale)
        digits += '0';
    return {std::stoll(digits), static_cast<int>(scale)};
}

std::int64_t readHundredths(std::string_view text, const calc::Separators& separators, std::string_view what,
                            std::string_view most)
{
    ExactDecimal value = readExact(text, separators, what, most);
    if (value.scale > 2)
        throw InputError(
            quoted(what, text)
            + " ma więcej niż dwa miejsca po przecinku: szacunek liczy pełne grosze i setne części procentu");
    for (; value.scale < 2; ++value.scale)
        value.digits *= 10;
    return value.digits;
}

namespace {

using calc::EntryField;
using current_rules::kMonthsPerYear;

constexpr std::int64_t kLargestPeriodPart = 10'000;  // years or months of one field

const std::string& text(const std::array<std::string, calc::kEntryFieldCount>& entries, EntryField f)
{
    return entries[static_cast<size_t>(f)];
}

std::string quoted(EntryField f, const std::string& text)
{
    return std::string(calc::info(f).name) + ": " + text::quotedValue(text);
}

// Years × 12 + months, both read exactly; the total must be whole months.
int months(const ExactDecimal& years, const ExactDecimal& extra, EntryField yearsField, EntryField extraField,
           const std::array<std::string, calc::kEntryFieldCount>& entries)
{
    std::int64_t scale = 1;
    for (int i = 0; i < std::max(years.scale, extra.scale); ++i)
        scale *= 10;
    const auto atScale = [&](const ExactDecimal& d) {
        std::int64_t value = d.digits;
        for (int i = d.scale; i < std::max(years.scale, extra.scale); ++i)
            value *= 10;
        return value;
    };
    for (const auto& [value, field] : {std::pair{&years, yearsField}, std::pair{&extra, extraField}})
        if (atScale(*value) > kLargestPeriodPart * scale)
            throw InputError(quoted(field, text(entries, field)) + " jest za duże");
    const std::int64_t total = kMonthsPerYear * atScale(years) + atScale(extra);
    if (total % scale != 0)
        throw InputError(quoted(yearsField, text(entries, yearsField)) + " i "
                         + quoted(extraField, text(entries, extraField))
                         + " nie dają pełnej liczby miesięcy: szacunek liczy pełne miesiące");
    return static_cast<int>(total / scale);
}

}  // namespace

current_rules::Inputs readInputs(const std::array<std::string, calc::kEntryFieldCount>& entries,
                                 const calc::Separators& separators)
{
    // In the order the reference reads them, so a text it refuses is refused
    // here first with its message.
    const auto read = [&](EntryField f) { return readExact(text(entries, f), separators, calc::info(f).name); };
    const ExactDecimal police = read(EntryField::lata_policja);
    const auto amount = [&](EntryField f, std::string_view most = {}) {
        return readHundredths(text(entries, f), separators, calc::info(f).name, most);
    };
    current_rules::Inputs in;
    // Beyond the digits read here the estimate's own limit says the same.
    const std::string most = current_rules::monthlyAmountLimitText();
    in.pay = amount(EntryField::dochod_brutto, most);
    in.raise = amount(EntryField::podwyzka_brutto, most);
    const auto period = [&](EntryField years, EntryField extra, const ExactDecimal* yearsRead = nullptr) {
        const ExactDecimal y = yearsRead ? *yearsRead : read(years);
        return months(y, read(extra), years, extra, entries);
    };
    in.periods.police = period(EntryField::lata_policja, EntryField::miesiace_policja, &police);
    in.periods.diver = period(EntryField::lata_at, EntryField::miesiace_at);
    in.periods.crew = period(EntryField::lata_lotnik, EntryField::miesiace_lotnik);
    in.periods.harmful = period(EntryField::lata_szkodliwe, EntryField::miesiace_szkodliwe);
    in.periods.civilian = period(EntryField::lata_cywil, EntryField::miesiace_cywil);
    in.periods.school = period(EntryField::lata_szkola, EntryField::miesiace_szkola);
    in.periods.disability = amount(EntryField::procenty_zdrowie);
    return in;
}

current_rules::Inputs readInputs(const Assignments& entries, const calc::Separators& separators)
{
    calc::WindowTexts texts;
    for (const auto& [field, text] : entries)
        texts.entry(field) = text;
    return readInputs(texts.entries, separators);
}

}  // namespace answers
