// The time of one click in the desktop window, the button's handler with its
// reading of the fields and writing of the results, as the page's budget
// script measures a click in the page: the median and the spread of many.
//   wiekola-window-click [clicks]   (QT_QPA_PLATFORM=offscreen, LC_ALL=pl_PL.UTF-8)

#include "program1/program1.h"
#include "vcl/application.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const int clicks = argc > 1 ? std::stoi(argv[1]) : 2000;
    vcl::TApplication application;
    vcl::Application->ExceptionText = &errorBoxText;
    vcl::Application->Initialize();
    vcl::Application->CreateForm(Form1);
    Form1->Show();
    Form1->dochod_brutto->SetText("4000");
    Form1->lata_policja->SetText("20");
    std::vector<double> micros;
    for (int i = 0; i < clicks; ++i) {
        const auto start = std::chrono::steady_clock::now();
        Form1->obliczenia->Click();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[static_cast<size_t>(share * static_cast<double>(micros.size() - 1))];
    };
    std::printf("{\"median_us\": %.2f, \"p10_us\": %.2f, \"p90_us\": %.2f, \"result\": \"%s\"}\n", at(0.5), at(0.1),
                at(0.9), Form1->wiekola_netto->Text().c_str());
    return 0;
}
