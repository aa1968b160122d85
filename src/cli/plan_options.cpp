#include "cli/plan_options.h"

#include "answers/today_texts.h"
#include "law/money.h"

namespace cli {

void addPlanOptions(CLI::App& app, PlanOptionTexts& t)
{
    // The defaults as the planner takes them, written as the help's Polish writes numbers.
    const answers::PlanSettings defaults;
    const current_rules::PlanAssumptions assumed = answers::defaultPlanAssumptions(current_rules::Law::builtIn());
    const calc::Separators polish(U',', U'\u00a0');
    app.add_flag("--kiedy", t.asked,
                 "Kiedy odejść: dla każdego miesiąca odejścia w horyzoncie emerytura, odprawa i pieniądze na rękę do "
                 "końca okresu porównania; najwcześniejszy i najkorzystniejszy miesiąc (z --przepisy i --przyjety)");
    app.add_option("--horyzont", t.settings.horizon,
                   "Z --kiedy: ile miesięcy od następnego rozważać (1–"
                       + std::to_string(current_rules::kMostHorizonMonths) + ", domyślnie "
                       + std::to_string(defaults.horizonMonths) + ")")
        ->type_name("MIESIĄCE");
    app.add_option("--porownanie", t.settings.window,
                   "Z --kiedy: ile miesięcy od następnego liczyć pieniądze (od horyzontu do "
                       + std::to_string(current_rules::kMostWindowMonths) + ", domyślnie "
                       + std::to_string(defaults.windowMonths) + ")")
        ->type_name("MIESIĄCE");
    app.add_option("--urlop", t.settings.leave,
                   "Z --kiedy: dni niewykorzystanego urlopu do ekwiwalentu (domyślnie "
                       + std::to_string(defaults.leaveDays) + ")")
        ->type_name("DNI");
    app.add_option("--zasadnicze", t.settings.basicPay,
                   "Z --kiedy: uposażenie zasadnicze (do świadczenia za długoletnią służbę; bez niego pominięte)")
        ->type_name("KWOTA");
    app.add_option("--podwyzka-roczna", t.settings.payRaise,
                   "Z --kiedy: założona podwyżka uposażenia od stycznia każdego roku, w procentach (domyślnie "
                       + answers::rateText(assumed.payRaise, polish) + ")")
        ->type_name("PROCENT");
    app.add_option("--waloryzacja", t.settings.indexation,
                   "Z --kiedy: założony wskaźnik waloryzacji 1 marca w latach bez ogłoszonego, w procentach "
                   "(domyślnie "
                       + answers::rateText(assumed.indexation, polish) + ")")
        ->type_name("PROCENT");
}

answers::PlanSettings planSettings(const PlanOptionTexts& t, const calc::Separators& separators,
                                   const current_rules::Law& law)
{
    try {
        return answers::readPlanSettings(
            t.settings, separators,
            {"--horyzont", "--porownanie", "--urlop", "--zasadnicze", "--podwyzka-roczna", "--waloryzacja"}, law);
    } catch (const current_rules::InputError& e) {
        throw CLI::ValidationError(e.what());
    }
}

}  // namespace cli
