#include "calculate.h"

#include "number_text.h"

namespace calc {
namespace {

class Command {
public:
    Command(CalcWindow& window, const Separators& separators) : window_(window), separators_(separators) {}

    // Reads a field's whole text and stores it as a single.
    float read(EntryField field) const { return StrToSingle(window_.entryText(field), separators_); }
    void write(ResultBox box, float value) const
    {
        NumberBuffer buffer;
        window_.setResultText(box, FloatToStrF(value, TFloatFormat::ffNumber, 7, 2, separators_, buffer));
    }
    void writeText(ResultBox box, std::string_view text) const { window_.setResultText(box, text); }

private:
    CalcWindow& window_;
    const Separators& separators_;
};

template <class Rules>
struct Period {
    EntryField years;
    EntryField months;
    void (Rules::*step)(float, float);
};

// In the order they are read.
template <class Rules>
constexpr Period<Rules> kPeriods[] = {
    {EntryField::lata_policja, EntryField::miesiace_policja, &Rules::police},
    {EntryField::lata_at, EntryField::miesiace_at, &Rules::diver},
    {EntryField::lata_lotnik, EntryField::miesiace_lotnik, &Rules::crew},
    {EntryField::lata_szkodliwe, EntryField::miesiace_szkodliwe, &Rules::harmful},
    {EntryField::lata_cywil, EntryField::miesiace_cywil, &Rules::civilian},
    {EntryField::lata_szkola, EntryField::miesiace_szkola, &Rules::school},
};

template <class Rules>
ClickResult run(const Command& c, Rules& rules)
{
    using F = EntryField;
    using B = ResultBox;

    const float yP = c.read(F::lata_policja);
    if (!(yP >= static_cast<float>(kQualifyingYears))) {
        c.writeText(B::podstawa, kUnderServiceBase);
        c.writeText(B::wysluga, kUnderServicePercent);
        return ClickResult::UnderService;
    }
    const float g = c.read(F::dochod_brutto);
    const float r = c.read(F::podwyzka_brutto);
    c.write(B::podstawa, rules.base(g, r));

    // Each period: its years, then its months, then its step of the rules.
    for (const auto& period : kPeriods<Rules>) {
        const float years = c.read(period.years);
        (rules.*period.step)(years, c.read(period.months));
    }
    rules.health(c.read(F::procenty_zdrowie));
    rules.amounts();

    const PensionSteps& s = rules.steps();
    c.write(B::wysluga, s.percent);
    c.write(B::wiekola_brutto, s.gross);
    c.write(B::kasa_chorych, s.health);
    c.write(B::podatek_dochodowy, s.tax);
    c.write(B::wiekola_netto, s.net);
    return ClickResult::Calculated;
}

template <class Rules>
ClickResult click(CalcWindow& window, const Separators& separators, PensionSteps* steps)
{
    Rules rules;
    const Command command(window, separators);
    ClickResult result{};
    try {
        result = run(command, rules);
    } catch (...) {
        if (steps)
            *steps = rules.steps();
        throw;
    }
    if (steps)
        *steps = rules.steps();
    return result;
}

}  // namespace

ClickResult obliczeniaClick(CalcWindow& window, const Separators& separators, PensionSteps* steps)
{
    return click<PensionRules>(window, separators, steps);
}

ClickResult portableClick(CalcWindow& window, const Separators& separators, PensionSteps* steps)
{
    return click<PortablePensionRules>(window, separators, steps);
}

ClickResult doubleClick(CalcWindow& window, const Separators& separators, PensionSteps* steps)
{
    return click<DoublePensionRules>(window, separators, steps);
}

}  // namespace calc
