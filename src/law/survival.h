#pragma once
// The chance of being alive on a later day, from the newest life table of
// the law for one's sex. Between two whole ages the deaths are taken as
// spread evenly over the year of age (those alive fall in a straight line
// from one birthday to the next), the usual reading of a table by single
// years. Integer arithmetic only: the same parts on every build.

#include "law.h"
#include "life_table.h"
#include "money.h"

#include <cstdint>
#include <string>

namespace current_rules {

inline constexpr std::int64_t kSurvivalScale = 1'000'000'000;

// It keeps a pointer to the law's table: the law must outlive it.
class Survival {
public:
    // One born on `birth`, of `sex`, alive on `today`, by the newest table of
    // the sex, or without one the newest of both sexes together. Throws
    // InputError (Polish) for a birth date the table cannot serve: after
    // today, younger than 18 or than the table's first age, at or past its
    // last age; or with no table of both sexes.
    Survival(const Law& law, const Date& birth, Sex sex, const Date& today);

    // Parts per kSurvivalScale that one alive on `today` is alive on `day`;
    // the whole scale on or before today, 0 from end() on.
    std::int64_t aliveOn(const Date& day) const;
    // The first day the table no longer covers: the birthday of its last age
    // (its open last interval is not followed).
    Date end() const;
    // The table's name and source, for the stated assumptions; it says when
    // the table is not of the sex asked.
    const std::string& source() const;
    // The table is of the sex asked (Unstated: of both sexes).
    bool forSex() const;

    const LifeTable& table() const { return *table_; }

private:
    const LifeTable* table_;
    Date birth_;
    Date today_;
    Sex sex_;
    Date end_;
    std::string source_;
    // Those alive on today, in the table's numbers times the days of today's
    // year of age: today's point on the straight line, kept exact.
    std::int64_t todayAlive_ = 0;
    std::int64_t todayDays_ = 0;
};

// The birthday of `age` of one born on `birth` (28 February for one born on
// 29 February, in a year without it).
Date birthday(const Date& birth, int age);
// Whole years of age on `day`.
int ageOn(const Date& birth, const Date& day);

}  // namespace current_rules
