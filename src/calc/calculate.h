#pragma once
// The calculate command: what the window's button does, written once against
// the two window operations it needs, so the window and the command-line tool
// run the same reads, steps, writes and errors in the same order.

#include "fields.h"
#include "pension_rules.h"
#include "separators.h"

#include <array>
#include <string>
#include <string_view>

namespace calc {

inline constexpr std::string_view kUnderServiceBase = "PRACUJ SOBIE JESZCZE";
inline constexpr std::string_view kUnderServicePercent = "NIE MASZ 15-STU LAT SŁUŻBY";

class CalcWindow {
public:
    virtual ~CalcWindow() = default;
    // The whole current text of an entry field (UTF-8), valid until the next
    // call on this window: the click reads each text once, copying none.
    virtual std::string_view entryText(EntryField field) const = 0;
    // Replaces the whole text of a result box (UTF-8).
    virtual void setResultText(ResultBox box, std::string_view text) = 0;
};

// The window's texts without a window: every entry "0", every box empty.
class WindowTexts : public CalcWindow {
public:
    WindowTexts() { entries.fill("0"); }
    std::string_view entryText(EntryField field) const override { return entries[static_cast<size_t>(field)]; }
    void setResultText(ResultBox box, std::string_view text) override { results[static_cast<size_t>(box)] = text; }

    std::string& entry(EntryField field) { return entries[static_cast<size_t>(field)]; }
    const std::string& result(ResultBox box) const { return results[static_cast<size_t>(box)]; }

    std::array<std::string, kEntryFieldCount> entries;
    std::array<std::string, kResultBoxCount> results;
};

enum class ClickResult {
    UnderService,  // the two messages were written
    Calculated,    // all six boxes were written
};

// One click. Throws EConvertError, EOverflow or EInvalidOp at the first error;
// what was written before it stays. When `steps` is given it receives every
// intermediate computed (up to the error, if any).
ClickResult obliczeniaClick(CalcWindow& window, const Separators& separators, PensionSteps* steps = nullptr);

// The same click with the rules in the portable software arithmetic, whatever
// the machine: the click computed by the machine's own unit is held to it.
ClickResult portableClick(CalcWindow& window, const Separators& separators, PensionSteps* steps = nullptr);

// The same click with the rules in doubles where they decide each stored
// single (DoublePensionRules), as machines without the x87 unit compute it:
// held to the other two wherever the tests run.
ClickResult doubleClick(CalcWindow& window, const Separators& separators, PensionSteps* steps = nullptr);

}  // namespace calc
