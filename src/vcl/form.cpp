#include "form.h"

#include <algorithm>
#include <optional>

namespace vcl {

TForm::TForm() : peer_(createFormPeer(*this)) {}

TForm::~TForm()
{
    // Children go before their containers.
    while (!controls_.empty())
        controls_.pop_back();
}

TControl* TForm::FindComponent(std::string_view name) const
{
    for (const auto& control : controls_)
        if (control->Name() == name)
            return control.get();
    return nullptr;
}

TControl* TForm::ActiveControl() const
{
    for (const auto& control : controls_)
        if (control->Focused())
            return control.get();
    return nullptr;
}

void TForm::applyForm(const FormDef& def)
{
    def_ = &def;
    clientWidth_ = def.clientWidth;
    clientHeight_ = def.clientHeight;
    peer_->setCaption(def.caption);
    peer_->setColour(def.color);
    // On the screen of its design place first: that screen's resolution and
    // size decide the scale.
    peer_->moveTo(def.left, def.top);
    chooseScale();
    peer_->setFont(def.font);
    peer_->setClientSize(scale_.apply(clientWidth_), scale_.apply(clientHeight_));
    peer_->moveTo(def.left, def.top);
}

// The font is scaled to the screen's resolution; if it then measures
// differently, every place and size follows. A window that would then not
// fit its screen is scaled down as a whole instead, its fonts with it.
void TForm::chooseScale()
{
    const ScaleFactor resolution = peer_->fontScale(def_->font);
    scale_ = resolution;
    if (const std::optional<Bounds> room = peer_->clientRoom())
        scale_ = fitWithin(resolution, clientWidth_, clientHeight_, *room);
    peer_->scaleFonts(scale_ == resolution ? std::nullopt : std::optional<ScaleFactor>(scale_));
}

void TForm::adopt(std::unique_ptr<TControl> control, Kind kind, TControl* parent, const ControlDef& def)
{
    control->name_ = def.name;
    control->parent_ = parent;
    auto* button = kind == Kind::Button ? static_cast<TButton*>(control.get()) : nullptr;
    control->peer_ = peer_->createControl(kind, parent ? &parent->peer() : nullptr, button);
    ControlPeer& peer = control->peer();
    peer.setName(def.name);
    peer.setFont(def.font);
    peer.setColours(def.fontColor, def.color);
    peer.setBounds(scale_.apply(def.bounds));
    peer.setText(def.text);  // a label then takes the size of its text
    made_.push_back({control.get(), &def});
    controls_.push_back(std::move(control));
}

void TForm::applyScale()
{
    for (const Made& m : made_) {
        ControlPeer& peer = m.control->peer();
        const std::string text = peer.text();
        peer.setFont(m.def->font);
        peer.setBounds(scale_.apply(m.def->bounds));
        peer.setText(text);
    }
}

void TForm::finishComponents()
{
    std::vector<ControlPeer*> chain;
    chainTabOrder(nullptr, chain);
    peer_->setTabOrder(chain);
}

// Depth first: the siblings by their tab order, each container's own
// controls right after it.
void TForm::chainTabOrder(const TControl* parent, std::vector<ControlPeer*>& chain) const
{
    std::vector<const Made*> siblings;
    for (const Made& m : made_)
        if (m.control->Parent() == parent && m.def->tabOrder != kNoTab)
            siblings.push_back(&m);
    std::stable_sort(siblings.begin(), siblings.end(),
                     [](const Made* a, const Made* b) { return a->def->tabOrder < b->def->tabOrder; });
    for (const Made* m : siblings) {
        if (m->control->peer().acceptsFocus())
            chain.push_back(&m->control->peer());
        chainTabOrder(m->control, chain);
    }
}

void TForm::placeCentred(int width, int height)
{
    const Bounds client = DesignClient();
    if (client.width <= 0 || client.height <= 0)
        return;
    for (const Made& m : made_) {
        if (m.def->anchoring != Anchoring::Centre)
            continue;
        const Bounds design = scale_.apply(m.def->bounds);
        ControlPeer& peer = m.control->peer();
        const Bounds now = peer.bounds();
        peer.setBounds({keepCentre(design.left, design.width, client.width, width),
                        keepCentre(design.top, design.height, client.height, height), now.width, now.height});
    }
}

void TForm::clientResized(int width, int height)
{
    placeCentred(width, height);
}

void TForm::resolutionChanged()
{
    if (!def_)
        return;
    const ScaleFactor before = scale_;
    chooseScale();
    if (scale_.measured * before.design == before.measured * scale_.design)
        return;
    peer_->setFont(def_->font);
    applyScale();
    placeCentred(ClientWidth(), ClientHeight());
}

void TForm::regionalSettingsChanged()
{
    if (OnRegionalSettingsChange)
        OnRegionalSettingsChange(this);
}

}  // namespace vcl
