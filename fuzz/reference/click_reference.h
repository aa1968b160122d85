#pragma once
// A slow reference of one click of the calculate button: the reads, the
// pension steps and the writes in their fixed order, on exact arithmetic
// rounded after every operation, stopping at the first error.

#include <array>
#include <string>
#include <string_view>

namespace ref {

// In window (tab) order.
enum Entry {
    dochod_brutto,
    podwyzka_brutto,
    procenty_zdrowie,
    lata_policja,
    miesiace_policja,
    lata_at,
    miesiace_at,
    lata_lotnik,
    miesiace_lotnik,
    lata_szkodliwe,
    miesiace_szkodliwe,
    lata_cywil,
    miesiace_cywil,
    lata_szkola,
    miesiace_szkola,
    kEntryCount
};
enum Box { podstawa, wysluga, wiekola_brutto, kasa_chorych, podatek_dochodowy, wiekola_netto, kBoxCount };

enum class Error { none, convert, overflow, invalidOp };

struct ClickResult {
    std::array<std::string, kBoxCount> boxes;  // the boxes after the click
    Error error = Error::none;
    std::string message;  // the error's message, empty when none
};

// `boxes` holds the result boxes before the click.
ClickResult click(const std::array<std::string, kEntryCount>& entries, std::array<std::string, kBoxCount> boxes,
                  std::string_view decimal, std::string_view thousands);

}  // namespace ref
