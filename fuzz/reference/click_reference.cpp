#include "click_reference.h"

#include "text_reference.h"

#include <optional>

namespace ref {
namespace {

struct Stop {
    Error error;
    std::string message;
};

Stop overflow()
{
    return {Error::overflow, "Floating point overflow"};
}

Exact checked(const std::optional<Exact>& x)
{
    if (!x)
        throw overflow();
    return *x;
}

// The working-precision operations, stopping at an overflow.
Exact operator+(const Exact& a, const Exact& b)
{
    return checked(add(a, b));
}
Exact operator-(const Exact& a, const Exact& b)
{
    return checked(sub(a, b));
}
Exact operator*(const Exact& a, const Exact& b)
{
    return checked(mul(a, b));
}

float store(const Exact& x)
{
    const auto single = toSingle(x);
    if (!single)
        throw overflow();
    return *single;
}

Exact X(float v)
{
    return exactOf(static_cast<double>(v));
}
Exact D(double v)
{
    return exactOf(v);
}
Exact I(int64_t v)
{
    return exactOf(v);
}

class Click {
public:
    Click(const std::array<std::string, kEntryCount>& entries, std::array<std::string, kBoxCount>& boxes,
          std::string_view decimal, std::string_view thousands)
        : entries_(entries), boxes_(boxes), decimal_(decimal), thousands_(thousands)
    {}

    void run()
    {
        const float yP0 = read(lata_policja);
        if (!(yP0 >= 15.0f)) {
            boxes_[podstawa] = "PRACUJ SOBIE JESZCZE";
            boxes_[wysluga] = "NIE MASZ 15-STU LAT SŁUŻBY";
            return;
        }
        const Exact t = checked(div(I(1), I(12)));
        const float g = read(dochod_brutto);
        const float r = read(podwyzka_brutto);
        const float base = store(((X(g) + X(r)) * I(13)) * t);
        write(podstawa, base);

        const float yP = read(lata_policja);
        const float mP = read(miesiace_policja);
        const float policeMonths = store(((I(12) * X(yP)) + X(mP)) - I(180));
        const float policePercent = store(((t * X(policeMonths)) * D(2.6)) + I(40));

        const float yA = read(lata_at);
        const float mA = read(miesiace_at);
        const float diverMonths = store((I(12) * X(yA)) + X(mA));
        const float diverPercent = store((t * X(diverMonths)) * I(2));

        const float yL = read(lata_lotnik);
        const float mL = read(miesiace_lotnik);
        const float crewMonths = store((I(12) * X(yL)) + X(mL));
        const float crewPercent = store((t * X(crewMonths)) * I(1));

        const float yS = read(lata_szkodliwe);
        const float mS = read(miesiace_szkodliwe);
        const float harmfulMonths = store((I(12) * X(yS)) + X(mS));
        const float harmfulPercent = store((t * X(harmfulMonths)) * D(0.5));
        const float servicePercent = store(((X(policePercent) + X(diverPercent)) + X(crewPercent)) + X(harmfulPercent));

        const float yC = read(lata_cywil);
        const float mC = read(miesiace_cywil);
        const float civilianMonths = store((I(12) * X(yC)) + X(mC));
        const float civilianPercent = civilianMonths > 36.0f
            ? store((((X(civilianMonths) - I(36)) * t) * D(1.3)) + D(7.8))
            : store((t * X(civilianMonths)) * D(2.6));

        const float yK = read(lata_szkola);
        const float mK = read(miesiace_szkola);
        const float schoolMonths = store((I(12) * X(yK)) + X(mK));
        const float schoolPercent = store((t * X(schoolMonths)) * D(0.7));
        float percent = store((X(servicePercent) + X(civilianPercent)) + X(schoolPercent));
        if (percent > 75.0f)
            percent = 75.0f;

        const float h = read(procenty_zdrowie);
        percent = store(X(percent) + X(h));
        if (percent > 80.0f)
            percent = 80.0f;

        const float gross = store((X(base) * X(percent)) * D(0.01));
        const float health = store(X(gross) * D(0.09));
        const float subtracted = store(X(gross) * D(0.0775));
        const float taxUnrounded = store(((X(gross) * D(0.19)) - D(47.71)) - X(subtracted));
        const auto whole = toInt64(X(taxUnrounded));
        if (!whole)
            throw Stop{Error::invalidOp, "Invalid floating point operation"};
        float tax = store(I(*whole) * I(1));
        // Wiekola's one deliberate difference (README): a negative tax counts as none.
        if (tax < 0.0f)
            tax = 0.0f;
        const float net = store((X(gross) - X(health)) - X(tax));

        write(wysluga, percent);
        write(wiekola_brutto, gross);
        write(kasa_chorych, health);
        write(podatek_dochodowy, tax);
        write(wiekola_netto, net);
    }

private:
    float read(Entry e) const
    {
        const std::string& text = entries_[e];
        const auto value = ref::read(text, decimal_);
        if (!value)
            throw Stop{Error::convert, "'" + text + "' is not a valid floating point value"};
        return store(*value);
    }
    void write(Box b, float value) { boxes_[b] = ref::write(value, 7, 2, decimal_, thousands_); }

    const std::array<std::string, kEntryCount>& entries_;
    std::array<std::string, kBoxCount>& boxes_;
    std::string_view decimal_;
    std::string_view thousands_;
};

}  // namespace

ClickResult click(const std::array<std::string, kEntryCount>& entries, std::array<std::string, kBoxCount> boxes,
                  std::string_view decimal, std::string_view thousands)
{
    ClickResult result;
    try {
        Click(entries, boxes, decimal, thousands).run();
    } catch (const Stop& stop) {
        result.error = stop.error;
        result.message = stop.message;
    }
    result.boxes = boxes;
    return result;
}

}  // namespace ref
