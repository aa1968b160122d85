// Start-up: the application object creates the main window, shows it, runs
// until it is closed, and carries the title and the icon.

#include "window_helpers.h"

#include <QTimer>

using namespace test;

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void runsUntilTheMainWindowCloses();
};

void ApplicationTest::runsUntilTheMainWindowCloses()
{
    vcl::Application->CreateForm(Form1);
    QVERIFY(Form1);
    QCOMPARE(vcl::Application->MainForm(), static_cast<vcl::TForm*>(Form1));
    QCOMPARE(vcl::Application->Title, std::string("Wiekola"));
    QVERIFY(!window(*Form1)->windowIcon().isNull());
    for (int size : {32, 64, 96})
        QVERIFY(window(*Form1)->windowIcon().availableSizes().contains(QSize(size, size)));

    bool shown = false;
    QTimer::singleShot(0, [&] {
        shown = Form1->Visible();
        Form1->Close();
    });
    vcl::Application->Run();  // returns once the window is closed
    QVERIFY(shown);
    QVERIFY(!Form1->Visible());
}

int main(int argc, char** argv)
{
    return runWithApplication<ApplicationTest>(argc, argv);
}

#include "application_test.moc"
