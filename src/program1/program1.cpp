#include "program1.h"

#include "calc/errors.h"
#include "regional/regional_settings.h"

#include <string>

TForm1* Form1 = nullptr;

namespace {

// Screen readers (and UI tests) find a field by the label beside it; the two
// fields of a pair add their "lat" or "miesięcy".
std::string entryAccessibleName(const calc::EntryFieldInfo& info)
{
    std::string name(info.label);
    if (!info.unit.empty())
        name.append(" ").append(info.unit);
    return name;
}

}  // namespace

TForm1::TForm1() : TForm1(&regional::systemSeparators) {}

TForm1::TForm1(SeparatorsSource regionalSettings) : regionalSettings_(regionalSettings), separators_(regionalSettings())
{
    OnRegionalSettingsChange = [this](TObject* /*Sender*/) { separators_ = regionalSettings_(); };
    CreateComponents(*this, kForm1, kForm1Controls);
    for (const auto& info : calc::kEntryFields)
        FindComponent(info.name)->SetAccessibleName(entryAccessibleName(info));
    for (const auto& info : calc::kResultBoxes)
        FindComponent(info.name)->SetAccessibleName(std::string(info.label));
    // The button's caption is spelt out letter by letter ("O B L I C Z E N I A"),
    // which a screen reader reads as letters: it is named by the word.
    obliczenia->SetAccessibleName("Obliczenia");
}

void TForm1::obliczeniaClick(TObject* /*Sender*/)
{
    lastClick_.reset();
    written_.fill(false);
    lastClick_ = calc::obliczeniaClick(*this, separators_);
}

std::string_view TForm1::entryText(calc::EntryField field) const
{
    entryRead_ = FindComponent<TEdit>(calc::info(field).name)->Text();
    return entryRead_;
}

void TForm1::setResultText(calc::ResultBox box, std::string_view text)
{
    FindComponent<TMemo>(calc::info(box).name)->SetText(text);
    written_[static_cast<size_t>(box)] = true;
}

std::string TForm1::resultText(calc::ResultBox box) const
{
    return FindComponent<TMemo>(calc::info(box).name)->Text();
}

std::string errorBoxText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const calc::Exception& e) {
        return calc::errorDisplayText(e.Message());
    } catch (...) {
        return std::string();  // not one of ours: shown as an error without a message
    }
}
