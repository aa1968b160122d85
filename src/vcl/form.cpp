#include "form.h"

#include "format_settings.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cstring>

namespace vcl {

TForm::TForm(QWidget* owner) : QWidget(owner, Qt::Window)
{
    installFontSubstitutes();
}

QWidget* TForm::FindComponent(const QString& name) const
{
    return findChild<QWidget*>(name);
}

void TForm::applyForm(const FormDef& def)
{
    setWindowTitle(QString::fromUtf8(def.caption));
    setFont(def.font.toQFont());
    // The font is scaled to this screen's resolution first; if it then
    // measures differently, every place and size follows.
    scale_ = fontScale(font(), this);
    designClient_ = QSize(scale_.apply(def.clientWidth), scale_.apply(def.clientHeight));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, def.color.toQColor(QGuiApplication::palette()));
    setPalette(pal);
    setAutoFillBackground(true);
    resize(designClient_);
    move(def.left, def.top);
}

QWidget* TForm::parentOf(const ControlDef& def)
{
    if (def.parent[0] == '\0')
        return this;
    return FindComponent(QString::fromUtf8(def.parent));
}

void TForm::applyControl(QWidget* control, Kind kind, const ControlDef& def)
{
    control->setObjectName(QString::fromUtf8(def.name));
    control->setFont(def.font.toQFont());

    const QPalette system = QGuiApplication::palette();
    QPalette pal = control->palette();
    const QColor text = def.fontColor.toQColor(system);
    pal.setColor(QPalette::WindowText, text);
    pal.setColor(QPalette::Text, text);
    pal.setColor(QPalette::ButtonText, text);
    if (!def.color.isDefault()) {
        const QColor background = def.color.toQColor(system);
        // A text box paints its base; panels and groups fill their window colour.
        pal.setColor(kind == Kind::Memo ? QPalette::Base : QPalette::Window, background);
    }
    control->setPalette(pal);

    const Bounds b = scale_.apply(def.bounds);
    control->setGeometry(b.left, b.top, b.width, b.height);
    if (def.anchoring == Anchoring::Centre)
        centred_.push_back({control, b});
}

void TForm::finishComponents(const std::vector<Created>& created)
{
    std::vector<QWidget*> chain;
    chainTabOrder(created, this, chain);
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Depth first: the siblings by their tab order, each container's own
// controls right after it.
void TForm::chainTabOrder(const std::vector<Created>& created, const QWidget* parent,
                          std::vector<QWidget*>& chain) const
{
    std::vector<const Created*> siblings;
    for (const Created& c : created)
        if (c.control->parentWidget() == parent && c.def->tabOrder != kNoTab)
            siblings.push_back(&c);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const Created* a, const Created* b) { return a->def->tabOrder < b->def->tabOrder; });
    for (const Created* c : siblings) {
        if (c->control->focusPolicy() & Qt::TabFocus)
            chain.push_back(c->control);
        chainTabOrder(created, c->control, chain);
    }
}

void TForm::placeCentred()
{
    if (designClient_.isEmpty())
        return;
    for (const Centred& c : centred_) {
        const int left = keepCentre(c.design.left, c.design.width, designClient_.width(), width());
        const int top = keepCentre(c.design.top, c.design.height, designClient_.height(), height());
        c.control->move(left, top);
    }
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCentred();
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        ReadFormatSettings();
    QWidget::changeEvent(event);
}

}  // namespace vcl
