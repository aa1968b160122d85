#pragma once
// The law in force on any day: every figure's dated values, the built-in
// ones from the law files read once, and a user's newer file on top.

#include "law_file.h"
#include "life_table.h"
#include "year_rules.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace current_rules {

class Law {
public:
    // The law files built into the program.
    static const Law& builtIn();

    // Throws LawFileError for a figure with no value (line 0).
    explicit Law(const std::vector<LawValue>& values, std::vector<LifeTable> lifeTables = {});

    // A user's law file read strictly (readLawFile), its values on top of
    // these: a value for a day a figure already has replaces it, any other
    // is added. Throws LawFileError naming the line, or for a file without
    // a value.
    Law withFile(std::string_view text, const std::string& fileName) const;

    // The law as it stood at the end of `day`: the figures of the rules
    // without their later values (the planner's pay raise, an assumption,
    // kept whole). The years after are then planned on its figures.
    Law until(const Date& day) const;

    // The value in force on `day`, or nullptr before the figure's first.
    const LawValue* on(Parameter parameter, const Date& day) const;
    // The newest value, published or assumed.
    const LawValue& newest(Parameter parameter) const;
    // The value published (not assumed) that takes effect in `year`, or nullptr.
    const LawValue* publishedIn(Parameter parameter, int year) const;
    std::span<const LawValue> series(Parameter parameter) const;

    // Every figure in force on `day`, or nullptr before all have a value.
    const YearRules* rulesOn(const Date& day) const;
    // The same from each day a figure changes on, oldest first.
    std::span<const YearRules> periods() const { return periods_; }
    // A year's figures, as they stand on its last day; the years from the
    // first whose end has every figure to the newest with a published value.
    std::span<const YearRules> knownYears() const { return years_; }
    const YearRules* rulesForYear(int year) const;

    // The newest day a published value takes effect, and the newest reading.
    Date newestPublished() const;
    Date newestReading() const;

    // Where a user's file was given: its name and the newest day it sets.
    struct UserFile {
        std::string name;
        Date newest;
    };
    const std::optional<UserFile>& userFile() const { return user_; }

    // The life tables carried with the law, as read.
    std::span<const LifeTable> lifeTables() const { return lifeTables_; }
    // The newest table of the sex (Unstated: of both sexes together), or nullptr.
    const LifeTable* lifeTable(Sex sex) const;

private:
    void build();
    YearRules figuresOn(const Date& day) const;

    std::array<std::vector<LawValue>, kParameterCount> series_;
    std::vector<YearRules> periods_;  // from each day a figure changes
    std::vector<YearRules> years_;
    std::optional<UserFile> user_;
    std::vector<LifeTable> lifeTables_;
};

// The figures in force day by day, for days that never go back: each
// change is found once, not searched for again each month.
class RulesCursor {
public:
    explicit RulesCursor(const Law& law) : periods_(law.periods()) {}
    // nullptr before the law's first day.
    const YearRules* on(const Date& day)
    {
        while (next_ < periods_.size() && !(day < periods_[next_].from))
            ++next_;
        return next_ == 0 ? nullptr : &periods_[next_ - 1];
    }

private:
    std::span<const YearRules> periods_;
    std::size_t next_ = 0;
};

}  // namespace current_rules
