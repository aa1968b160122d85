#include "program1.h"

#include "vcl/format_settings.h"

TForm1* Form1 = nullptr;

namespace {

// Screen readers (and UI tests) find a field by the label beside it; the two
// fields of a pair add their "lat" or "miesięcy".
QString entryAccessibleName(const calc::EntryFieldInfo& info)
{
    QString name = QString::fromUtf8(info.label.data(), static_cast<qsizetype>(info.label.size()));
    if (!info.unit.empty())
        name += QLatin1Char(' ') + QString::fromUtf8(info.unit.data(), static_cast<qsizetype>(info.unit.size()));
    return name;
}

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1(QWidget* owner) : vcl::TForm(owner)
{
    CreateComponents(*this, kForm1, kForm1Controls);
    for (const auto& info : calc::kEntryFields)
        FindComponent(fromView(info.name))->setAccessibleName(entryAccessibleName(info));
    for (const auto& info : calc::kResultBoxes)
        FindComponent(fromView(info.name))->setAccessibleName(fromView(info.label));
}

void TForm1::obliczeniaClick(TObject* /*Sender*/)
{
    calc::obliczeniaClick(*this, vcl::FormatSettings());
}

std::string TForm1::entryText(calc::EntryField field) const
{
    return FindComponent<TEdit>(fromView(calc::info(field).name))->text().toStdString();
}

void TForm1::setResultText(calc::ResultBox box, std::string_view text)
{
    FindComponent<TMemo>(fromView(calc::info(box).name))->setPlainText(fromView(text));
}
