#include "dom.h"
#include "dom_peers.h"
#include "dom_style.h"
#include "vcl/column_order.h"

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace vcl::dom {
namespace {

class DomFormPeer;
std::vector<DomFormPeer*> forms;  // for the page's report of a language change

class DomFormPeer : public FormPeer {
public:
    explicit DomFormPeer(FormEvents& events) : events_(events), client_(wkDomCreateWindow(&events))
    {
        forms.push_back(this);
    }
    ~DomFormPeer() override { std::erase(forms, this); }
    DomFormPeer(const DomFormPeer&) = delete;
    DomFormPeer& operator=(const DomFormPeer&) = delete;

    FormEvents& events() const { return events_; }

    std::unique_ptr<ControlPeer> createControl(Kind kind, ControlPeer* parent, TButton* button) override
    {
        const int parentHandle = parent ? static_cast<DomControlPeer*>(parent)->handle() : client_;
        auto peer = std::make_unique<DomControlPeer>(kind, parentHandle, button);
        controls_.push_back(peer.get());
        return peer;
    }
    void setCaption(std::string_view text) override
    {
        caption_ = text;
        wkDomSetCaption(client_, caption_.c_str());
    }
    std::string caption() const override { return caption_; }
    void setFont(const TFontStyle& font) override
    {
        wkDomSetFont(client_, fontFamilies(font.family).c_str(), font.height < 0 ? -font.height : font.height,
                     font.bold ? 1 : 0);
    }
    void setColour(TColor background) override
    {
        const std::string colour = cssColour(background);
        wkDomSetColours(client_, cssColour(clWindowText).c_str(), colour.empty() ? nullptr : colour.c_str());
    }
    // CSS pixels are the design's 96 per inch: the page's zoom scales the rest.
    ScaleFactor fontScale(const TFontStyle&) const override { return {}; }
    std::optional<Bounds> clientRoom() const override { return std::nullopt; }  // the page fits the screen itself
    void scaleFonts(std::optional<ScaleFactor>) override {}
    void setClientSize(int width, int height) override
    {
        width_ = width;
        height_ = height;
        wkDomSetClientSize(client_, width, height);
    }
    int clientWidth() const override { return width_; }
    int clientHeight() const override { return height_; }
    void moveTo(int, int) override {}  // the page places the window
    void setTabOrder(const std::vector<ControlPeer*>& order) override;
    void show() override { wkDomShow(client_, 1); }
    bool isVisible() const override { return wkDomIsVisible(client_) != 0; }
    void close() override { wkDomShow(client_, 0); }

private:
    void orderChildren(int parent, const std::map<int, int>& tabIndex);
    int firstTab(int handle, const std::map<int, int>& tabIndex) const;

    FormEvents& events_;
    int client_;
    std::string caption_;
    int width_ = 0;
    int height_ = 0;
    std::vector<DomControlPeer*> controls_;  // owned by the form's controls
};

// The elements follow the tab chain, so that Tab visits them in that order
// without tab indexes, and a narrow screen shows them in one column.
void DomFormPeer::setTabOrder(const std::vector<ControlPeer*>& order)
{
    std::map<int, int> tabIndex;
    for (std::size_t i = 0; i < order.size(); ++i)
        tabIndex[static_cast<DomControlPeer*>(order[i])->handle()] = static_cast<int>(i);
    orderChildren(client_, tabIndex);
}

int DomFormPeer::firstTab(int handle, const std::map<int, int>& tabIndex) const
{
    if (const auto found = tabIndex.find(handle); found != tabIndex.end())
        return found->second;
    int first = -1;
    for (const DomControlPeer* c : controls_) {
        if (c->parent() != handle)
            continue;
        const int tab = firstTab(c->handle(), tabIndex);
        if (tab >= 0 && (first < 0 || tab < first))
            first = tab;
    }
    return first;
}

void DomFormPeer::orderChildren(int parent, const std::map<int, int>& tabIndex)
{
    std::vector<DomControlPeer*> children;
    std::vector<ColumnItem> items;
    for (DomControlPeer* c : controls_) {
        if (c->parent() != parent)
            continue;
        children.push_back(c);
        items.push_back({c->placed(), firstTab(c->handle(), tabIndex)});
    }
    std::vector<int32_t> handles;
    for (const std::size_t i : columnOrder(items))
        handles.push_back(children[i]->handle());
    wkDomOrderChildren(parent, handles.data(), static_cast<int>(handles.size()));
    const std::vector<bool> units = unitLabels(items);
    for (std::size_t i = 0; i < children.size(); ++i)
        if (units[i])
            wkDomMarkUnit(children[i]->handle());
    for (DomControlPeer* c : children)
        if (c->kind() == Kind::Panel || c->kind() == Kind::GroupBox)
            orderChildren(c->handle(), tabIndex);
}

}  // namespace
}  // namespace vcl::dom

namespace vcl {

std::unique_ptr<FormPeer> createFormPeer(FormEvents& events)
{
    return std::make_unique<dom::DomFormPeer>(events);
}

}  // namespace vcl

// Called by the page when the user chooses another language for numbers, as
// the system reports a change of the regional settings to a window.
extern "C" EMSCRIPTEN_KEEPALIVE void wkDomRegionalSettingsChanged()
{
    for (vcl::dom::DomFormPeer* form : vcl::dom::forms)
        form->events().regionalSettingsChanged();
}
