#include "cli/plan_options.h"

#include "answers/today_texts.h"
#include "law/money.h"

namespace cli {

void addPlanOptions(CLI::App& app, PlanOptionTexts& t)
{
    app.add_flag("--kiedy", t.asked,
                 "Kiedy odejść: dla każdego miesiąca odejścia w horyzoncie emerytura, odprawa i pieniądze na rękę do "
                 "końca okresu porównania; najwcześniejszy i najkorzystniejszy miesiąc (z --przepisy i --przyjety)");
    for (const auto& setting : answers::planSettingTable())
        app.add_option(std::string(setting.option), t.settings[setting.setting])
            ->type_name(std::string(setting.typeName));
}

void describePlanOptions(CLI::App& app)
{
    // The defaults as the planner takes them from the law, written as the
    // help's Polish writes numbers.
    const answers::PlanSettings defaults = answers::readPlanSettings(
        {}, calc::Separators(), answers::SettingNames::Options, current_rules::Law::builtIn());
    const calc::Separators polish(U',', U'\u00a0');
    for (const auto& setting : answers::planSettingTable()) {
        const std::string byDefault = answers::defaultText(setting.setting, defaults, polish);
        app.get_option(std::string(setting.option))
            ->description("Z --kiedy: " + std::string(setting.help) + " (" + answers::rangeText(setting, polish)
                          + (byDefault.empty() ? "" : ", domyślnie " + byDefault) + ")");
    }
}

answers::PlanSettings planSettings(const PlanOptionTexts& t, const calc::Separators& separators,
                                   const current_rules::Law& law)
{
    try {
        return answers::readPlanSettings(t.settings, separators, answers::SettingNames::Options, law);
    } catch (const current_rules::InputError& e) {
        throw CLI::ValidationError(e.what());
    }
}

}  // namespace cli
