#pragma once
// What a back end (a window toolkit) provides to the form layer: a native
// realisation, or peer, of each control, of the form window and of the
// application. The form layer above it decides; a peer only carries out.

#include "colours.h"
#include "fonts.h"
#include "scaling.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

enum class Kind { Label, Edit, Memo, Button, Panel, GroupBox };
inline constexpr Kind kLastKind = Kind::GroupBox;

// The kind's name, as the page's back end and the exported form table know
// it, whatever its order in Kind: "Label", "Edit", ...
constexpr std::string_view kindName(Kind kind)
{
    switch (kind) {
    case Kind::Label:
        return "Label";
    case Kind::Edit:
        return "Edit";
    case Kind::Memo:
        return "Memo";
    case Kind::Button:
        return "Button";
    case Kind::Panel:
        return "Panel";
    case Kind::GroupBox:
        return "GroupBox";
    }
    return "";
}

class TButton;
class TForm;
class TApplication;

class ControlPeer {
public:
    virtual ~ControlPeer() = default;

    virtual void setName(const std::string& name) = 0;
    virtual void setAccessibleName(const std::string& name) = 0;
    virtual void setFont(const TFontStyle& font) = 0;
    // `background` is clDefault for the kind's own background.
    virtual void setColours(TColor text, TColor background) = 0;
    virtual void setBounds(const Bounds& bounds) = 0;
    virtual Bounds bounds() const = 0;
    virtual std::string text() const = 0;  // UTF-8
    virtual void setText(std::string_view text) = 0;
    virtual bool acceptsFocus() const = 0;
    virtual bool hasFocus() const = 0;
    virtual void setFocus() = 0;
};

// What the form window reports back to the form.
class FormEvents {
public:
    virtual void clientResized(int width, int height) = 0;
    virtual void resolutionChanged() = 0;
    virtual void regionalSettingsChanged() = 0;

protected:
    ~FormEvents() = default;
};

class FormPeer {
public:
    virtual ~FormPeer() = default;

    // A control of `kind` inside `parent` (null: the window itself); a button
    // reports its clicks to `button`.
    virtual std::unique_ptr<ControlPeer> createControl(Kind kind, ControlPeer* parent, TButton* button) = 0;

    virtual void setCaption(std::string_view text) = 0;
    virtual std::string caption() const = 0;
    virtual void setFont(const TFontStyle& font) = 0;
    virtual void setColour(TColor background) = 0;
    // The window font's height on the window's screen against its height at
    // 96 pixels per inch.
    virtual ScaleFactor fontScale(const TFontStyle& font) const = 0;
    // The largest client area the window can have on the screen it is on:
    // the work area less the window's frame. None where the window has no
    // screen of its own to fit (the page lays itself out).
    virtual std::optional<Bounds> clientRoom() const = 0;
    // From now on the fonts at `scale` times their design heights, for a
    // window made smaller than its resolution's scale; none: at the screen's
    // resolution, as every font is at first.
    virtual void scaleFonts(std::optional<ScaleFactor> scale) = 0;
    virtual void setClientSize(int width, int height) = 0;
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
    virtual void moveTo(int left, int top) = 0;
    // The focusable controls in the order Tab visits them.
    virtual void setTabOrder(const std::vector<ControlPeer*>& order) = 0;
    virtual void show() = 0;
    virtual bool isVisible() const = 0;
    virtual void close() = 0;
};

class ApplicationPeer {
public:
    virtual ~ApplicationPeer() = default;

    virtual void initialize() = 0;
    // Shows `main` and handles events until it is closed.
    virtual void run(FormPeer& main) = 0;
    // The modal stop box with one OK button; the other windows are disabled
    // until it is closed, and the keyboard focus then goes back where it was.
    virtual void showErrorBox(std::string_view caption, std::string_view text, FormPeer* owner) = 0;
};

// Provided by the back end the program is built with.
std::unique_ptr<FormPeer> createFormPeer(FormEvents& events);
std::unique_ptr<ApplicationPeer> createApplicationPeer(TApplication& application);

}  // namespace vcl
