#pragma once
// The main window: entry fields for the pay and the service record, the result
// boxes, and the button that runs the calculation.

#include "calc/calculate.h"
#include "calc/separators.h"
#include "vcl/form.h"

#include <array>
#include <exception>
#include <optional>
#include <string>

using vcl::TButton;
using vcl::TEdit;
using vcl::TGroupBox;
using vcl::TLabel;
using vcl::TMemo;
using vcl::TObject;
using vcl::TPanel;

class TForm1 : public vcl::TForm, public calc::CalcWindow {
public:
    TLabel* odezwa = nullptr;
    TLabel* odezwa1 = nullptr;
    TLabel* opis_dochod_brutto = nullptr;
    TEdit* dochod_brutto = nullptr;
    TLabel* opis_podwyzka_brutto = nullptr;
    TEdit* podwyzka_brutto = nullptr;
    TLabel* opis_procenty_zdrowie = nullptr;
    TEdit* procenty_zdrowie = nullptr;
    TLabel* opis_lata_policja = nullptr;
    TEdit* lata_policja = nullptr;
    TLabel* opis1_lata_policja = nullptr;
    TEdit* miesiace_policja = nullptr;
    TLabel* opis2_lata_policja = nullptr;
    TLabel* opis_lata_at = nullptr;
    TEdit* lata_at = nullptr;
    TLabel* opis1_lata_at = nullptr;
    TEdit* miesiace_at = nullptr;
    TLabel* opis2_lata_at = nullptr;
    TLabel* opis_w_tym = nullptr;
    TLabel* opis_lotnik = nullptr;
    TEdit* lata_lotnik = nullptr;
    TLabel* opis1_lotnik = nullptr;
    TEdit* miesiace_lotnik = nullptr;
    TLabel* opis2_lotnik = nullptr;
    TLabel* opis_szkodliwe = nullptr;
    TEdit* lata_szkodliwe = nullptr;
    TLabel* opis1_szkodliwe = nullptr;
    TEdit* miesiace_szkodliwe = nullptr;
    TLabel* opis2_szkodliwe = nullptr;
    TLabel* opis_cywil = nullptr;
    TEdit* lata_cywil = nullptr;
    TLabel* opis1_cywil = nullptr;
    TEdit* miesiace_cywil = nullptr;
    TLabel* opis2_cywil = nullptr;
    TLabel* opis_szkola = nullptr;
    TEdit* lata_szkola = nullptr;
    TLabel* opis1_szkola = nullptr;
    TEdit* miesiace_szkola = nullptr;
    TLabel* opis2_szkola = nullptr;
    TPanel* odezwa_panel = nullptr;
    TGroupBox* wyniki = nullptr;
    TLabel* zastrzezenie = nullptr;
    TLabel* zastrzezenie1 = nullptr;
    TLabel* opis_podstawa = nullptr;
    TButton* obliczenia = nullptr;
    TMemo* podstawa = nullptr;
    TLabel* opis_wysluga = nullptr;
    TMemo* wysluga = nullptr;
    TLabel* opis_wiekola_brutto = nullptr;
    TMemo* wiekola_brutto = nullptr;
    TLabel* opis_kasa_chorych = nullptr;
    TMemo* kasa_chorych = nullptr;
    TLabel* opis_podatek_dochodowy = nullptr;
    TMemo* podatek_dochodowy = nullptr;
    TMemo* wiekola_netto = nullptr;
    TLabel* opis_wiekola = nullptr;
    TLabel* opis_gwiazdka_1 = nullptr;
    TLabel* opis_gwiazdka_2 = nullptr;
    TLabel* copyright = nullptr;
    TLabel* opis_gwiazdka = nullptr;
    TLabel* zastrzezenie2 = nullptr;

    // Reads the number format from the user's regional settings, now and
    // whenever they change.
    TForm1();
    // Reads it from `regionalSettings` instead: the window tests (tests/window,
    // tests/form) stand in for a user changing the settings.
    using SeparatorsSource = calc::Separators (*)();
    explicit TForm1(SeparatorsSource regionalSettings);

    void obliczeniaClick(TObject* Sender);

    // What the calculation reads and writes, by control name.
    std::string_view entryText(calc::EntryField field) const override;
    void setResultText(calc::ResultBox box, std::string_view text) override;
    std::string resultText(calc::ResultBox box) const;

    // What the last click did: empty before the first and after one stopped
    // by an error; and which boxes it wrote (the others show what they showed).
    std::optional<calc::ClickResult> lastClick() const { return lastClick_; }
    bool writtenByLastClick(calc::ResultBox box) const { return written_[static_cast<size_t>(box)]; }

private:
    SeparatorsSource regionalSettings_;
    calc::Separators separators_;  // the number format the click reads and writes
    std::optional<calc::ClickResult> lastClick_;
    std::array<bool, calc::kResultBoxCount> written_{};
    mutable std::string entryRead_;  // the entry text last read
};

// The text of the error box for an error escaping an event: a calculation's
// message after the full-stop rule; nothing for any other error.
std::string errorBoxText(const std::exception_ptr& error);

// The form definition: the window and its controls, in declaration order.
extern const vcl::FormDef kForm1;
extern const std::array<vcl::ControlRow<TForm1>, 61> kForm1Controls;

extern TForm1* Form1;
