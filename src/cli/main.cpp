#include "calc/calculate.h"
#include "regional/regional_settings.h"
#include <cstdio>
int main()
{
    calc::WindowTexts w;
    w.entry(calc::EntryField::dochod_brutto) = "4000";
    w.entry(calc::EntryField::lata_policja) = "20";
    calc::obliczeniaClick(w, calc::Separators(U',', U'\u00a0'));
    for (auto& r : w.results) std::puts(r.c_str());
}
