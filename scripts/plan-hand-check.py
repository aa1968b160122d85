#!/usr/bin/env python3
"""The leaving planner's key figures worked again, apart from the program.

Reads the same law data (prawo/*.txt, prawo/tablice/) and works, in exact
integers and fractions, the figures docs/kiedy-odejsc.md gives for its worked
officers (A, B, C and T1): the pension gross and net, the severance and the
leave's equivalent, a year's award, what one month more of service earns,
one year's return, one month's cut of the pension for earnings and one
month's weight of survival. With --tool PATH it also runs the tool (under
faketime, on each officer's day) and prints both figures side by side; the
exit status is 1 when any differs.

    scripts/plan-hand-check.py [--tool build/bin/wiekola-cli] [--jak-narzedzie]

It also works whole lifetimes of T1 (533 months to the table's end) for
three leaving months, with and without earnings. One reading differs from
the tool's: here the payer's advances count the annual award in the year's
income so far (art. 32 ust. 1 of the PIT act), the tool leaves it to the
return; --jak-narzedzie reckons as the tool does.

Nothing here is shared with the program: a rule read differently here is a
rule to look up in the act, not a figure to copy.
"""

import argparse
import json
import os
import re
import subprocess
import sys
from datetime import date
from fractions import Fraction as F
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


# ---- the law data -------------------------------------------------------

def read_law():
    law = {}
    for path in sorted((ROOT / "prawo").glob("*.txt")):
        for line in path.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            fields = [f.strip() for f in line.split("|")]
            name, day, value = fields[0], date.fromisoformat(fields[1]), fields[2]
            number, unit = re.fullmatch(r"([\d\s\u00a0,]+?)\s*(zł|%|miesięcy|lat|dni)", value).groups()
            number = number.replace(" ", "").replace("\u00a0", "")
            amount = F(number.replace(",", ".")) if unit in ("zł", "%") else int(number)
            law.setdefault(name, []).append((day, amount))
    return law


LAW = read_law()


def on(name, day):
    """The value of `name` in force on `day`."""
    found = None
    for start, value in LAW[name]:
        if start <= day:
            found = value
    if found is None:
        raise KeyError(f"{name} on {day}")
    return found


def read_table():
    path = next((ROOT / "prawo" / "tablice").glob("*.txt"))
    alive = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        m = re.fullmatch(r"(\d+) \| ([\d ]+)", line.strip())
        if m:
            alive[int(m.group(1))] = int(m.group(2).replace(" ", ""))
    return alive


TABLE = read_table()


# ---- rounding, as the acts and the tax ordinance round -------------------

def grosz(x):
    """To the grosz, half up (x >= 0)."""
    x = F(x) * 100
    return F(int(x + F(1, 2)), 100)


def zloty(x):
    """To the złoty (art. 63 of the tax ordinance: 50 groszy and more up)."""
    x = F(x)
    return F(int(x + F(1, 2))) if x >= 0 else -F(int(-x + F(1, 2)))


def pct(amount, percent):
    return grosz(F(amount) * percent / 100)


def money(x):
    """As the tool prints it: 1 234,56 (a minus for a negative)."""
    cents = int(F(x) * 100)
    sign = "-" if cents < 0 else ""
    whole, part = divmod(abs(cents), 100)
    return f"{sign}{whole:,}".replace(",", " ") + f",{part:02d}"


# ---- the rules ----------------------------------------------------------

def percent_old(service_months, day):
    """Art. 15 and 15a: 40 % for 15 years, 2.6 % for each further year (months
    as twelfths), at most 75 %; rounded to 0.01 before use."""
    p = F(40) + F(26, 10) * F(service_months - 180, 12)
    return min(F(75), grosz(p))


def percent_new(service_months):
    """Art. 18a and next: 60 % for 25 years, 3 % for each further year."""
    return min(F(75), grosz(F(60) + 3 * F(service_months - 300, 12)))


def long_service_share(begun, day):
    """Art. 120d: 5 % from 15 years (the 16th year), 1 % for each further begun
    year, at most 15 % (after 25 years). `begun`: months complete at the
    month's start."""
    if begun < on("dlugoletnia_od", day):
        return F(0)
    further = (begun - on("dlugoletnia_od", day)) // 12
    return min(on("dlugoletnia_najwiecej", day), on("dlugoletnia_pierwszy", day) + further * on("dlugoletnia_krok", day))


def allowance(begun, day):
    """Art. 120a: from the month after the service is reached."""
    if begun >= on("swiadczenie_motywacyjne_wyzsze_od", day):
        return on("swiadczenie_motywacyjne_wyzsze", day)
    if begun >= on("swiadczenie_motywacyjne_od", day):
        return on("swiadczenie_motywacyjne", day)
    return F(0)


def pension_payment(gross, day):
    """A pension month: 9 % health, an advance 12 % of the whole rounded to the
    złoty less the reducing amount, rounded to the złoty."""
    health = pct(gross, on("skladka_zdrowotna", day))
    advance = max(F(0), zloty(zloty(gross) * on("podatek_stawka", day) / 100 - on("kwota_zmniejszajaca", day)))
    return health, advance, gross - health - advance


def scale_tax(income, day):
    """The scale on a year's income (art. 27), before the reducing amount."""
    threshold = on("prog_podatkowy", day)
    low = on("podatek_stawka", day) / 100
    high = on("podatek_stawka_wyzsza", day) / 100
    return low * min(income, threshold) + high * max(F(0), income - threshold)


def pay_advance(gross, year_income_before, day):
    """A service month's advance (art. 32): the month's income less 250 zł of
    costs, to the złoty; the scale on the year's income so far, less the
    reducing amount; to the złoty."""
    income = zloty(gross - on("koszty_uzyskania", day))
    tax = scale_tax(year_income_before + income, day) - scale_tax(year_income_before, day)
    return income, zloty(tax - on("kwota_zmniejszajaca", day))


def serving_net(gross, year_income_before, day):
    income, advance = pay_advance(gross, year_income_before, day)
    return income, advance, gross - pct(gross, on("skladka_zdrowotna", day)) - advance


def severance(service_months, pay, day):
    """Art. 115: 3 months' pay, +20 % for each full year beyond 5, at most 6;
    more than 6 months of a year count as a full year."""
    years = service_months // 12 + (1 if service_months % 12 > on("odprawa_rok_pelny_powyzej", day) else 0)
    months = min(F(on("odprawa_najwiecej", day)),
                 on("odprawa_miesiecy", day) + max(0, years - on("odprawa_lat_bez_dodatku", day)) * on("odprawa_za_rok", day) / 100)
    return grosz(pay * months)


def leave_equivalent(days, pay, day):
    return grosz(pay * days / on("ekwiwalent_urlopu", day))


def award(pay_of_year, day):
    """Art. 110: a twelfth of the year's pay; 9 % health and an advance of 12 %
    (to the złoty) on it rounded to the złoty."""
    gross = grosz(F(pay_of_year) / 12)
    advance = zloty(zloty(gross) * on("podatek_stawka", day) / 100)
    return gross, gross - pct(gross, on("skladka_zdrowotna", day)) - advance, zloty(gross), advance


def twelfth_of_award_net(pay, day):
    a = grosz(F(pay) / 12)
    return a - pct(a, on("skladka_zdrowotna", day)) - pct(a, on("podatek_stawka", day))


def earnings_cut(pension, earnings, day):
    """Art. 41 (after TK P 9/06): above 70 % of the average wage by the excess,
    at most the maximum reduction; above 130 % by 25 % of the pension."""
    low, high = on("zarobki_prog_nizszy", day), on("zarobki_prog_wyzszy", day)
    quarter = pct(pension, on("zarobki_zmniejszenie_powyzej", day))
    if earnings > high:
        return quarter
    if earnings > low:
        return min(earnings - low, on("zarobki_zmniejszenie_najwiecej", day), quarter)
    return F(0)


def employment_net(gross, day):
    """A civilian month: 13.71 % social contributions, 9 % health of the rest,
    an advance 12 % of (the rest − 250 zł) to the złoty, no reducing amount
    (the pension takes it)."""
    social = pct(gross, on("skladki_spoleczne_pracownika", day))
    rest = gross - social
    health = pct(rest, on("skladka_zdrowotna", day))
    advance = zloty(zloty(rest - on("koszty_uzyskania", day)) * on("podatek_stawka", day) / 100)
    return social, health, advance, gross - social - health - advance


def raised(amount, times, day=date(2027, 1, 1)):
    for _ in range(times):
        amount += pct(amount, on("podwyzka_uposazen", day))
    return amount


# ---- survival and the discount (the planner's stated reading) ------------

def birthday(birth, age):
    return date(birth.year + age, birth.month, birth.day)


def age_on(birth, day):
    age = day.year - birth.year
    return age - 1 if day < birthday(birth, age) else age


def alive_fraction(birth, day):
    """Those alive on `day`: a straight line between the birthdays."""
    age = age_on(birth, day)
    start, end = birthday(birth, age), birthday(birth, age + 1)
    here, nxt = TABLE[age], TABLE[age + 1]
    return F(here) - F((day - start).days, (end - start).days) * (here - nxt)


SCALE = 10**9

# The award's income in the payer's advances during the year (the act's
# reading); --jak-narzedzie leaves it to the return, as the tool does.
AWARD_IN_ADVANCES = True


def half_up_div(a, b):
    return (2 * a + b) // (2 * b)


def survival_parts(birth, today, day):
    """The chance, in parts per 10^9, of being alive on `day` when alive today."""
    return int(F(alive_fraction(birth, day)) / alive_fraction(birth, today) * SCALE + F(1, 2))


def deflator_parts(k, inflation_percent):
    """Month k from the first: 1/(1 + inflation) a whole year, a straight line within."""
    start = SCALE
    end = half_up_div(start * 10000, 10000 + int(inflation_percent * 100))
    for year in range(1, k // 12 + 1):
        start = end
        end = half_up_div(start * 10000, 10000 + int(inflation_percent * 100))
    into = k % 12
    return start - half_up_div((start - end) * into, 12)


# ---- the officers -------------------------------------------------------

def officer_t1():
    """Entered 2002-03-01, born 1981-06-15, a man, 24 years 10 months on 4
    January 2027, 9 000 zł, basic pay 5 400 zł, 10 days of leave."""
    today, day = date(2027, 1, 4), date(2027, 2, 28)
    pay, basic = F(9000), F(5400)
    rows = []
    # The earliest month: 28.02.2027, 24 years 11 months.
    service = 24 * 12 + 11
    percent = percent_old(service, day)
    base = grosz(pay * 13 / 12)
    gross = pct(base, percent)
    health, advance, net = pension_payment(gross, day)
    rows += [("T1", "2027-02-28", "wysluga", percent, None), ("T1", "2027-02-28", "podstawa", base, None),
             ("T1", "2027-02-28", "emerytura_brutto", gross, None),
             ("T1", "2027-02-28", "emerytura_netto", net, None)]
    # February in service: the pay, 14 % of the basic pay (the 25th year), no allowance yet.
    feb_gross = pay + pct(basic, long_service_share(service - 1, day)) + allowance(service - 1, day)
    jan_income, _ = pay_advance(feb_gross, F(0), day)  # January taken as paid like February
    feb_income, feb_advance, feb_net = serving_net(feb_gross, jan_income, day)
    rows.append(("T1", "2027-02-28", "sluzba_netto", feb_net, None))
    sev = severance(service, pay, day)
    leave = leave_equivalent(10, pay, day)
    with_both = feb_gross + sev + leave
    w_income, w_advance, w_net = serving_net(with_both, jan_income, day)
    rows += [("T1", "2027-02-28", "odprawa", sev, None), ("T1", "2027-02-28", "ekwiwalent_za_urlop", leave, None),
             ("T1", "2027-02-28", "odejscie_netto", w_net - feb_net, None)]
    # The award for 2026, paid in March 2027.
    a_gross, a_net, a_income, a_advance = award(12 * pay, date(2027, 3, 31))
    rows.append(("T1", "2027-02-28", "nagrody_roczne_netto", a_net, "horyzont 1, okres 15 mies."))
    # Leaving 31.12.2028: the awards for 2026, 2027 (9 000 a month) and 2028 (9 270 after the raise).
    rows.append(("T1", "2028-12-31", "nagrody_roczne_netto",
                 a_net + award(12 * pay, date(2028, 3, 31))[1] + award(12 * raised(pay, 1), date(2029, 3, 31))[1],
                 None))
    # One month more: March in service against the pension.
    mar_gross = pay + pct(basic, long_service_share(service, day)) + allowance(service, day)
    _, _, mar_net = serving_net(mar_gross, jan_income + feb_income, day)
    extra = mar_net + twelfth_of_award_net(pay, day)
    rows.append(("T1", "2027-02-28", "miesiac_dluzej", extra - net, "bez zarobków"))
    # With 8 000 zł earned: art. 41 and the civilian net.
    cut = earnings_cut(gross, F(8000), date(2027, 3, 1))
    _, _, cut_net = pension_payment(gross - cut, day)
    _, _, _, work_net = employment_net(F(8000), day)
    rows.append(("T1", "2027-02-28", "art. 41: zmniejszenie (marzec 2027)", cut, "zarobki 8 000"))
    rows.append(("T1", "2027-02-28", "miesiac_dluzej", extra - cut_net - work_net, "zarobki 8 000"))
    # Over 15 months (to April 2028) the pension of March 2027 to April 2028 is
    # cut by the most each month: the earnings' excess stays above it.
    rows.append(("T1", "2027-02-28", "zmniejszenia_emerytury", 14 * cut, "horyzont 1, okres 15 mies., zarobki 8 000"))
    # March's pension for leaving a month later.
    gross_m = pct(base, percent_old(service + 1, day))
    rows.append(("T1", "2027-03-31", "emerytura_wzrost_netto", pension_payment(gross_m, day)[2] - net, None))

    # 2027 settled, leaving 28.02.2027, no earnings: January and February's
    # pay, the severance and the leave's equivalent, the award for 2026, the
    # pension March–December and the 13th (the minimum from 1 March 2027).
    minimum_2027 = pct(on("najnizsza_emerytura", date(2026, 3, 1)), on("waloryzacja", date(2027, 3, 1)))
    thirteenth = minimum_2027
    income = jan_income + w_income + a_income + 10 * gross + thirteenth
    pension_advance = pension_payment(gross, day)[1]
    # the 13th's advance: the month's advance on both less the pension's own
    both = zloty(zloty(gross + thirteenth) * on("podatek_stawka", day) / 100 - on("kwota_zmniejszajaca", day))
    advances = pay_advance(feb_gross, F(0), day)[1] + w_advance + a_advance \
        + 10 * pension_advance + (both - pension_advance)
    tax = zloty(scale_tax(zloty(income), date(2027, 12, 31)) - 12 * on("kwota_zmniejszajaca", date(2027, 12, 31)))
    rows.append(("T1", "2027-02-28", "rozliczenia_roczne", advances - tax, "horyzont 1, okres 15 mies., rok 2027"))

    # All of it over the 15 months to April 2028, leaving 28.02.2027: the
    # pensions of March 2027 to April 2028 (indexed 1 March 2028, as the
    # right was had before 1 March: 105,3 %), the 13th each April at the
    # minimum of 1 March of its year, beside the month's pension (its
    # advance the month's less the pension's own); no 14th above 2 900 zł
    # plus the 13th. With 8 000 zł earned (8 240 from January 2028) the
    # pension less art. 41's cut, and the earnings' net.
    for earned in (F(0), F(8000)):
        case = "horyzont 1, okres 15 mies., zarobki 8 000" if earned else "horyzont 1, okres 15 mies."
        pensions, earnings_net = F(0), F(0)
        g = gross
        for year, month in [(2027, m) for m in range(3, 13)] + [(2028, m) for m in range(1, 5)]:
            d = date(year, month, 1)
            if month == 3 and year == 2028:
                g = pct(g, on("waloryzacja", d))
            e = raised(earned, 1) if year == 2028 else earned
            c = earnings_cut(g, e, d) if earned else F(0)
            _, adv, n = pension_payment(g - c, d)
            pensions += n
            if e:
                earnings_net += employment_net(e, d)[3]
            if month == 4:
                extra = pct(on("najnizsza_emerytura", date(2026, 3, 1)), on("waloryzacja", date(2027, 3, 1)))
                if year == 2028:
                    extra = pct(extra, on("waloryzacja", d))
                both = zloty(zloty(g - c + extra) * on("podatek_stawka", d) / 100 - on("kwota_zmniejszajaca", d))
                pensions += extra - pct(extra, on("skladka_zdrowotna", d)) - (both - adv)
        rows.append(("T1", "2027-02-28", "emerytury_netto", pensions, case))
        if earned:
            rows.append(("T1", "2027-02-28", "zarobki_netto", earnings_net, case))
        else:
            rows.append(("T1", "2027-02-28", "razem_netto",
                         feb_net + (w_net - feb_net) + pensions + a_net + (advances - tax), case))

    # The lifetime value of the earliest month: every month from February
    # 2027 to the table's end (the 90th birthday, 15 June 2071), each amount
    # times its month's weight: February's pay with the severance and the
    # leave, the award for 2026, the pensions indexed each 1 March from 2028
    # with the 13th each April, with earnings until 65 the earnings' net and
    # the pension less art. 41's cut (a quarter of it once the earnings pass
    # 130 %), and each year's return the next April (top-up) or May (refund).
    birth = date(1981, 6, 15)
    end = birthday(birth, 90)
    months = []
    m = date(2027, 2, 1)
    while m < end:
        months.append(m)
        m = date(m.year + m.month // 12, m.month % 12 + 1, 1)
    index_of = {(d.year, d.month): k for k, d in enumerate(months)}
    work_end = birthday(birth, 65)  # earnings in the months begun before it

    def lifetime(earned, leaving):
        """Serve through months[leaving], then retire (and work when earning)."""
        flows = [F(0)] * len(months)
        returns = {}
        # Service: each month's pay (raised each January), the allowance and
        # the long-service benefit for the service complete at its start, the
        # advance on the year's income so far (January 2027 paid like February).
        p, b = pay, basic
        year_income, year_adv = jan_income, pay_advance(feb_gross, F(0), day)[1]
        year_award = F(0)
        received = pay  # the pay received in 2027: January's, today's
        awards = {2026: award(12 * pay, date(2027, 3, 31))}
        for k in range(leaving + 1):
            d = months[k]
            if d.month == 1 and k > 0:
                returns[d.year - 1] = (year_income + year_award, year_adv)
                year_income, year_adv, year_award = F(0), F(0), F(0)
                p, b = raised(p, 1), raised(b, 1)
            if d.month == 3 and (d.year - 1) in awards:
                a = awards[d.year - 1]
                flows[k] += a[1]
                # The payer's advances are on the year's income so far (art. 32
                # ust. 1 PIT), the award paid with March's pay being part of it;
                # the tool leaves it out of that sum and lets the return settle it.
                if AWARD_IN_ADVANCES:
                    year_income += a[2]
                else:
                    year_award += a[2]
                year_adv += a[3]
            s_months = service + k  # at the month's end
            g_pay = p + allowance(s_months - 1, d) + pct(b, long_service_share(s_months - 1, d))
            inc, adv, net_ = serving_net(g_pay, year_income, d)
            if k == leaving:
                extra = severance(s_months, p, d) + leave_equivalent(10, p, d)
                inc, adv, net_ = serving_net(g_pay + extra, year_income, d)
            flows[k] += net_
            year_income += inc
            year_adv += adv
            received += p if k > 0 or d.month != 1 else 0
            if d.month == 12:
                awards[d.year] = award(received, date(d.year + 1, 3, 31))
                received = F(0)
        year_income += year_award
        last = months[leaving]
        s_last = service + leaving
        g = pct(grosz(p * 13 / 12), percent_old(s_last, last))
        start = months[leaving + 1]
        thirteenth = minimum_2027
        for year in range(2028, start.year + 1):
            thirteenth = pct(thirteenth, on("waloryzacja", date(year, 3, 1)))
        e = raised(earned, sum(1 for d in months[:leaving + 1] if d.month == 1))
        for k in range(leaving + 1, len(months)):
            d = months[k]
            if d.month == 1:
                returns[d.year - 1] = (year_income, year_adv)
                year_income, year_adv = F(0), F(0)
                e = raised(e, 1)  # earnings rise as pay does, each January
            if d.month == 3 and (d.year - 1) in awards:
                a = awards[d.year - 1]  # paid after leaving: a year served to its 31 December
                flows[k] += a[1]
                year_income += a[2]
                year_adv += a[3]
            if d.month == 3:
                thirteenth = pct(thirteenth, on("waloryzacja", d)) if d.year > start.year else thirteenth
                if start < d:
                    g = pct(g, on("waloryzacja", d))
            working = e > 0 and d < work_end
            c = earnings_cut(g, e, d) if working else F(0)
            _, adv, n = pension_payment(g - c, d)
            flows[k] += n
            year_income += g - c
            year_adv += adv
            if working:
                social, _, work_adv, work_net = employment_net(e, d)
                flows[k] += work_net
                year_income += zloty(e - social - on("koszty_uzyskania", d))
                year_adv += work_adv
            if d.month == 4 and (d.year > start.year or start.month <= 3):
                both = zloty(zloty(g - c + thirteenth) * on("podatek_stawka", d) / 100 - on("kwota_zmniejszajaca", d))
                flows[k] += thirteenth - pct(thirteenth, on("skladka_zdrowotna", d)) - (both - adv)
                year_income += thirteenth
                year_adv += both - adv
                # (no 14th: the pension stays above 2 900 zł plus the 13th)
        for year, (income, adv) in returns.items():
            rules_day = date(year, 12, 31)
            result = adv - zloty(scale_tax(zloty(income), rules_day) - 12 * on("kwota_zmniejszajaca", rules_day))
            at = index_of.get((year + 1, 4 if result < 0 else 5))
            if at is not None:
                flows[at] += result
        value = sum(f * half_up_div(survival_parts(birth, today, d) * deflator_parts(k, F(25, 10)), SCALE)
                    for k, (f, d) in enumerate(zip(flows, months)))
        return sum(flows), grosz(F(value) / SCALE), flows

    global T1_LIFETIME
    T1_LIFETIME = lifetime
    for earned, case in ((F(0), "bez zarobków"), (F(8000), "zarobki 8 000")):
        for leaving, month in ((0, "2027-02-28"), (index_of[(2030, 1)], "2030-01-31"), (index_of[(2027, 12)], "2027-12-31")):
            total, value, _ = lifetime(earned, leaving)
            rows.append(("T1", month, "razem_netto", total, case))
            rows.append(("T1", month, "wartosc", value, case))

    # The recommended month with 8 000 zł: 31.01.2030, after three raises.
    day30 = date(2030, 1, 31)
    pay30 = raised(pay, 3)
    service30 = service + 35
    base30 = grosz(pay30 * 13 / 12)
    gross30 = pct(base30, percent_old(service30, day30))
    rows += [("T1", "2030-01-31", "uposazenie", pay30, "zarobki 8 000"),
             ("T1", "2030-01-31", "wysluga", percent_old(service30, day30), "zarobki 8 000"),
             ("T1", "2030-01-31", "podstawa", base30, "zarobki 8 000"),
             ("T1", "2030-01-31", "emerytura_brutto", gross30, "zarobki 8 000"),
             ("T1", "2030-01-31", "emerytura_netto", pension_payment(gross30, day30)[2], "zarobki 8 000")]

    # Survival: alive on 1 March 2031 (age 49) when alive on 4 January 2027
    # (age 45), and that month's weight (month 49 from February 2027) at 2,5 %.
    birth = date(1981, 6, 15)
    k = 49
    s = survival_parts(birth, today, date(2031, 3, 1))
    d = deflator_parts(k, F(25, 10))
    rows.append(("T1", "2031-03-01", "przeżycie (części na 10^9)", s, "tablica"))
    rows.append(("T1", "2031-03-01", "dyskonto 2,5% (części na 10^9)", d, "tablica"))
    rows.append(("T1", "2031-03-01", "waga miesiąca (części na 10^9)", half_up_div(s * d, SCALE), "tablica"))
    return rows


def officer_a():
    """Entered 1998-09-01 (art. 15), 28 years 3 months on 17 December 2026,
    9 000 zł, basic 5 000 zł, 10 days; leaving 31.03.2027."""
    day = date(2027, 3, 31)
    pay, basic = raised(F(9000), 1), raised(F(5000), 1)
    service = 28 * 12 + 6
    base = grosz(pay * 13 / 12)
    gross = pct(base, percent_old(service, day))
    sev, leave = severance(service, pay, day), leave_equivalent(10, pay, day)
    ls = pct(basic, long_service_share(service - 1, day))
    return [("A", "2027-03-31", "uposazenie", pay, None), ("A", "2027-03-31", "wysluga", percent_old(service, day), None),
            ("A", "2027-03-31", "podstawa", base, None),
            ("A", "2027-03-31", "swiadczenie_motywacyjne", allowance(service - 1, day), None),
            ("A", "2027-03-31", "swiadczenie_za_dlugoletnia_sluzbe", ls, None),
            ("A", "2027-03-31", "emerytura_brutto", gross, None),
            ("A", "2027-03-31", "emerytura_netto", pension_payment(gross, day)[2], None),
            ("A", "2027-03-31", "odprawa", sev, None), ("A", "2027-03-31", "ekwiwalent_za_urlop", leave, None)]


def officer_b():
    """Entered 2002-01-02 (art. 15a), 24 years 10 months, 7 000 zł; leaving 31.01.2027."""
    day = date(2027, 1, 31)
    pay = raised(F(7000), 1)
    service = 24 * 12 + 11
    base = grosz(pay * 13 / 12)
    gross = pct(base, percent_old(service, day))
    net = pension_payment(gross, day)[2]
    _, _, jan_net = serving_net(pay, F(0), day)
    a_gross, a_net, _, _ = award(12 * F(7000), date(2027, 3, 31))
    feb_gross = pay + allowance(service, day)
    _, _, feb_net = serving_net(feb_gross, zloty(pay - on("koszty_uzyskania", day)), day)
    return [("B", "2027-01-31", "wysluga", percent_old(service, day), None), ("B", "2027-01-31", "podstawa", base, None),
            ("B", "2027-01-31", "emerytura_brutto", gross, None), ("B", "2027-01-31", "emerytura_netto", net, None),
            ("B", "2027-01-31", "odprawa", severance(service, pay, day), None),
            ("B", "2027-01-31", "sluzba_netto", jan_net, None),
            ("B", "2027-01-31", "nagrody_roczne_netto", a_net, None),
            ("B", "2027-01-31", "miesiac_dluzej", feb_net + twelfth_of_award_net(pay, day) - net, None)]


def officer_c():
    """Entered 2013-03-01 (the new system), 13 years 9 months, 6 500 zł;
    the right at 25 years: 31.03.2038, after twelve raises."""
    day = date(2038, 3, 31)
    pay = raised(F(6500), 12)
    base = grosz(pay * 13 / 12)
    gross = pct(base, percent_new(300))
    return [("C", "2038-03-31", "uposazenie", pay, None), ("C", "2038-03-31", "podstawa", base, None),
            ("C", "2038-03-31", "emerytura_brutto", gross, None),
            ("C", "2038-03-31", "emerytura_netto", pension_payment(gross, day)[2], None),
            ("C", "2038-03-31", "odprawa", severance(300, pay, day), None)]


# ---- the tool -----------------------------------------------------------

RUNS = {
    ("T1", None): ("2027-01-04", ["--przepisy", "2026", "--przyjety", "2002-03-01", "--kiedy", "--zasadnicze", "5400",
                                  "--urlop", "10", "--urodzony", "1981-06-15", "--plec", "M"]),
    ("T1", "zarobki 8 000"): ("2027-01-04", ["--przepisy", "2026", "--przyjety", "2002-03-01", "--kiedy",
                                             "--zasadnicze", "5400", "--urlop", "10", "--urodzony", "1981-06-15",
                                             "--plec", "M", "--zarobki", "8000"]),
    ("T1", "horyzont 1, okres 15 mies."): ("2027-01-04", ["--przepisy", "2026", "--przyjety", "2002-03-01", "--kiedy",
                                                      "--zasadnicze", "5400", "--urlop", "10", "--horyzont", "1",
                                                      "--porownanie", "15"]),
    ("A", None): ("2026-12-17", ["--przepisy", "2026", "--przyjety", "1998-09-01", "--kiedy", "--horyzont", "3",
                                 "--zasadnicze", "5000", "--urlop", "10"]),
    ("B", None): ("2026-12-17", ["--przepisy", "2026", "--przyjety", "2002-01-02", "--kiedy", "--horyzont", "2",
                                 "--porownanie", "4"]),
    ("C", None): ("2026-12-17", ["--przepisy", "2026", "--przyjety", "2013-03-01", "--kiedy", "--horyzont", "240"]),
}
RUNS[("T1", "horyzont 1, okres 15 mies., zarobki 8 000")] = (
    "2027-01-04", RUNS[("T1", "horyzont 1, okres 15 mies.")][1] + ["--zarobki", "8000"])
RUNS[("T1", "bez zarobków")] = RUNS[("T1", None)]
RUNS[("T1", "horyzont 1, okres 15 mies., rok 2027")] = RUNS[("T1", "horyzont 1, okres 15 mies.")]
FIELDS = {"T1": ["dochod_brutto=9000", "lata_policja=24", "miesiace_policja=10"],
          "A": ["dochod_brutto=9000", "lata_policja=28", "miesiace_policja=3"],
          "B": ["dochod_brutto=7000", "lata_policja=24", "miesiace_policja=10"],
          "C": ["dochod_brutto=6500", "lata_policja=13", "miesiace_policja=9"]}


def tool_plan(tool, who, case, cache={}):
    key = RUNS.get((who, case)) or RUNS[(who, None)]
    today, args = key
    ident = (today, tuple(args))
    if ident not in cache:
        env = dict(os.environ, LC_ALL="pl_PL.UTF-8")
        out = subprocess.run(["faketime", f"{today} 12:00:00", tool, *args, *FIELDS[who], "--json"],
                             capture_output=True, text=True, env=env, check=True).stdout
        cache[ident] = json.loads(out)["kiedy_odejsc"]
    return cache[ident]


def tool_value(tool, who, month, field, case):
    if case == "tablica" or field.startswith("art. 41"):
        return None  # not in the tool's output: see tests/law/survival_test.cpp
    plan = tool_plan(tool, who, case)
    for m in plan["miesiace"]:
        if m["odejscie"] == month:
            return m.get(field)
    return None


def shown(value, field):
    if isinstance(value, int):
        return str(value)
    return money(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--tool", help="wiekola-cli to compare with (run under faketime)")
    parser.add_argument("--jak-narzedzie", action="store_true",
                        help="the annual award outside the advances' year-to-date income, as the tool reckons")
    args = parser.parse_args()
    global AWARD_IN_ADVANCES
    AWARD_IN_ADVANCES = not args.jak_narzedzie
    rows = officer_a() + officer_b() + officer_c() + officer_t1()
    differ = 0
    print("| Kto | Miesiąc | Wielkość | Przypadek | Ręcznie | Narzędzie |")
    print("|---|---|---|---|---|---|")
    for who, month, field, value, case in rows:
        hand = shown(value, field)
        tool = ""
        if args.tool:
            t = tool_value(args.tool, who, month, field, case)
            tool = "–" if t is None else t.replace("\u00a0", " ")
            if t is not None and tool != hand:
                differ += 1
                tool += " ≠"
        print(f"| {who} | {month} | {field} | {case or ''} | {hand} | {tool} |")
    if args.tool:
        print(f"\nróżnych: {differ}")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
