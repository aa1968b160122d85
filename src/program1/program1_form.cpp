// The form definition of the main window: one row per control, in the order
// the form declares them. Places and sizes are at 96 pixels per inch.

#include "program1.h"

using namespace vcl;

namespace {

using F = TForm1;

constexpr TFontStyle kNormal{"MS Sans Serif", -11, false};
constexpr TFontStyle kBold{"MS Sans Serif", -11, true};
constexpr TFontStyle kResult{"MS Sans Serif", -13, true};
constexpr TFontStyle kLarge{"MS Sans Serif", -16, true};
constexpr TFontStyle kBanner{"Arial", -13, true};

// Controls placed straight on the window keep their centre in proportion;
// the banner and whatever sits inside a container keep their places.
constexpr Anchoring kCentre = Anchoring::Centre;
constexpr Anchoring kFixed = Anchoring::TopLeft;

}  // namespace

const FormDef kForm1{
    "Wiekola – autor: Zespół Wiekola, kontakt: wiekola@example.pl", 213, 103, 686, 561, clSilver, kNormal,
};

// clang-format off
const std::array<ControlRow<TForm1>, 61> kForm1Controls{{
    // member, {name, parent, {left, top, width, height}, text, font, font colour, colour, tab order, anchoring}[, click]
    {&F::odezwa,                 {"odezwa",                 "odezwa_panel", {74, 7, 541, 16},   "Jeżeli program jest dla Ciebie pomocny przekaż jakąkolwiek kwotę (nawet złotówkę)", kBanner, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::odezwa1,                {"odezwa1",                "odezwa_panel", {82, 23, 527, 16},  "na schronisko dla zwierząt w Gorzowie Wielkopolskim        www.schronisko.example.pl ", kBanner, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::opis_dochod_brutto,     {"opis_dochod_brutto",     "", {69, 58, 191, 13},   "Dochód brutto na dzień dzisiejszy",            kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::dochod_brutto,          {"dochod_brutto",          "", {70, 75, 172, 21},   "0",                                             kBold, clWindowText, clDefault, 0, kCentre}},
    {&F::opis_podwyzka_brutto,   {"opis_podwyzka_brutto",   "", {69, 100, 183, 13},  "Na jaką liczysz podwyżkę brutto",              kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::podwyzka_brutto,        {"podwyzka_brutto",        "", {70, 118, 172, 21},  "0",                                             kBold, clWindowText, clDefault, 1, kCentre}},
    {&F::opis_procenty_zdrowie,  {"opis_procenty_zdrowie",  "", {69, 144, 115, 13},  "Procenty za zdrowie",                          kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::procenty_zdrowie,       {"procenty_zdrowie",       "", {70, 161, 172, 21},  "0",                                             kBold, clWindowText, clDefault, 2, kCentre}},
    {&F::opis_lata_policja,      {"opis_lata_policja",      "", {69, 195, 127, 13},  "OGÓŁEM W SŁUŻBIE",                             kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::lata_policja,           {"lata_policja",           "", {70, 212, 49, 21},   "0",                                             kBold, clWindowText, clDefault, 3, kCentre}},
    {&F::opis1_lata_policja,     {"opis1_lata_policja",     "", {120, 220, 15, 13},  "lat",                                           kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::miesiace_policja,       {"miesiace_policja",       "", {150, 212, 49, 21},  "0",                                             kBold, clWindowText, clDefault, 4, kCentre}},
    {&F::opis2_lata_policja,     {"opis2_lata_policja",     "", {200, 220, 49, 13},  "miesięcy",                                      kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::opis_lata_at,           {"opis_lata_at",           "", {125, 248, 153, 13}, "służba jako nurek lub AT *",                    kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::lata_at,                {"lata_at",                "", {126, 264, 49, 21},  "0",                                             kBold, clBlue, clDefault, 5, kCentre}},
    {&F::opis1_lata_at,          {"opis1_lata_at",          "", {176, 272, 15, 13},  "lat",                                           kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::miesiace_at,            {"miesiace_at",            "", {206, 264, 49, 21},  "0",                                             kBold, clBlue, clDefault, 6, kCentre}},
    {&F::opis2_lata_at,          {"opis2_lata_at",          "", {256, 272, 49, 13},  "miesięcy",                                      kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::opis_w_tym,             {"opis_w_tym",             "", {69, 248, 33, 13},   "w tym",                                         kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::opis_lotnik,            {"opis_lotnik",            "", {125, 298, 177, 13}, "personel latający / pływający *",               kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::lata_lotnik,            {"lata_lotnik",            "", {126, 316, 49, 21},  "0",                                             kBold, clBlue, clDefault, 7, kCentre}},
    {&F::opis1_lotnik,           {"opis1_lotnik",           "", {176, 324, 15, 13},  "lat",                                           kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::miesiace_lotnik,        {"miesiace_lotnik",        "", {206, 316, 49, 21},  "0",                                             kBold, clBlue, clDefault, 8, kCentre}},
    {&F::opis2_lotnik,           {"opis2_lotnik",           "", {256, 324, 49, 13},  "miesięcy",                                      kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::opis_szkodliwe,         {"opis_szkodliwe",         "", {125, 349, 157, 13}, "w warunkach szkodliwych *",                     kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::lata_szkodliwe,         {"lata_szkodliwe",         "", {126, 367, 49, 21},  "0",                                             kBold, clBlue, clDefault, 9, kCentre}},
    {&F::opis1_szkodliwe,        {"opis1_szkodliwe",        "", {176, 375, 15, 13},  "lat",                                           kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::miesiace_szkodliwe,     {"miesiace_szkodliwe",     "", {206, 367, 49, 21},  "0",                                             kBold, clBlue, clDefault, 10, kCentre}},
    {&F::opis2_szkodliwe,        {"opis2_szkodliwe",        "", {256, 373, 49, 13},  "miesięcy",                                      kBold, clBlue, clDefault, kNoTab, kCentre}},
    {&F::opis_cywil,             {"opis_cywil",             "", {69, 401, 126, 13},  "Praca  \" W CYWILU \"",                         kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::lata_cywil,             {"lata_cywil",             "", {70, 418, 49, 21},   "0",                                             kBold, clWindowText, clDefault, 11, kCentre}},
    {&F::opis1_cywil,            {"opis1_cywil",            "", {120, 426, 15, 13},  "lat",                                           kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::miesiace_cywil,         {"miesiace_cywil",         "", {150, 418, 49, 21},  "0",                                             kBold, clWindowText, clDefault, 12, kCentre}},
    {&F::opis2_cywil,            {"opis2_cywil",            "", {200, 426, 49, 13},  "miesięcy",                                      kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::opis_szkola,            {"opis_szkola",            "", {69, 452, 260, 13},  "Szkoła / studia oraz nieskładkowe lata pracy",  kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::lata_szkola,            {"lata_szkola",            "", {70, 470, 49, 21},   "0",                                             kBold, clWindowText, clDefault, 13, kCentre}},
    {&F::opis1_szkola,           {"opis1_szkola",           "", {120, 478, 15, 13},  "lat",                                           kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::miesiace_szkola,        {"miesiace_szkola",        "", {150, 470, 49, 21},  "0",                                             kBold, clWindowText, clDefault, 14, kCentre}},
    {&F::opis2_szkola,           {"opis2_szkola",           "", {200, 478, 49, 13},  "miesięcy",                                      kBold, clWindowText, clDefault, kNoTab, kCentre}},
    {&F::odezwa_panel,           {"odezwa_panel",           "", {0, 0, 689, 49},     "",                                              kNormal, clWindowText, clActiveBorder, 15, kFixed}},
    {&F::wyniki,                 {"wyniki",                 "", {360, 103, 281, 423}, "",                                             kNormal, clWindowText, clInactiveBorder, 16, kCentre}},
    {&F::zastrzezenie,           {"zastrzezenie",           "wyniki", {16, 16, 249, 13},  "Nie ponoszę odpowiedzialnosci za błędne obliczenia", kNormal, clGreen, clDefault, kNoTab, kFixed}},
    {&F::zastrzezenie1,          {"zastrzezenie1",          "wyniki", {60, 32, 161, 13},  "Wersja 1.3  z dnia 26 maja 2008 r.",     kNormal, clGreen, clDefault, kNoTab, kFixed}},
    {&F::opis_podstawa,          {"opis_podstawa",          "wyniki", {35, 80, 211, 13},  "Podstawa (z 13-stką i ew. podwyżką)",    kBold, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::obliczenia,             {"obliczenia",             "", {376, 55, 249, 41},  "O B L I C Z E N I A",                           kLarge, clMaroon, clDefault, 17, kCentre}, &F::obliczeniaClick},
    {&F::podstawa,               {"podstawa",               "wyniki", {2, 95, 277, 26},   "",                                       kResult, clWindowText, clScrollBar, 0, kFixed}},
    {&F::opis_wysluga,           {"opis_wysluga",           "wyniki", {74, 130, 132, 13}, "Wysługa w procentach",                   kBold, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::wysluga,                {"wysluga",                "wyniki", {2, 145, 277, 26},  "",                                       kResult, clWindowText, clScrollBar, 1, kFixed}},
    {&F::opis_wiekola_brutto,    {"opis_wiekola_brutto",    "wyniki", {93, 180, 94, 13},  "Wiekola brutto",                         kBold, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::wiekola_brutto,         {"wiekola_brutto",         "wyniki", {2, 195, 277, 26},  "",                                       kResult, clWindowText, clScrollBar, 2, kFixed}},
    {&F::opis_kasa_chorych,      {"opis_kasa_chorych",      "wyniki", {101, 230, 78, 13}, "Kasa chorych",                           kBold, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::kasa_chorych,           {"kasa_chorych",           "wyniki", {2, 245, 277, 26},  "",                                       kResult, clWindowText, clScrollBar, 3, kFixed}},
    {&F::opis_podatek_dochodowy, {"opis_podatek_dochodowy", "wyniki", {82, 280, 116, 13}, "Podatek dochodowy",                      kBold, clWindowText, clDefault, kNoTab, kFixed}},
    {&F::podatek_dochodowy,      {"podatek_dochodowy",      "wyniki", {2, 295, 277, 26},  "",                                       kResult, clWindowText, clScrollBar, 4, kFixed}},
    {&F::wiekola_netto,          {"wiekola_netto",          "wyniki", {2, 355, 277, 26},  "",                                       kResult, clWindowText, clScrollBar, 5, kFixed}},
    {&F::opis_wiekola,           {"opis_wiekola",           "wyniki", {72, 340, 136, 13}, "WIEKOLA NA RĘKĘ",                        kBold, clRed, clDefault, kNoTab, kFixed}},
    {&F::opis_gwiazdka_1,        {"opis_gwiazdka_1",        "", {72, 504, 248, 13},  "jeżeli lata zwiększenia dotyczą tych samych okresów", kNormal, clBlue, clDefault, kNoTab, kCentre}},
    {&F::opis_gwiazdka_2,        {"opis_gwiazdka_2",        "", {79, 517, 235, 13},  "służby możesz je wpisać tylko raz w jednej pozycji",  kNormal, clBlue, clDefault, kNoTab, kCentre}},
    {&F::copyright,              {"copyright",              "wyniki", {73, 392, 134, 13}, "© Zespół Wiekola",                       kNormal, clGreen, clDefault, kNoTab, kFixed}},
    {&F::opis_gwiazdka,          {"opis_gwiazdka",          "", {64, 504, 8, 20},    "*",                                             kLarge, clBlue, clDefault, kNoTab, kCentre}},
    {&F::zastrzezenie2,          {"zastrzezenie2",          "wyniki", {86, 48, 109, 13},  "www.wiekola.example.pl",                 kNormal, clGreen, clDefault, kNoTab, kFixed}},
}};
// clang-format on
