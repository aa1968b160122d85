#include "survival.h"

#include <algorithm>

namespace current_rules {
namespace {

// Days since 1 March of year 0 (the civil calendar's day count): differences
// of two are the days between them.
std::int64_t dayNumber(const Date& d)
{
    const std::int64_t y = d.year - (d.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

std::int64_t daysBetween(const Date& from, const Date& to)
{
    return dayNumber(to) - dayNumber(from);
}

// Those alive on `day` in the table's numbers, times the days of the year of
// age `day` falls in (returned beside it): the straight line between the
// birthdays, exact. `day` is before the table's last birthday.
struct Point {
    std::int64_t alive = 0;
    std::int64_t days = 0;
};

Point pointOn(const LifeTable& t, const Date& birth, const Date& day)
{
    const int age = ageOn(birth, day);
    const Date from = birthday(birth, age);
    const std::int64_t days = daysBetween(from, birthday(birth, age + 1));
    const std::int64_t into = daysBetween(from, day);
    const std::int64_t here = t.alive[static_cast<size_t>(age - t.firstAge)];
    const std::int64_t next = t.alive[static_cast<size_t>(age + 1 - t.firstAge)];
    return {here * days - into * (here - next), days};
}

// a × kSurvivalScale / b, half up, for 0 <= a <= b: long division by
// thousands, so that nothing formed exceeds b × 1000.
std::int64_t scaledShare(std::int64_t a, std::int64_t b)
{
    std::int64_t share = a / b;
    std::int64_t rest = a % b;
    for (int i = 0; i < 3; ++i) {
        rest *= 1000;
        share = share * 1000 + rest / b;
        rest %= b;
    }
    return share + (rest >= b - rest ? 1 : 0);
}

// The largest numbers formed: a radix of 10^9 (life_table.cpp's limit) times
// 366 days, twice, and then a remainder of that times 1000.
constexpr std::int64_t kMostPoint = 1'000'000'000LL * 366;
static_assert(kMostPoint <= INT64_MAX / 366 / 1000, "survival's products beyond 64 bits");

constexpr int kLeastAge = 18;

}  // namespace

Date birthday(const Date& birth, int age)
{
    const int year = birth.year + age;
    return {year, birth.month, std::min(birth.day, daysInMonth(year, birth.month))};
}

int ageOn(const Date& birth, const Date& day)
{
    int age = day.year - birth.year;
    if (day < birthday(birth, age))
        --age;
    return age;
}

Survival::Survival(const Law& law, const Date& birth, Sex sex, const Date& today)
    : table_(law.lifeTable(sex)), birth_(birth), today_(today), sex_(sex)
{
    // Without a table of the sex, the table of both sexes together serves,
    // and the source says so.
    if (table_ == nullptr)
        table_ = law.lifeTable(Sex::Unstated);
    if (table_ == nullptr)
        throw InputError("brak tablicy trwania życia dla obu płci razem");
    if (today < birth)
        throw InputError("data urodzenia " + polishText(birth) + " jest po dniu dzisiejszym");
    const int age = ageOn(birth, today);
    if (age < kLeastAge)
        throw InputError("data urodzenia " + polishText(birth) + ": dziś " + std::to_string(age)
                         + " lat, a szacunek przyjmuje osobę pełnoletnią");
    if (age < table_->firstAge)
        throw InputError("data urodzenia " + polishText(birth) + ": dziś " + std::to_string(age)
                         + " lat, a tablica trwania życia zaczyna się od " + std::to_string(table_->firstAge) + " lat");
    if (age >= table_->lastAge())
        throw InputError("data urodzenia " + polishText(birth) + ": dziś " + std::to_string(age)
                         + " lat, a tablica trwania życia sięga do " + std::to_string(table_->lastAge()) + " lat");
    end_ = birthday(birth, table_->lastAge());
    source_ = table_->name + " (" + table_->source + ")";
    if (table_->sex != sex)
        source_ += "; tablicy dla płci „" + std::string(sexName(sex)) + "” brak, użyta tablica dla obu płci razem";
    const Point p = pointOn(*table_, birth_, today_);
    todayAlive_ = p.alive;
    todayDays_ = p.days;
}

bool Survival::forSex() const
{
    return table_->sex == sex_;
}

std::int64_t Survival::aliveOn(const Date& day) const
{
    if (!(today_ < day))
        return kSurvivalScale;
    if (!(day < end_))
        return 0;
    const Point p = pointOn(*table_, birth_, day);
    // (p.alive / p.days) / (todayAlive / todayDays), over one denominator.
    return scaledShare(p.alive * todayDays_, todayAlive_ * p.days);
}

Date Survival::end() const
{
    return end_;
}

const std::string& Survival::source() const
{
    return source_;
}

}  // namespace current_rules
