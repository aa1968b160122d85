// The page's window: the same application and form as the desktop program,
// built into the page. The browser runs the events once main has returned.

#include "formats/output.h"
#include "page_streams.h"
#include "program1/program1.h"
#include "program1/start_window.h"
#include "vcl/application.h"

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

int main()
{
    static vcl::TApplication application;  // as long as the page is open
    try {
        program1::startWindow(application);
        application.Run();
    } catch (...) {
        application.ShowException(std::current_exception());
    }
    return 0;
}

// The window's entry fields as the form holds them, for the page's requests:
// {"dochod_brutto": "4000", ...}. The caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkWindowFields()
{
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const auto& info : calc::kEntryFields)
        fields[std::string(info.name)] = std::string(Form1->entryText(info.field));
    return page::handedToPage(formats::jsonLine(fields));
}

namespace {

// The boxes in one sentence, each after its label in the window.
std::string boxesSaid(bool (*shown)(calc::ResultBox))
{
    std::string said;
    for (const auto& info : calc::kResultBoxes) {
        if (!shown(info.box))
            continue;
        said += (said.empty() ? "" : "; ") + std::string(info.label) + ": " + Form1->resultText(info.box);
    }
    return said;
}

std::string boxLabels(bool (*shown)(calc::ResultBox))
{
    std::string labels;
    for (const auto& info : calc::kResultBoxes)
        if (shown(info.box))
            labels += (labels.empty() ? "„" : ", „") + std::string(info.label) + "”";
    return labels;
}

}  // namespace

// What the window's last click showed, for the page to say beside the window:
// {"ogloszenie": the boxes it wrote in one sentence, for a screen reader
// ("" before the first click and after an error, which the error box says),
// "uwaga": a note when boxes it did not write still show an earlier
// officer's figures (under 15 years the window writes only its two
// messages), "pokazuje": whether any box shows a figure or message, which
// a change of the fields leaves from before}. The caller frees the text.
extern "C" EMSCRIPTEN_KEEPALIVE char* wkWindowResults()
{
    const auto written = [](calc::ResultBox box) { return Form1->writtenByLastClick(box); };
    const auto earlier = [](calc::ResultBox box) {
        return !Form1->writtenByLastClick(box) && !Form1->resultText(box).empty();
    };
    bool shows = false;
    for (const auto& info : calc::kResultBoxes)
        shows = shows || !Form1->resultText(info.box).empty();
    nlohmann::ordered_json said{{"ogloszenie", ""}, {"uwaga", ""}, {"pokazuje", shows}};
    if (Form1->lastClick()) {
        said["ogloszenie"] = "Obliczenie według zasad z 2008 r.: " + boxesSaid(written) + ".";
        const std::string stale = boxLabels(earlier);
        if (*Form1->lastClick() == calc::ClickResult::UnderService && !stale.empty())
            said["uwaga"] = "Poniżej 15 lat służby okno nie liczy kwot: " + stale
                + " pokazują jeszcze poprzednie obliczenie, nie te dane.";
    }
    return page::handedToPage(formats::jsonLine(said));
}
