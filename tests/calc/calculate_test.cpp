// The calculate command: the under-service messages, the order of reads and
// writes, and what stays in the window when a click stops at an error.
#include "calc/calculate.h"
#include "calc/errors.h"
#include "localized.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace calc;
using F = EntryField;
using B = ResultBox;

namespace {

// Logs every read and write, e.g. "r:lata_policja", "w:podstawa=...".
class RecordingWindow : public WindowTexts {
public:
    std::string_view entryText(EntryField field) const override
    {
        log.push_back("r:" + std::string(info(field).name));
        return WindowTexts::entryText(field);
    }
    void setResultText(ResultBox box, std::string_view text) override
    {
        log.push_back("w:" + std::string(info(box).name));
        WindowTexts::setResultText(box, text);
    }
    mutable std::vector<std::string> log;
};

const Separators kPolish = calc_test::kPolish.separators;
const std::array<std::string, kResultBoxCount> kEarlier{"p", "w", "gb", "kc", "pd", "wn"};

WindowTexts windowWith(std::initializer_list<std::pair<F, const char*>> entries)
{
    WindowTexts w;
    w.results = kEarlier;
    for (const auto& [field, text] : entries)
        w.entry(field) = text;
    return w;
}

TEST(Calculate, FreshWindowShowsTheUnderServiceMessagesOnly)
{
    WindowTexts w;
    obliczeniaClick(w, kPolish);
    EXPECT_EQ(w.result(B::podstawa), "PRACUJ SOBIE JESZCZE");
    EXPECT_EQ(w.result(B::wysluga), "NIE MASZ 15-STU LAT SŁUŻBY");
    for (auto box : {B::wiekola_brutto, B::kasa_chorych, B::podatek_dochodowy, B::wiekola_netto})
        EXPECT_EQ(w.result(box), "");
}

TEST(Calculate, OnlyTheYearsFieldDecidesTheQualifyingService)
{
    struct Case {
        const char* years;
        const char* months;
        bool calculates;
    };
    const Case cases[] = {
        {"14", "12", false},        // months are not consulted
        {"14,9999999", "0", true},  // stored as 15
        {"14,9999", "0", false},   {"15", "0", true}, {"-20", "0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.years);
        WindowTexts w = windowWith({{F::lata_policja, c.years}, {F::miesiace_policja, c.months}});
        obliczeniaClick(w, kPolish);
        EXPECT_EQ(w.result(B::podstawa) != "PRACUJ SOBIE JESZCZE", c.calculates);
        EXPECT_EQ(w.result(B::wiekola_netto) != "wn", c.calculates);
    }
}

TEST(Calculate, ReadsAndWritesInTheFixedOrder)
{
    RecordingWindow w;
    w.entry(F::lata_policja) = "20";
    obliczeniaClick(w, kPolish);
    const std::vector<std::string> expected{
        "r:lata_policja",      "r:dochod_brutto",    "r:podwyzka_brutto", "w:podstawa",
        "r:lata_policja",      "r:miesiace_policja", "r:lata_at",         "r:miesiace_at",
        "r:lata_lotnik",       "r:miesiace_lotnik",  "r:lata_szkodliwe",  "r:miesiace_szkodliwe",
        "r:lata_cywil",        "r:miesiace_cywil",   "r:lata_szkola",     "r:miesiace_szkola",
        "r:procenty_zdrowie",  "w:wysluga",          "w:wiekola_brutto",  "w:kasa_chorych",
        "w:podatek_dochodowy", "w:wiekola_netto",
    };
    EXPECT_EQ(w.log, expected);

    RecordingWindow under;
    under.entry(F::lata_policja) = "10";
    obliczeniaClick(under, kPolish);
    EXPECT_EQ(under.log, (std::vector<std::string>{"r:lata_policja", "w:podstawa", "w:wysluga"}));
}

TEST(Calculate, UnderServiceAfterAFullCalculationReplacesOnlyTheFirstTwoBoxes)
{
    WindowTexts w = windowWith({{F::dochod_brutto, "4000"}, {F::lata_policja, "20"}});
    obliczeniaClick(w, kPolish);
    const auto full = w.results;
    w.entry(F::lata_policja) = "10";
    obliczeniaClick(w, kPolish);
    EXPECT_EQ(w.result(B::podstawa), "PRACUJ SOBIE JESZCZE");
    EXPECT_EQ(w.result(B::wysluga), "NIE MASZ 15-STU LAT SŁUŻBY");
    for (size_t i = 2; i < kResultBoxCount; ++i)
        EXPECT_EQ(w.results[i], full[i]);
}

// A click that stops at an error: which error, and which boxes it changed.
struct ErrorCase {
    const char* description;
    std::initializer_list<std::pair<F, const char*>> entries;
    std::string message;
    bool baseWritten;  // podstawa holds the new base; everything else as before
};

const ErrorCase kErrorCases[] = {
    {"letter in a later field",
     {{F::lata_policja, "20"}, {F::miesiace_at, "x"}},
     "'x' is not a valid floating point value",
     true},
    {"invalid years field", {{F::lata_policja, "abc"}}, "'abc' is not a valid floating point value", false},
    {"empty health field",
     {{F::lata_policja, "20"}, {F::procenty_zdrowie, ""}},
     "'' is not a valid floating point value",
     true},
    {"pay beyond the single range",
     {{F::lata_policja, "20"}, {F::dochod_brutto, "1E39"}},
     "Floating point overflow",
     false},
    {"years beyond the single range", {{F::lata_policja, "1E39"}}, "Floating point overflow", false},
    // The overflow in the diver step comes before the bad crew field is read.
    {"overflowing intermediate",
     {{F::lata_policja, "20"}, {F::lata_at, "3E38"}, {F::lata_lotnik, "x"}},
     "Floating point overflow",
     true},
    {"tax beyond 64 bits",
     {{F::lata_policja, "20"}, {F::dochod_brutto, "2E20"}},
     "Invalid floating point operation",
     true},
};

TEST(Calculate, AnErrorStopsTheClickAndKeepsWhatWasWritten)
{
    for (const auto& c : kErrorCases) {
        SCOPED_TRACE(c.description);
        WindowTexts w = windowWith(c.entries);
        WindowTexts reference = windowWith(c.entries);
        try {
            obliczeniaClick(w, kPolish);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(w.result(B::podstawa) != "p", c.baseWritten);
        if (c.baseWritten) {
            // The base is the one a click with the same pay shows.
            WindowTexts payOnly = windowWith({{F::lata_policja, "20"}});
            payOnly.entry(F::dochod_brutto) = w.entry(F::dochod_brutto);
            try {
                obliczeniaClick(payOnly, kPolish);
            } catch (const Exception&) {
                // it may stop at the same error, after writing the base
            }
            EXPECT_EQ(w.result(B::podstawa), payOnly.result(B::podstawa));
        }
        for (size_t i = 1; i < kResultBoxCount; ++i)
            EXPECT_EQ(w.results[i], kEarlier[i]) << kResultBoxes[i].name;
    }
}

TEST(Calculate, StepsAreReportedUpToTheError)
{
    WindowTexts w = windowWith({{F::dochod_brutto, "4000"}, {F::lata_policja, "20"}, {F::lata_cywil, "x"}});
    PensionSteps steps;
    EXPECT_THROW(obliczeniaClick(w, kPolish, &steps), EConvertError);
    EXPECT_FLOAT_EQ(steps.base, 4333.3335f);
    EXPECT_EQ(steps.policeMonths, 60.0f);
    EXPECT_EQ(steps.gross, 0.0f);
}

}  // namespace
