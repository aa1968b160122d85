// The main window's behaviour, written once against the form layer and run
// on every back end: what a fresh window shows, where its controls are at 96
// pixels per inch, the tab order, the click with and without the error box,
// the resize rule and a change of the regional settings.

#include "driver.h"

#include "calc/fields.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <string_view>
#include <vector>

namespace {

using test::clickAnsweringBox;
using test::freshWindow;

std::vector<std::string> results(const TForm1& form)
{
    std::vector<std::string> texts;
    for (const auto& box : calc::kResultBoxes)
        texts.push_back(form.FindComponent<TMemo>(box.name)->Text());
    return texts;
}

void fill(TForm1& form, const std::vector<std::pair<std::string, std::string>>& entries)
{
    for (const auto& [name, text] : entries)
        form.FindComponent<TEdit>(name)->SetText(text);
}

using form_cases::kExample;

TEST(Form, FreshWindowShowsZerosAndEmptyBoxes)
{
    const auto form = freshWindow();
    EXPECT_EQ(form->Caption().rfind("Wiekola", 0), 0u);
    EXPECT_EQ(form->ClientWidth(), 686);
    EXPECT_EQ(form->ClientHeight(), 561);
    for (const auto& field : calc::kEntryFields)
        EXPECT_EQ(form->entryText(field.field), "0") << field.name;
    EXPECT_EQ(results(*form), std::vector<std::string>(6));
}

struct Place {
    const char* name;
    vcl::Bounds bounds;
};

TEST(Form, PlacesAndSizesAtTheDesignResolution)
{
    const auto form = freshWindow();
    for (const Place& p : {Place{"dochod_brutto", {70, 75, 172, 21}}, Place{"miesiace_szkodliwe", {206, 367, 49, 21}},
                           Place{"obliczenia", {376, 55, 249, 41}}, Place{"odezwa_panel", {0, 0, 689, 49}},
                           Place{"wyniki", {360, 103, 281, 423}}, Place{"wiekola_netto", {2, 355, 277, 26}},
                           Place{"podstawa", {2, 95, 277, 26}}})
        EXPECT_EQ(form->FindComponent(p.name)->BoundsRect(), p.bounds) << p.name;
    // A label keeps its place; its size is its text's.
    const vcl::Bounds label = form->opis_wiekola->BoundsRect();
    EXPECT_EQ(label.left, 72);
    EXPECT_EQ(label.top, 340);
}

TEST(Form, TextsAsTheFormGivesThem)
{
    const auto form = freshWindow();
    EXPECT_EQ(form->opis_cywil->Text(), "Praca  \" W CYWILU \"");
    EXPECT_EQ(form->opis_lata_policja->Text(), "OGÓŁEM W SŁUŻBIE");
    EXPECT_EQ(form->zastrzezenie1->Text(), "Wersja 1.3  z dnia 26 maja 2008 r.");
    EXPECT_EQ(form->opis_wiekola->Text(), "WIEKOLA NA RĘKĘ");
    EXPECT_EQ(form->obliczenia->Text(), "O B L I C Z E N I A");
}

TEST(Form, TabVisitsEntriesThenBoxesThenButton)
{
    const auto form = freshWindow();
    form->dochod_brutto->SetFocus();
    test::handleEvents();
    std::vector<std::string> visited;
    for (int i = 0; i < 23; ++i) {
        const vcl::TControl* focused = form->ActiveControl();
        visited.push_back(focused ? focused->Name() : "(none)");
        test::press(*form, test::Key::Tab);
    }
    std::vector<std::string> expected;
    for (const auto& f : calc::kEntryFields)
        expected.emplace_back(f.name);
    for (const auto& b : calc::kResultBoxes)
        expected.emplace_back(b.name);
    expected.emplace_back("obliczenia");
    expected.emplace_back("dochod_brutto");
    EXPECT_EQ(visited, expected);
}

TEST(Form, EnterInAFieldDoesNotPressTheButton)
{
    const auto form = freshWindow();
    form->lata_policja->SetText("20");
    form->lata_policja->SetFocus();
    test::press(*form, test::Key::Enter);
    test::handleEvents();
    EXPECT_EQ(form->podstawa->Text(), "");
}

TEST(Form, ClicksShowResultsOrTheErrorBox)
{
    for (const form_cases::Click& c : form_cases::clicks()) {
        SCOPED_TRACE(c.name);
        const auto form = freshWindow();
        for (const auto& box : calc::kResultBoxes)
            form->FindComponent<TMemo>(box.name)->SetText(form_cases::kEarlier);
        fill(*form, c.entries);
        const test::ErrorBox box = clickAnsweringBox(*form, form->obliczenia);
        EXPECT_EQ(box.shown, !c.message.empty());
        if (box.shown) {
            EXPECT_EQ(box.caption, "Wiekola");
            EXPECT_EQ(box.text, c.message);
            EXPECT_TRUE(box.stopIcon);
            EXPECT_TRUE(box.okButtonOnly);
            EXPECT_TRUE(box.windowDisabled);
        }
        EXPECT_EQ(results(*form), c.shown);
    }
}

// An entry field takes a pasted text as one line; a result box takes it as
// it is; neither changes, nor fails, when the clipboard holds no text.
TEST(Form, PastesAsOneLineAndNeverFailsOnAnEmptyClipboard)
{
    using test::Clipboard;
    const std::string pilcrow = "\u00b6";
    const auto form = freshWindow();
    for (const form_cases::Paste& p : form_cases::pastes()) {
        SCOPED_TRACE(p.name);
        vcl::TControl* control = form->FindComponent(p.control);
        control->SetText(p.before);
        test::pasteInto(*form, *control, p.holds, p.text);
        EXPECT_EQ(control->Text(), p.after);
    }
    // The click's message quotes the field as it shows.
    fill(*form, {{"dochod_brutto", "4000"}, {"lata_policja", ""}});
    test::pasteInto(*form, *form->lata_policja, Clipboard::Text, "20\r\n21\r\n");
    const test::ErrorBox box = clickAnsweringBox(*form, form->obliczenia);
    EXPECT_EQ(box.text, "'20" + pilcrow + "21' is not a valid floating point value.");
}

// A long text quoted in the message: the box wraps it within the screen.
TEST(Form, ALongMessageStaysWithinTheScreen)
{
    if (!test::placesItsWindows())
        GTEST_SKIP() << "the window manager places the box";
    const auto form = freshWindow();
    fill(*form, {{"dochod_brutto", std::string(3000, 'x')}, {"lata_policja", "20"}});
    const test::ErrorBox box = clickAnsweringBox(*form, form->obliczenia);
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text.rfind("'xxxxxxxxxx", 0), 0u) << box.text.substr(0, 40);
    EXPECT_TRUE(box.withinScreenWidth);
}

// The window takes its design place when it fits there, else the nearest
// place within the screen's work area (a window scaled to a high resolution
// may not fit beside its design place).
TEST(Form, WindowLiesWithinTheWorkArea)
{
    if (!test::placesItsWindows())
        GTEST_SKIP() << "the window manager places the window";
    const auto form = freshWindow();
    const vcl::Bounds frame = test::windowFrame(*form);
    const vcl::Bounds area = test::workArea(*form);
    const vcl::Bounds design{213, 103, frame.width, frame.height};
    EXPECT_EQ(frame, vcl::placeWithin(design, area));
    if (frame.width <= area.width && frame.height <= area.height) {
        EXPECT_GE(frame.left, area.left);
        EXPECT_LE(frame.left + frame.width, area.left + area.width);
        EXPECT_GE(frame.top, area.top);
        EXPECT_LE(frame.top + frame.height, area.top + area.height);
    }
}

TEST(Form, WindowIsUsableAfterTheBox)
{
    const auto form = freshWindow();
    fill(*form, {{"dochod_brutto", "12a"}, {"lata_policja", "20"}});
    form->obliczenia->SetFocus();
    test::handleEvents();
    ASSERT_TRUE(clickAnsweringBox(*form, form->obliczenia).shown);
    test::handleEvents();
    EXPECT_EQ(form->ActiveControl(), form->obliczenia);  // focus back where it was
    form->dochod_brutto->SetText("4000");
    EXPECT_FALSE(clickAnsweringBox(*form, form->obliczenia).shown);
    EXPECT_EQ(results(*form), kExample);
}

TEST(Form, ResizeKeepsCentresInProportion)
{
    const auto form = freshWindow();
    form->SetClientSize(786, 561);
    test::handleEvents();
    EXPECT_EQ(form->dochod_brutto->BoundsRect(), (vcl::Bounds{93, 75, 172, 21}));
    EXPECT_EQ(form->obliczenia->BoundsRect(), (vcl::Bounds{449, 55, 249, 41}));
    EXPECT_EQ(form->odezwa_panel->BoundsRect(), (vcl::Bounds{0, 0, 689, 49}));
    EXPECT_EQ(form->podstawa->BoundsRect(), (vcl::Bounds{2, 95, 277, 26}));
}

// Run with WIEKOLA_TEST_DPI=144 on a screen of 144 pixels per inch: the
// window font measures more than its 13 design pixels, and every place and
// size, the client area with them, follows that ratio.
TEST(Form, ScalesWithTheWindowFontAtAnotherResolution)
{
    const char* dpi = std::getenv("WIEKOLA_TEST_DPI");
    if (!dpi || std::string(dpi) == "96")
        GTEST_SKIP() << "needs a screen of another resolution";
    const auto form = freshWindow();
    const vcl::ScaleFactor scale = form->scaleFactor();
    ASSERT_GT(scale.measured * 96, scale.design * 120) << scale.measured << "/" << scale.design;
    EXPECT_EQ(form->ClientWidth(), scale.apply(686));
    EXPECT_EQ(form->ClientHeight(), scale.apply(561));
    EXPECT_EQ(form->dochod_brutto->BoundsRect(), scale.apply(vcl::Bounds{70, 75, 172, 21}));
    EXPECT_EQ(form->obliczenia->BoundsRect(), scale.apply(vcl::Bounds{376, 55, 249, 41}));
    EXPECT_EQ(form->wiekola_netto->BoundsRect(), scale.apply(vcl::Bounds{2, 355, 277, 26}));
    // The resize rule on the scaled design: 686 → 786 scaled alike.
    form->SetClientSize(scale.apply(786), scale.apply(561));
    test::handleEvents();
    const vcl::Bounds entry = scale.apply(vcl::Bounds{70, 75, 172, 21});
    EXPECT_EQ(form->dochod_brutto->BoundsRect().left,
              vcl::keepCentre(entry.left, entry.width, scale.apply(686), scale.apply(786)));
}

bool overlap(const vcl::Bounds& a, const vcl::Bounds& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
        && b.top < a.top + a.height;
}

// On a screen smaller than the window at its resolution (192 pixels per inch
// on 1280 × 1024 or 1366 × 768) the window is its design at a smaller scale:
// it fits the work area, no control lies over another, and a click at each
// control's centre reaches that control. Where the window fits, all of that
// holds at the resolution's own scale. WIEKOLA_TEST_SMALL_SCREEN=1 says the
// screen is that small, so that the run cannot pass on a larger one.
TEST(Form, FitsItsScreenWithEveryControlInReach)
{
    const auto form = freshWindow();
    const vcl::Bounds frame = test::windowFrame(*form);
    const vcl::Bounds area = test::workArea(*form);
    const vcl::ScaleFactor scale = form->scaleFactor();
    if (std::getenv("WIEKOLA_TEST_SMALL_SCREEN")) {
        const vcl::ScaleFactor resolution = form->peer().fontScale(kForm1.font);
        const int frameWidth = frame.width - form->ClientWidth();
        const int frameHeight = frame.height - form->ClientHeight();
        ASSERT_TRUE(resolution.apply(686) + frameWidth > area.width
                    || resolution.apply(561) + frameHeight > area.height)
            << "the window fits this screen at its resolution";
        EXPECT_LT(scale.measured * resolution.design, resolution.measured * scale.design)
            << scale.measured << "/" << scale.design << " against " << resolution.measured << "/" << resolution.design;
    }
    EXPECT_LE(frame.width, area.width);
    EXPECT_LE(frame.height, area.height);
    if (test::placesItsWindows()) {
        EXPECT_GE(frame.left, area.left);
        EXPECT_GE(frame.top, area.top);
        EXPECT_LE(frame.left + frame.width, area.left + area.width);
        EXPECT_LE(frame.top + frame.height, area.top + area.height);
    }
    EXPECT_EQ(form->ClientWidth(), scale.apply(686));
    EXPECT_EQ(form->ClientHeight(), scale.apply(561));
    EXPECT_EQ(form->obliczenia->BoundsRect(), scale.apply(vcl::Bounds{376, 55, 249, 41}));
    for (std::size_t i = 0; i < kForm1Controls.size(); ++i) {
        const vcl::ControlDef& a = kForm1Controls[i].def;
        for (std::size_t j = i + 1; j < kForm1Controls.size(); ++j) {
            const vcl::ControlDef& b = kForm1Controls[j].def;
            if (std::string_view(a.parent) == b.parent) {
                EXPECT_FALSE(
                    overlap(form->FindComponent(a.name)->BoundsRect(), form->FindComponent(b.name)->BoundsRect()))
                    << a.name << " and " << b.name;
            }
        }
        EXPECT_TRUE(test::centreReaches(*form, *form->FindComponent(a.name))) << a.name;
    }
}

calc::Separators english()
{
    return calc::Separators(U'.', U',');
}

TEST(Form, SeparatorsAreReadAgainWhenTheSettingsChange)
{
    const auto form = freshWindow();
    fill(*form, {{"dochod_brutto", "4000"}, {"lata_policja", "20"}});
    test::regionalSettings = english();
    clickAnsweringBox(*form, form->obliczenia);
    EXPECT_EQ(form->podstawa->Text(), kExample[0]);  // not read again yet
    test::announceRegionalSettingsChange(*form);
    clickAnsweringBox(*form, form->obliczenia);
    EXPECT_EQ(form->podstawa->Text(), "4,333.33");
    EXPECT_EQ(form->wiekola_netto->Text(), "1,878.97");
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    test::startApplication();
    const int status = RUN_ALL_TESTS();
    test::stopApplication();
    return status;
}
