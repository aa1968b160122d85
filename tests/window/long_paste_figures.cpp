// Prints what a long paste into an entry field costs: the time of the paste,
// the processor time the window takes while the field has focus, the time of
// a click, and the memory before, after the pastes and after clearing.
//   long_paste_figures [characters] [pastes]   (QT_QPA_PLATFORM=offscreen)

#include "window_helpers.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>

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
    QEventLoop loop;
    QTimer::singleShot(static_cast<int>(seconds * 1000), &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    const double start = processorSeconds();
    loop.exec();
    return (processorSeconds() - start) / (static_cast<double>(wall.elapsed()) / 1000);
}

}  // namespace

int main(int argc, char** argv)
{
    const int characters = argc > 1 ? std::stoi(argv[1]) : 1'000'000;
    const int pastes = argc > 2 ? std::stoi(argv[2]) : 20;
    vcl::TApplication application;
    vcl::Application->ExceptionText = &errorBoxText;
    vcl::Application->Initialize();
    auto form = test::freshWindow();
    QLineEdit* field = test::edit(form->dochod_brutto);
    test::edit(form->lata_policja)->setText(QStringLiteral("20"));
    test::window(*form)->activateWindow();
    field->setFocus();
    std::printf("characters per paste: %d, pastes: %d\n", characters, pastes);
    std::printf("processor while an empty field has focus: %.0f%% of a core\n", 100 * busyShare(2.0));
    std::printf("memory at start: %.1f MB\n", residentMegabytes());

    auto* clipboard = QGuiApplication::clipboard();
    const auto pasteText = [&](const QString& text) {
        clipboard->setText(text);
        field->selectAll();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        return static_cast<double>(timer.elapsed());
    };
    double slowest = 0;
    for (int i = 0; i < pastes; ++i)
        slowest = std::max(slowest, pasteText(QString(characters, QLatin1Char('7'))));
    std::printf("slowest paste: %.0f ms; field holds %lld characters\n", slowest,
                static_cast<long long>(field->text().size()));
    std::printf("memory after the pastes: %.1f MB\n", residentMegabytes());
    std::printf("processor while the field has focus: %.0f%% of a core\n", 100 * busyShare(2.0));

    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    clipboard->clear();
    QCoreApplication::processEvents();
    std::printf("memory after clearing the field: %.1f MB (undo available: %s)\n", residentMegabytes(),
                field->isUndoAvailable() ? "yes" : "no");

    QPushButton* button = test::button(form->obliczenia);
    const std::pair<const char*, QString> clicks[] = {
        {"a number", QString(characters - 4, QLatin1Char('0')) + QStringLiteral("4000")},
        {"not a number", QString(characters, QLatin1Char('7'))},
    };
    for (const auto& [what, text] : clicks) {
        pasteText(text);
        QElapsedTimer timer;
        timer.start();
        const test::ErrorBox box = test::clickAnsweringBox(button);
        std::printf("click on %s: %lld ms (error box: %s)\n", what, static_cast<long long>(timer.elapsed()),
                    box.shown ? qPrintable(QString::number(box.text.size()) + " characters") : "none");
    }
    return 0;
}
