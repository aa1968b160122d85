// Start-up, as the programs do it: the application object creates the main
// window, shows it, runs until it is closed, and carries the title, the icon
// and the text of the error box.

#include "program1/start_window.h"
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
    QVERIFY(Form1);
    QCOMPARE(vcl::Application->MainForm(), static_cast<vcl::TForm*>(Form1));
    QCOMPARE(vcl::Application->Title, std::string("Wiekola"));
    QVERIFY(vcl::Application->ExceptionText == &errorBoxText);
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
    // The programs' own start-up in place of the other window tests' one.
    vcl::TApplication application;
    program1::startWindow(application);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
