// The main window as built: texts, places, kinds, colours, fonts, focus.

#include "window_helpers.h"

#include <QAbstractScrollArea>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMimeData>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <utility>

using namespace test;

class FormTest : public QObject {
    Q_OBJECT

private slots:
    void freshWindowShowsZerosAndEmptyBoxes();
    void membersAreBoundToTheirRows();
    void placesAndSizes_data();
    void placesAndSizes();
    void labelsFitTheirText();
    void texts_data();
    void texts();
    void coloursAndFonts_data();
    void coloursAndFonts();
    void tabVisitsEntriesThenBoxesThenButton();
    void enterInAFieldDoesNotPressTheButton();
    void resultBoxesAreEditableWrappedWithoutScrollBars();
    void pastesAndDropsOfAnyClipboard_data();
    void pastesAndDropsOfAnyClipboard();
    void fieldsCarryTheirLabelsAsAccessibleNames();
    void resultTextIsDrawnCentred();
};

void FormTest::freshWindowShowsZerosAndEmptyBoxes()
{
    const auto form = freshWindow();
    QVERIFY(window(*form)->windowTitle().startsWith(QStringLiteral("Wiekola")));
    QCOMPARE(window(*form)->size(), QSize(686, 561));
    for (const auto& field : calc::kEntryFields)
        QCOMPARE(std::string(form->entryText(field.field)), std::string("0"));
    for (const auto& box : calc::kResultBoxes) {
        auto* box_ = form->FindComponent<TMemo>(box.name);
        QVERIFY(box_);
        QCOMPARE(memo(box_)->toPlainText(), QString());
    }
}

void FormTest::membersAreBoundToTheirRows()
{
    const auto form = freshWindow();
    std::map<vcl::Kind, int> kinds;
    for (const auto& row : kForm1Controls) {
        std::visit(
            [&](auto member) {
                const vcl::TControl* control = (*form).*member;
                QVERIFY2(control, row.def.name);
                QCOMPARE(control->Name(), std::string(row.def.name));
                QCOMPARE(vcl::qt::widget(*control)->objectName(), QString::fromUtf8(row.def.name));
            },
            row.field);
        ++kinds[vcl::kindOf<TForm1>(row.field)];
    }
    QCOMPARE(kinds[vcl::Kind::Label], 37);
    QCOMPARE(kinds[vcl::Kind::Edit], 15);
    QCOMPARE(kinds[vcl::Kind::Memo], 6);
    QCOMPARE(kinds[vcl::Kind::Panel], 1);
    QCOMPARE(kinds[vcl::Kind::GroupBox], 1);
    QCOMPARE(kinds[vcl::Kind::Button], 1);
}

void FormTest::placesAndSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("entry") << "dochod_brutto"
                           << "" << QRect(70, 75, 172, 21);
    QTest::newRow("short entry") << "miesiace_szkodliwe"
                                 << "" << QRect(206, 367, 49, 21);
    QTest::newRow("button") << "obliczenia"
                            << "" << QRect(376, 55, 249, 41);
    QTest::newRow("banner") << "odezwa_panel"
                            << "" << QRect(0, 0, 689, 49);
    QTest::newRow("group") << "wyniki"
                           << "" << QRect(360, 103, 281, 423);
    QTest::newRow("result box") << "wiekola_netto"
                                << "wyniki" << QRect(2, 355, 277, 26);
    QTest::newRow("first result box") << "podstawa"
                                      << "wyniki" << QRect(2, 95, 277, 26);
}

void FormTest::placesAndSizes()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const auto form = freshWindow();
    QWidget* control = named(*form, name);
    QVERIFY(control);
    QWidget* expectedParent = named(*form, parent);
    QCOMPARE(control->parentWidget(), expectedParent);
    QCOMPARE(control->geometry(), geometry);
}

// A label keeps its place; its size follows its text, so nothing is clipped.
void FormTest::labelsFitTheirText()
{
    const auto form = freshWindow();
    for (const auto& row : kForm1Controls) {
        auto* label = test::label(form->FindComponent<TLabel>(row.def.name));
        if (!label)
            continue;
        QCOMPARE(label->pos(), QPoint(row.def.bounds.left, row.def.bounds.top));
        const QSize needed = label->fontMetrics().size(0, label->text());
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(), row.def.name);
    }
}

void FormTest::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes and blanks") << "opis_cywil"
                                       << "Praca  \" W CYWILU \"";
    QTest::newRow("Polish capitals") << "opis_lata_policja"
                                     << "OGÓŁEM W SŁUŻBIE";
    QTest::newRow("version, two blanks") << "zastrzezenie1"
                                         << "Wersja 1.3  z dnia 26 maja 2008 r.";
    QTest::newRow("disclaimer as written") << "zastrzezenie"
                                           << "Nie ponoszę odpowiedzialnosci za błędne obliczenia";
    QTest::newRow("banner") << "odezwa"
                            << "Jeżeli program jest dla Ciebie pomocny przekaż jakąkolwiek kwotę (nawet złotówkę)";
    QTest::newRow("net label") << "opis_wiekola"
                               << "WIEKOLA NA RĘKĘ";
    QTest::newRow("button") << "obliczenia"
                            << "O B L I C Z E N I A";
    QTest::newRow("footnote") << "opis_gwiazdka_2"
                              << "służby możesz je wpisać tylko raz w jednej pozycji";
}

void FormTest::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    const auto form = freshWindow();
    QWidget* control = named(*form, name);
    if (auto* label = qobject_cast<QLabel*>(control))
        QCOMPARE(label->text(), text);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        QCOMPARE(button->text(), text);
    else
        QFAIL("not a label or a button");
}

void FormTest::coloursAndFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    const int text = QPalette::WindowText;
    const QColor windowText = QGuiApplication::palette().color(QPalette::WindowText);
    QTest::newRow("window") << "" << int(QPalette::Window) << QColor(192, 192, 192) << "MS Sans Serif" << 11 << false;
    QTest::newRow("label") << "opis_dochod_brutto" << text << windowText << "MS Sans Serif" << 11 << true;
    QTest::newRow("blue entry") << "lata_at" << int(QPalette::Text) << QColor(0, 0, 255) << "MS Sans Serif" << 11
                                << true;
    QTest::newRow("red label") << "opis_wiekola" << text << QColor(255, 0, 0) << "MS Sans Serif" << 11 << true;
    QTest::newRow("green label") << "zastrzezenie" << text << QColor(0, 128, 0) << "MS Sans Serif" << 11 << false;
    QTest::newRow("big asterisk") << "opis_gwiazdka" << text << QColor(0, 0, 255) << "MS Sans Serif" << 16 << true;
    QTest::newRow("button") << "obliczenia" << int(QPalette::ButtonText) << QColor(128, 0, 0) << "MS Sans Serif" << 16
                            << true;
    QTest::newRow("banner text") << "odezwa1" << text << windowText << "Arial" << 13 << true;
    QTest::newRow("result box") << "podstawa" << int(QPalette::Base)
                                << QGuiApplication::palette().color(QPalette::Button) << "MS Sans Serif" << 13 << true;
}

void FormTest::coloursAndFonts()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    const auto form = freshWindow();
    QWidget* control = named(*form, name);
    QVERIFY(control);
    QCOMPARE(control->palette().color(QPalette::ColorRole(role)), colour);
    QCOMPARE(control->font().family(), family);
    QCOMPARE(control->font().bold(), bold);
    // The missing family resolves to the installed face nearest in widths.
    const QFontInfo resolved(control->font());
    QCOMPARE(resolved.family(),
             family == QStringLiteral("Arial") ? QStringLiteral("Liberation Sans") : QStringLiteral("FreeSans"));
    QCOMPARE(resolved.pixelSize(), pixels * control->logicalDpiY() / 96);
}

void FormTest::tabVisitsEntriesThenBoxesThenButton()
{
    const auto form = freshWindow();
    QVERIFY(QTest::qWaitForWindowActive(window(*form)));
    edit(form->dochod_brutto)->setFocus();
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 22; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    QStringList expected;
    for (const auto& f : calc::kEntryFields)
        expected << QString::fromUtf8(f.name.data(), qsizetype(f.name.size()));
    for (const auto& b : calc::kResultBoxes)
        expected << QString::fromUtf8(b.name.data(), qsizetype(b.name.size()));
    expected << "obliczenia"
             << "dochod_brutto";
    QCOMPARE(visited, expected);
}

void FormTest::enterInAFieldDoesNotPressTheButton()
{
    const auto form = freshWindow();
    QVERIFY(!button(form->obliczenia)->isDefault());
    QVERIFY(!button(form->obliczenia)->autoDefault());
    QVERIFY(QTest::qWaitForWindowActive(window(*form)));
    edit(form->lata_policja)->setText("20");
    edit(form->lata_policja)->setFocus();
    QTest::keyClick(edit(form->lata_policja), Qt::Key_Return);
    QTest::keyClick(edit(form->lata_policja), Qt::Key_Enter);
    QCOMPARE(memo(form->podstawa)->toPlainText(), QString());
}

void FormTest::resultBoxesAreEditableWrappedWithoutScrollBars()
{
    const auto form = freshWindow();
    for (QPlainTextEdit* box : {memo(form->podstawa), memo(form->wiekola_netto)}) {
        QVERIFY(!box->isReadOnly());
        QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QVERIFY(box->tabChangesFocus());
    }
    QCOMPARE(edit(form->dochod_brutto)->maxLength(), std::numeric_limits<int>::max());
}

namespace {

enum class Road { CtrlV, ShiftInsert, ContextMenu, Drop };
enum class Offer { Text, NoFormats, Picture, Cleared };

QMimeData* offered(Offer offer)
{
    auto* data = new QMimeData;
    if (offer == Offer::Text)
        data->setText(QStringLiteral("20\n"));
    else if (offer == Offer::Picture)
        data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG\r\n", 6));
    return data;
}

}  // namespace

// Every road a text comes in by, with every kind of clipboard: an ownerless
// one offers data without a single format, which Qt's own text box
// insertion cannot take.
void FormTest::pastesAndDropsOfAnyClipboard_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("roadNumber");
    QTest::addColumn<int>("offerNumber");
    QTest::addColumn<QString>("expected");
    const std::pair<Road, const char*> roads[]{{Road::CtrlV, "Ctrl+V"},
                                               {Road::ShiftInsert, "Shift+Insert"},
                                               {Road::ContextMenu, "context menu"},
                                               {Road::Drop, "drop"}};
    const std::pair<Offer, const char*> offers[]{{Offer::Text, "text"},
                                                 {Offer::NoFormats, "no formats"},
                                                 {Offer::Picture, "picture"},
                                                 {Offer::Cleared, "cleared"}};
    for (const auto& [road, roadName] : roads) {
        for (const auto& [offer, offerName] : offers) {
            if (road == Road::Drop && offer == Offer::Cleared)
                continue;  // a drop always carries its data
            const bool text = offer == Offer::Text;
            QTest::addRow("box, %s, %s", roadName, offerName)
                << "podstawa" << static_cast<int>(road) << static_cast<int>(offer)
                << (text ? QStringLiteral("20\n") : QString());
            QTest::addRow("field, %s, %s", roadName, offerName)
                << "lata_policja" << static_cast<int>(road) << static_cast<int>(offer)
                << (text ? QStringLiteral("20") : QString());
        }
    }
}

void FormTest::pastesAndDropsOfAnyClipboard()
{
    QFETCH(QString, control);
    QFETCH(int, roadNumber);
    QFETCH(int, offerNumber);
    const auto road = static_cast<Road>(roadNumber);
    const auto offer = static_cast<Offer>(offerNumber);
    QFETCH(QString, expected);
    const auto form = freshWindow();
    QVERIFY(QTest::qWaitForWindowActive(window(*form)));
    QWidget* target = named(*form, control);
    form->FindComponent(control.toStdString())->SetText("");
    target->setFocus();
    if (offer == Offer::Cleared)
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setMimeData(offered(offer));
    switch (road) {
    case Road::CtrlV:
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        break;
    case Road::ShiftInsert:
        QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Road::ContextMenu: {
        QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(1, 1), target->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(target, &menuEvent);
        QMenu* menu = QApplication::activePopupWidget() ? qobject_cast<QMenu*>(QApplication::activePopupWidget())
                                                        : target->findChild<QMenu*>();
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Paste")))
                action->trigger();
        menu->close();
        break;
    }
    case Road::Drop: {
        // Sent even where the enter was refused, as a faulty source may.
        const std::unique_ptr<QMimeData> dragged(offered(offer));
        // A text box takes drops on its viewport.
        auto* area = qobject_cast<QAbstractScrollArea*>(target);
        QWidget* receiver = area ? area->viewport() : target;
        const QPoint at(2, receiver->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &enter);
        QDropEvent drop(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(receiver, &drop);
        break;
    }
    }
    QCOMPARE(QString::fromStdString(form->FindComponent(control.toStdString())->Text()), expected);
    // The box stays as editable as it was.
    QVERIFY(!target->property("readOnly").toBool());
}

void FormTest::fieldsCarryTheirLabelsAsAccessibleNames()
{
    const auto form = freshWindow();
    const auto name = [](const vcl::TControl* c) { return vcl::qt::widget(*c)->accessibleName(); };
    const auto text = [](const vcl::TControl* c) { return label(c)->text(); };
    QCOMPARE(name(form->dochod_brutto), text(form->opis_dochod_brutto));
    QCOMPARE(name(form->lata_cywil), text(form->opis_cywil) + " " + text(form->opis1_cywil));
    QCOMPARE(name(form->miesiace_at), text(form->opis_lata_at) + " " + text(form->opis2_lata_at));
    QCOMPARE(name(form->podstawa), text(form->opis_podstawa));
    QCOMPARE(name(form->wiekola_netto), text(form->opis_wiekola));
    // the button by its word, its caption as drawn
    QCOMPARE(name(form->obliczenia), QStringLiteral("Obliczenia"));
    QCOMPARE(QString::fromStdString(form->obliczenia->Text()), QStringLiteral("O B L I C Z E N I A"));
}

// The one thing only pixels show: the text edit really centres its line.
void FormTest::resultTextIsDrawnCentred()
{
    const auto form = freshWindow();
    memo(form->podstawa)->setPlainText("4 333,33");
    const QImage image = memo(form->podstawa)->viewport()->grab().toImage();
    const QRgb background = image.pixel(image.width() - 2, image.height() / 2);
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    QVERIFY(last > first);
    const int inkCentre = (first + last) / 2;
    QVERIFY2(std::abs(inkCentre - image.width() / 2) <= 3,
             qPrintable(QStringLiteral("ink %1..%2 in %3").arg(first).arg(last).arg(image.width())));
}

int main(int argc, char** argv)
{
    return runWithApplication<FormTest>(argc, argv);
}

#include "form_test.moc"
