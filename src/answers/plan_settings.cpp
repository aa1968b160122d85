#include "answers/plan_settings.h"

#include "answers/today_inputs.h"
#include "answers/today_texts.h"
#include "text/terminal_text.h"

#include <algorithm>

namespace answers {
namespace {

using current_rules::InputError;
using S = PlanSetting;
using U = SettingUnit;

constexpr std::array<PlanSettingInfo, kPlanSettingCount> kSettings{{
    {S::Horizon, "horyzont", "--horyzont", "Horyzont", "MIESIĄCE", "ile miesięcy od następnego rozważać", U::Months, 1,
     current_rules::kMostHorizonMonths},
    {S::Window, "porownanie", "--porownanie", "Okres porównania", "MIESIĄCE",
     "ile miesięcy od następnego liczyć pieniądze", U::Months, 1, current_rules::kMostWindowMonths},
    {S::Leave, "urlop", "--urlop", "Niewykorzystany urlop", "DNI", "dni niewykorzystanego urlopu do ekwiwalentu",
     U::Days, 0, current_rules::kMostLeaveDays},
    {S::BasicPay, "zasadnicze", "--zasadnicze", "Uposażenie zasadnicze", "KWOTA",
     "uposażenie zasadnicze, do świadczenia za długoletnią służbę; bez niego pominięte", U::Money, 0,
     current_rules::kMostMonthlyAmount},
    {S::PayRaise, "podwyzka_roczna", "--podwyzka-roczna", "Podwyżka co roku", "PROCENT",
     "założona podwyżka uposażenia od stycznia każdego roku, w procentach", U::Percent, 0,
     current_rules::kMostPlanPayRaise},
    {S::Indexation, "waloryzacja", "--waloryzacja", "Waloryzacja", "PROCENT",
     "założony wskaźnik waloryzacji 1 marca w latach bez ogłoszonego, w procentach", U::Percent,
     current_rules::kLeastPlanIndexation, current_rules::kMostPlanIndexation},
    {S::Birth, "urodzony", "--urodzony", "Data urodzenia", "RRRR-MM-DD",
     "data urodzenia: każdy miesiąc ważony szansą dożycia z tablicy trwania życia, do jej końca; bez niej "
     "pieniądze do końca okresu porównania",
     U::Day, 0, 0},
    {S::Sex, "plec", "--plec", "Płeć", "K|M", "płeć do tablicy trwania życia: K (kobieta) albo M (mężczyzna)", U::Sex,
     0, 0},
    {S::Earnings, "zarobki", "--zarobki", "Zarobki po odejściu", "KWOTA",
     "spodziewane zarobki brutto miesięcznie po odejściu (z dziś, rosną jak uposażenie), z podatkiem, składkami i "
     "zmniejszeniem emerytury (art. 41)",
     U::Money, 0, current_rules::kMostMonthlyAmount},
    {S::WorkUntil, "praca_do_wieku", "--praca-do-wieku", "Praca do wieku", "LATA",
     "do jakiego wieku liczyć zarobki po odejściu (z --urodzony)", U::Years, current_rules::kLeastWorkAge,
     current_rules::kMostWorkAge},
    {S::Contract, "kontrakt", "--kontrakt", "Służba kontraktowa", "LATA",
     "pierwsze lata pracy po odejściu jako służba kontraktowa emeryta: zarobki jak uposażenie, emerytura bez "
     "zmniejszenia",
     U::Years, 0, current_rules::kMostContractYears},
    {S::Inflation, "inflacja", "--inflacja", "Inflacja", "PROCENT",
     "założona inflacja co roku: wartość na całe życie w złotych z dziś, w procentach", U::Percent, 0,
     current_rules::kMostPlanInflation},
    {S::RealRate, "stopa_dyskontowa", "--stopa-dyskontowa", "Realna stopa dyskontowa", "PROCENT",
     "realna stopa dyskontowa co roku ponad inflację, w procentach", U::Percent, 0, current_rules::kMostPlanRealRate},
}};

const std::string* given(const std::optional<std::string>& text)
{
    return text && !text->empty() ? &*text : nullptr;
}

// The numbers of messages, whatever the user's separators: "1 000 000",
// "105,3", grouped by plain spaces.
std::string messageRange(const PlanSettingInfo& p, const std::string& example);

// In a message, where the number stands alone: "50 (procent)".
std::string unitWord(const PlanSettingInfo& p)
{
    switch (p.unit) {
    case U::Months:
        return "miesięcy";
    case U::Days:
        return "dni";
    case U::Years:
        return "lat";
    case U::Day:
    case U::Sex:
        return "";
    case U::Money:
        return "zł";
    case U::Percent:
        return "(procent)";
    }
    return "";
}

std::string numberText(std::int64_t value, U unit, const calc::Separators& s)
{
    if (unit == U::Money)
        return formatZloty(value, s);
    if (unit == U::Percent)
        return rateText(value, s).substr(0, rateText(value, s).size() - 1);  // without its sign
    return std::to_string(value);
}

// Decimal digits only, within [least, most].
std::int64_t wholeNumber(std::string_view name, const std::string& text, std::int64_t least, std::int64_t most,
                         const std::string& unit)
{
    constexpr size_t kLongest = 9;
    if (text.size() > kLongest || text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < least
        || std::stoi(text) > most)
        throw InputError(std::string(name) + " \"" + text::forTerminal(text) + "\": liczba całkowita od "
                         + std::to_string(least) + " do " + std::to_string(most) + " " + unit);
    return std::stoi(text);
}

// Hundredths read as the window reads numbers, within [least, most]. The
// reading's own messages already name the setting; a number the window's
// rules refuse is said in Polish with the separator expected, as the
// setting is the planner's, not a field the reference reads.
std::int64_t hundredths(std::string_view name, const std::string& text, const calc::Separators& separators,
                        std::int64_t least, std::int64_t most, const std::string& range)
{
    std::int64_t value = 0;
    try {
        value = readHundredths(text, separators, name, range);
    } catch (const ReferenceRefused&) {
        throw InputError(std::string(name) + ": \"" + text::forTerminal(text)
                         + "\" nie jest liczbą (część dziesiętna po „" + separators.decimal() + "”): " + range);
    }
    if (value < least || value > most)
        throw InputError(std::string(name) + " \"" + text::forTerminal(text) + "\": " + range);
    return value;
}

std::string messageRange(const PlanSettingInfo& p, const std::string& example)
{
    const calc::Separators s(U',', U'\u00a0');
    std::string range = "od " + numberText(p.least, p.unit, s) + " do " + numberText(p.most, p.unit, s) + " "
        + (example.empty() ? unitWord(p) : "(procent, np. " + example + ")");
    constexpr std::string_view kNoBreakSpace = "\u00a0";
    for (size_t at = range.find(kNoBreakSpace); at != std::string::npos; at = range.find(kNoBreakSpace, at))
        range.replace(at, kNoBreakSpace.size(), " ");
    return range;
}

}  // namespace

std::span<const PlanSettingInfo> planSettingTable()
{
    return kSettings;
}

const PlanSettingInfo& info(PlanSetting setting)
{
    return kSettings[static_cast<std::size_t>(setting)];
}

bool PlanSettingTexts::any() const
{
    return std::any_of(texts.begin(), texts.end(), [](const auto& t) { return t.has_value(); });
}

std::string rangeText(const PlanSettingInfo& p, const calc::Separators& s)
{
    if (p.unit == U::Day)
        return "RRRR-MM-DD albo DD.MM.RRRR";
    if (p.unit == U::Sex)
        return "K albo M";
    const std::string least = p.setting == S::Window ? "od horyzontu" : "od " + numberText(p.least, p.unit, s);
    return least + " do " + numberText(p.most, p.unit, s) + (p.unit == U::Percent ? "%" : " " + unitWord(p));
}

std::string defaultText(PlanSetting setting, const PlanSettings& d, const calc::Separators& s)
{
    switch (setting) {
    case S::Horizon:
        return std::to_string(d.horizonMonths);
    case S::Window:
        return std::to_string(d.windowMonths);
    case S::Leave:
        return std::to_string(d.leaveDays);
    case S::BasicPay:
        return "";
    case S::PayRaise:
        return formatPercent(d.assumptions.payRaise, s);
    case S::Indexation:
        return formatPercent(d.assumptions.indexation, s);
    case S::Birth:
    case S::Sex:
        return "";
    case S::Earnings:
        return formatZloty(d.work.earnings, s);
    case S::WorkUntil:
        return std::to_string(d.work.untilAge);
    case S::Contract:
        return std::to_string(d.work.contractYears);
    case S::Inflation:
        return formatPercent(d.assumptions.inflation, s);
    case S::RealRate:
        return formatPercent(d.assumptions.realRate, s);
    }
    return "";
}

PlanSettings readPlanSettings(const PlanSettingTexts& t, const calc::Separators& separators, SettingNames names,
                              const current_rules::Law& law)
{
    PlanSettings settings;
    settings.assumptions = defaultPlanAssumptions(law);
    settings.work.untilAge = static_cast<int>(law.newest(current_rules::Parameter::WorkUntilAge).value);
    // The indexation as the law writes it, the newest, as the messages' example.
    const auto example = [&](S setting) {
        return setting == S::Indexation
            ? numberText(settings.assumptions.indexation, U::Percent, calc::Separators(U',', U'\u00a0'))
            : std::string();
    };
    const auto name = [&](S setting) {
        return names == SettingNames::Options ? info(setting).option : info(setting).label;
    };
    const auto whole = [&](S setting, const std::string& text, std::int64_t least, const std::string& unit) {
        return static_cast<int>(wholeNumber(name(setting), text, least, info(setting).most, unit));
    };
    const auto amount = [&](S setting, const std::string& text) {
        const PlanSettingInfo& p = info(setting);
        return hundredths(name(setting), text, separators, p.least, p.most,
                          (p.unit == U::Money ? "kwota " : "") + messageRange(p, example(setting)));
    };
    if (const std::string* text = given(t[S::Horizon]))
        settings.horizonMonths = whole(S::Horizon, *text, info(S::Horizon).least, unitWord(info(S::Horizon)));
    if (const std::string* text = given(t[S::Window]))
        settings.windowMonths = whole(S::Window, *text, settings.horizonMonths,
                                      unitWord(info(S::Window)) + " (nie krócej niż horyzont)");
    else
        settings.windowMonths = std::max(settings.windowMonths, settings.horizonMonths);
    if (const std::string* text = given(t[S::Leave]))
        settings.leaveDays = whole(S::Leave, *text, info(S::Leave).least, unitWord(info(S::Leave)));
    if (const std::string* text = given(t[S::BasicPay]))
        settings.basicPay = amount(S::BasicPay, *text);
    if (const std::string* text = given(t[S::PayRaise]))
        settings.assumptions.payRaise = amount(S::PayRaise, *text);
    if (const std::string* text = given(t[S::Indexation]))
        settings.assumptions.indexation = amount(S::Indexation, *text);
    if (const std::string* text = given(t[S::Birth])) {
        settings.life.birth = current_rules::parseDate(*text);
        if (!settings.life.birth)
            throw InputError(std::string(name(S::Birth)) + " \"" + text::forTerminal(*text)
                             + "\": data RRRR-MM-DD albo DD.MM.RRRR");
    }
    if (const std::string* text = given(t[S::Sex])) {
        std::string lower;
        for (const char c : *text)
            lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (lower == "k" || lower == "kobieta")
            settings.life.sex = current_rules::Sex::Female;
        else if (lower == "m" || lower == "mężczyzna" || lower == "mezczyzna")
            settings.life.sex = current_rules::Sex::Male;
        else
            throw InputError(std::string(name(S::Sex)) + " \"" + text::forTerminal(*text)
                             + "\": K (kobieta) albo M (mężczyzna)");
    }
    if (const std::string* text = given(t[S::Earnings]))
        settings.work.earnings = amount(S::Earnings, *text);
    if (const std::string* text = given(t[S::WorkUntil]))
        settings.work.untilAge = whole(S::WorkUntil, *text, info(S::WorkUntil).least, unitWord(info(S::WorkUntil)));
    if (const std::string* text = given(t[S::Contract]))
        settings.work.contractYears = whole(S::Contract, *text, info(S::Contract).least, unitWord(info(S::Contract)));
    if (const std::string* text = given(t[S::Inflation]))
        settings.assumptions.inflation = amount(S::Inflation, *text);
    if (const std::string* text = given(t[S::RealRate]))
        settings.assumptions.realRate = amount(S::RealRate, *text);
    return settings;
}

}  // namespace answers
