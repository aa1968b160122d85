#include "formats/answers_json.h"

#include "answers/today_inputs.h"
#include "answers/today_report.h"
#include "formats/output.h"

namespace formats {
namespace {

using current_rules::ExceptionStatus;
using current_rules::Grosze;
using current_rules::PeriodKind;
using Json = nlohmann::ordered_json;

// A field of an object written out in order.
struct Field {
    const char* key;
    Json value;
};

// The object of these fields, in their order. nlohmann's own braced lists
// expand the making of every key and value where they are written, a tenth
// of the page's module; here the object is put together in one place.
Json objectOf(std::initializer_list<Field> fields)
{
    Json object = Json::object();
    for (const Field& field : fields)
        object.emplace(std::string(field.key), Json(field.value));
    return object;
}

const char* betterKey(answers::Better better)
{
    switch (better) {
    case answers::Better::OldSystem:
        return "stary";
    case answers::Better::NewSystem:
        return "nowy";
    case answers::Better::Equal:
        return "rowne";
    }
    return "";
}

}  // namespace

nlohmann::ordered_json breakdownJson(const std::vector<answers::BreakdownItem>& items)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& item : items)
        object[std::string(item.key)] = objectOf({{"opis", item.description}, {"wartosc", item.value}});
    return object;
}

nlohmann::ordered_json todayJson(const current_rules::Estimate& e, const calc::Separators& s)
{
    const auto amount = [&](Grosze g) { return answers::formatMoney(g, s); };
    Json object = objectOf({
        {"obliczenie_wzorcowe", answers::kReferenceNote},
        {"rok_przepisow", e.rules->year},
        {"szacunek", answers::estimateTitle(*e.rules)},
        {"przyjety", current_rules::isoText(e.entry)},
        {"grupa",
         objectOf({{"nazwa", e.group->name},
                   {"podstawa_prawna", e.group->basis},
                   {"dlaczego", answers::groupWhy(e)},
                   {"uwaga",
                    e.group->group == current_rules::Group::NewSystem
                        ? Json(answers::earlierServiceNote() + " " + std::string(answers::kEarlierServiceNoteEnd))
                        : Json(nullptr)}})},
    });
    object["wyjatek_art_15aa"] = e.exception == ExceptionStatus::NotInGroup ? Json(nullptr)
                                                                            : Json(answers::exceptionText(e));
    object["staz"] = objectOf({{"pelny_od", current_rules::isoText(e.serviceCompleted)},
                               {"w_przyszlosci", e.serviceAhead},
                               {"uwaga", e.serviceAhead ? Json(answers::serviceAheadText(e)) : Json(nullptr)}});
    object["prawo_do_emerytury"] = e.main.percent.entitled;
    object["prawo_od"] = e.main.percent.entitled ? Json(nullptr) : Json(current_rules::isoText(e.rightArises));
    if (!e.main.percent.entitled) {
        object["brak_prawa"] = answers::missingText(e) + "; " + answers::arisesText(e);
        return object;
    }
    Json periods = Json::array();
    for (const auto& share : e.main.percent.periods) {
        if (share.months == 0 && share.kind != PeriodKind::Police)
            continue;
        periods.push_back(
            objectOf({{"okres", answers::periodText(share.kind).key},
                      {"miesiace", share.months},
                      {"liczy_sie", share.counted},
                      {"zasada", share.counted ? Json(answers::ruleText(share.kind, e.main.rules, s)) : Json(nullptr)},
                      {"procent", share.counted ? Json(answers::formatPercent(share.share, s)) : Json(nullptr)},
                      {"zamiast_tego", share.counted ? Json(nullptr) : Json(answers::elsewhere(e, share.kind))}}));
    }
    object["okresy"] = std::move(periods);
    const auto variantJson = [&](const current_rules::Variant& v) {
        const current_rules::YearTotals& y = v.year;
        const auto extraJson = [&](const current_rules::Payment& p) {
            return objectOf({{"brutto", amount(p.gross)},
                             {"zdrowotna", amount(p.health)},
                             {"podatek", amount(p.tax)},
                             {"zaliczka_w_miesiacu", amount(p.monthTax)},
                             {"netto", amount(p.net)}});
        };
        Json year = objectOf({
            {"miesiecznie_netto", Json::array()},
            {"trzynastka", extraJson(y.thirteenth)},
            {"czternastka", y.fourteenth ? extraJson(*y.fourteenth) : Json(nullptr)},
            {"brutto_roczne", amount(y.grossTotal)},
            {"wyplaty_w_roku", amount(y.paidOut)},
            {"zaliczki_roczne", amount(y.advancesTotal)},
            {"podatek_roczny", amount(y.annualTaxDue)},
            {"rozliczenie_roczne",
             objectOf({{"rodzaj", answers::settlementKind(y.settlement)},
                       {"kwota", amount(y.settlement < 0 ? -y.settlement : y.settlement)},
                       {"opis", answers::settlementText(y, *e.rules, s)},
                       {"kto_i_kiedy", answers::settlementWho(y.settlement)}})},
            {"netto_roczne", amount(y.netTotal)},
        });
        for (int month = 0; month < current_rules::kMonthsPerYear; ++month)
            year["miesiecznie_netto"].push_back(amount(y.monthly.net));
        return objectOf(
            {{"wysluga", answers::formatPercent(v.percent.percent, s)},
             {"brutto", amount(v.gross)},
             {"brutto_z_wyslugi", amount(v.fromPercent)},
             {"najnizsza_emerytura", v.raisedToMinimum() ? Json(answers::minimumText(e, v, s)) : Json(nullptr)},
             {"zdrowotna", amount(y.monthly.health)},
             {"podatek", amount(y.monthly.tax)},
             {"netto", amount(y.monthly.net)},
             {"rok", std::move(year)}});
    };
    object["podstawa"] = amount(e.base);
    object.update(variantJson(e.main));
    if (e.withoutException)
        object["art_15aa"] = objectOf({{"na_wniosek", true},
                                       {"opis", std::string(answers::kGivesUp)},
                                       {"bez_wniosku", variantJson(*e.withoutException)}});
    else
        object["art_15aa"] = nullptr;
    if (e.newSystem) {
        object["nowy_system"] = variantJson(*e.newSystem);
        object["korzystniejszy"] = betterKey(answers::better(e));
        object["nowy_system_od"] = current_rules::isoText(e.newSystemReached);
        object["wybor_systemu"] = e.systemChoice;
    } else {
        object["nowy_system"] = nullptr;
    }
    return object;
}

nlohmann::ordered_json todayProjectionJson(const std::vector<answers::TodayProjectionRow>& rows,
                                           const calc::Separators& s)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& row : rows) {
        nlohmann::ordered_json object = objectOf(
            {{"sluzba_miesiecy", row.policeMonths}, {"rok_stazu", row.reached.year}});
        object.update(todayJson(row.estimate, s));
        object["limit"] = row.reachesCap;
        array.push_back(std::move(object));
    }
    const current_rules::Estimate& first = rows.front().estimate;
    return objectOf({{"przepisy",
                      objectOf({{"obliczenie_wzorcowe", answers::kReferenceNote},
                                {"rok_przepisow", first.rules->year},
                                {"szacunek", answers::estimateTitle(*first.rules)},
                                {"prawo_od",
                                 rows.front().rightArises
                                     ? nlohmann::ordered_json(current_rules::isoText(*rows.front().rightArises))
                                     : nlohmann::ordered_json(nullptr)},
                                {"projekcja", std::move(array)}})}});
}

nlohmann::ordered_json todayAnswerJson(const answers::TodayAnswer& answer, bool details,
                                       const calc::Separators& separators, const std::optional<std::string>& withheld,
                                       const std::vector<std::string>& disagreements)
{
    if (withheld)
        return objectOf({{"obliczenie_wzorcowe", answers::kReferenceNote},
                         {"szacunek", answers::estimateTitle(*answer.rules)},
                         {"blad", *withheld}});
    nlohmann::ordered_json object = todayJson(*answer.estimate, separators);
    object["rozbieznosci_z_wzorcowym"] = disagreements;
    if (answer.law && answer.law->userFile())
        object["plik_prawa"] = objectOf({{"nazwa", answer.law->userFile()->name},
                                         {"najnowsza_data", current_rules::isoText(answer.law->userFile()->newest)}});
    if (details)
        object["szczegoly"] = breakdownJson(answers::todayBreakdown(*answer.estimate, separators));
    return object;
}

nlohmann::ordered_json clickJson(const answers::ClickRun& run, const calc::Separators& separators)
{
    nlohmann::ordered_json object = toJson(run.outcome);
    if (run.details)
        object["szczegoly"] = run.outcome.calculated ? breakdownJson(run.breakdown) : nlohmann::ordered_json(nullptr);
    if (run.today)
        object["przepisy"] = todayAnswerJson(*run.today, run.details, separators, run.withheld, run.disagreements);
    return object;
}

std::vector<nlohmann::ordered_json> projectionJson(const answers::ProjectionRun& run,
                                                   const calc::Separators& separators)
{
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const auto& row : run.rows) {
        nlohmann::ordered_json object = objectOf({{"lata_policja", row.years}});
        object.update(toJson(row.click));
        object["limit_75"] = row.reachesCap75;
        array.push_back(std::move(object));
    }
    std::vector<nlohmann::ordered_json> documents{std::move(array)};
    if (run.today && !run.withheld)
        documents.push_back(todayProjectionJson(run.today->rows, separators));
    return documents;
}

nlohmann::ordered_json reportJson(const answers::Report& report)
{
    nlohmann::ordered_json blocks = nlohmann::ordered_json::array();
    for (const auto& block : report.blocks()) {
        nlohmann::ordered_json object = objectOf({{"wciecie", block.indent.size()}});
        if (block.table) {
            nlohmann::ordered_json align = nlohmann::ordered_json::array();
            for (const answers::Align a : block.table->align)
                align.push_back(a == answers::Align::Right ? "prawo" : "lewo");
            // "naglowek_kolumn": the first row names the columns; the first cell of each other row names its row
            object["tabela"] = objectOf({{"wyrownanie", std::move(align)},
                                         {"naglowek_kolumn", block.table->headerRow},
                                         {"wiersze", block.table->rows}});
        } else {
            object["tekst"] = block.onPage ? *block.onPage : block.text;
        }
        blocks.push_back(std::move(object));
    }
    return blocks;
}

nlohmann::ordered_json planJson(const answers::PlanAnswer& answer, const calc::Separators& s)
{
    using B = current_rules::LeavingOption::BreakEven;
    const current_rules::LeavingPlan& plan = answer.plan;
    const auto amount = [&](Grosze g) { return answers::formatMoney(g, s); };
    const auto date = [](const current_rules::Date& d) { return current_rules::isoText(d); };
    const auto option = [&](const std::optional<std::size_t>& i) {
        return i ? Json(date(plan.options[*i].lastDay)) : Json(nullptr);
    };
    const auto text = [](const std::string& t) { return t.empty() ? Json(nullptr) : Json(t); };
    Json assumptions = Json::array();
    for (const auto& a : answer.assumptions)
        assumptions.push_back(
            objectOf({{"klucz", a.key}, {"opis", a.label}, {"wartosc", a.value}, {"zrodlo", a.source}}));
    Json months = Json::array();
    const Grosze firstTotal = plan.firstPossible ? plan.options[*plan.firstPossible].total : 0;
    const Grosze firstValue = plan.firstPossible ? plan.options[*plan.firstPossible].value : 0;
    for (std::size_t i = 0; i < plan.options.size(); ++i) {
        const current_rules::LeavingOption& o = plan.options[i];
        Json month = objectOf({{"odejscie", date(o.lastDay)},
                               {"sluzba_miesiecy", o.serviceMonths},
                               {"prawo_do_emerytury", o.entitled},
                               {"brakuje_miesiecy", o.missingMonths},
                               {"uposazenie", amount(o.pay)},
                               {"swiadczenie_motywacyjne", amount(o.allowance)},
                               {"swiadczenie_za_dlugoletnia_sluzbe", amount(o.longService)},
                               {"odprawa", amount(o.severance)},
                               {"ekwiwalent_za_urlop", amount(o.leaveEquivalent)},
                               {"odejscie_netto", amount(o.leavingNet)},
                               {"sluzba_netto", amount(o.servingNet)}});
        if (o.entitled) {
            month["wysluga"] = answers::formatPercent(o.percent, s);
            month["podstawa"] = amount(o.base);
            month["emerytura_brutto"] = amount(o.pensionGross);
            month["emerytura_netto"] = amount(o.firstPension.net);
            month["najnizsza_emerytura"] = o.raisedToMinimum;
            month["emerytury_netto"] = amount(o.pensionNet);
            month["roznica_do_najwczesniejszego"] = amount(o.total - firstTotal);
        }
        month["nagrody_roczne_netto"] = amount(o.awardsNet);
        month["rozliczenia_roczne"] = amount(o.settlements);
        month["zarobki_netto"] = amount(o.earningsNet);
        month["zmniejszenia_emerytury"] = amount(o.earningsCuts);
        month["razem_netto"] = amount(o.total);
        month["wartosc"] = amount(o.value);
        if (o.entitled)
            month["wartosc_roznica_do_najwczesniejszego"] = amount(o.value - firstValue);
        if (answer.withoutEarnings)
            month["wartosc_bez_zarobkow"] = amount(answer.withoutEarnings->options[i].value);
        month["miesiac_dluzej"] = amount(o.nextMonthGain);
        if (o.entitled) {
            month["emerytura_wzrost_netto"] = amount(o.pensionGainNet);
            Json breakEven = nullptr;
            if (o.breakEven != B::NotComputed) {
                breakEven = objectOf(
                    {{"rodzaj",
                      o.breakEven == B::Ahead       ? "od_razu"
                          : o.breakEven == B::Never ? "nigdy"
                                                    : "w_miesiacu"},
                     {"miesiac", o.breakEven == B::At ? Json(date(o.breakEvenMonth)) : Json(nullptr)},
                     {"wiek_miesiecy",
                      o.breakEven == B::At && plan.lifetime ? Json(o.breakEvenAgeMonths) : Json(nullptr)},
                     {"tekst", answers::breakEvenText(o, plan.lifetime)}});
            }
            month["zwrot"] = std::move(breakEven);
            month["art_117"] = o.art117 ? objectOf({{"brutto", amount(o.art117Gross)},
                                                    {"netto", amount(o.art117Net)},
                                                    {"zysk_wzgledem_emerytury", amount(o.art117Gain)}})
                                        : Json(nullptr);
        }
        month["zmiany"] = answers::planChanges(plan, i, s);
        months.push_back(std::move(month));
    }
    Json years = Json::array();
    for (const std::size_t i : (answer.withoutEarnings ? *answer.withoutEarnings : plan).bestOfYears)
        years.push_back(date(plan.options[i].lastDay));
    Json cumulative = Json::array();
    for (const auto& p : plan.cumulative)
        cumulative.push_back(objectOf({{plan.lifetime ? "wiek_miesiecy" : "miesiecy_od_pierwszego", p.ageMonths},
                                       {"roznica", amount(p.difference)}}));
    std::string withoutHeadline;
    if (answer.withoutEarnings) {
        answers::PlanAnswer none = answer;
        none.plan = *answer.withoutEarnings;
        none.request.work = {};
        withoutHeadline = answers::planHeadline(none, s);
    }
    return objectOf(
        {{"kiedy_odejsc",
          objectOf({{"szacunek", answers::estimateTitle(*answer.rules)},
                    {"uwaga", "szacunek przy podanych założeniach, nie decyzja organu emerytalnego ani porada"},
                    {"przyjety", date(answer.request.entry)},
                    {"dzis", date(answer.request.today)},
                    {"urodzony", answer.request.life.birth ? Json(date(*answer.request.life.birth)) : Json(nullptr)},
                    {"grupa", objectOf({{"nazwa", plan.group->name}, {"podstawa_prawna", plan.group->basis}})},
                    {"okres_do", date(plan.windowEnd)},
                    {"na_cale_zycie", plan.lifetime},
                    {"zarobki_po_odejsciu", amount(answer.request.work.earnings)},
                    {"zalozenia", std::move(assumptions)},
                    {"naglowek", answers::planHeadline(answer, s)},
                    {"dlaczego", answers::planWhy(answer, s)},
                    {"naglowek_bez_zarobkow", text(withoutHeadline)},
                    {"najlepszy_w_roku", std::move(years)},
                    {"najlepszy_w_roku_tekst",
                     text(answers::planYearsText(answer.withoutEarnings ? *answer.withoutEarnings : plan))},
                    {"art_117", text(answers::planArt117Text(plan, s))},
                    {"najwczesniej", option(plan.firstPossible)},
                    {"najwiecej", option(plan.best)},
                    {"rekomendacja", option(plan.recommended)},
                    {"roznica_narastajaco",
                     objectOf({{"odejscie", option(plan.cumulativeOf)},
                               {"wzgledem", option(plan.firstPossible)},
                               {"punkty", std::move(cumulative)}})},
                    {"miesiace", std::move(months)}})}});
}

}  // namespace formats
