// Prints what a long paste into an entry field costs: the time of the paste,
// the processor time the window takes while the field has focus, the time of
// a click, and the memory before, after the pastes and after clearing.
//   long_paste_figures [characters] [pastes]   (QT_QPA_PLATFORM=offscreen)

#include "window_helpers.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

double residentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

double processorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs the event loop for `seconds` and returns the share of a core it used.
double busyShare(double seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double start = processorSeconds();
    while (static_cast<double>(wall.elapsed()) < seconds * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return (processorSeconds() - start) / (static_cast<double>(wall.elapsed()) / 1000);
}

}  // namespace

int main(int argc, char** argv)
{
    const int characters = argc > 1 ? std::stoi(argv[1]) : 1'000'000;
    const int pastes = argc > 2 ? std::stoi(argv[2]) : 20;
    vcl::TApplication application;
    vcl::Application->Initialize();
    auto form = test::freshWindow();
    auto* field = form->FindComponent<TEdit>(QStringLiteral("dochod_brutto"));
    form->FindComponent<TEdit>(QStringLiteral("lata_policja"))->setText(QStringLiteral("20"));
    form->activateWindow();
    field->setFocus();
    busyShare(0.3);
    std::printf("characters per paste: %d, pastes: %d\n", characters, pastes);
    std::printf("memory at start: %.1f MB\n", residentMegabytes());

    QGuiApplication::clipboard()->setText(QString(characters, QLatin1Char('7')));
    QElapsedTimer timer;
    double slowest = 0;
    for (int i = 0; i < pastes; ++i) {
        field->selectAll();
        timer.start();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        slowest = std::max(slowest, static_cast<double>(timer.elapsed()));
    }
    std::printf("slowest paste: %.0f ms; field holds %lld characters\n", slowest,
                static_cast<long long>(field->text().size()));
    std::printf("memory after the pastes: %.1f MB\n", residentMegabytes());
    std::printf("processor while the field has focus: %.0f%% of a core\n", 100 * busyShare(2.0));

    timer.start();
    const test::ErrorBox box = test::clickAnsweringBox(form->FindComponent<TButton>(QStringLiteral("obliczenia")));
    std::printf("click: %lld ms (error box %s, %lld characters)\n", static_cast<long long>(timer.elapsed()),
                box.shown ? "shown" : "not shown", static_cast<long long>(box.text.size()));

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QCoreApplication::processEvents();
    std::printf("memory after clearing the field: %.1f MB (undo available: %s)\n", residentMegabytes(),
                field->isUndoAvailable() ? "yes" : "no");
    return 0;
}
