#pragma once
// The control kinds the form is made of. Each is a handle on its back end's
// realisation (its peer); what a kind looks like and how it behaves is set
// up by the back end, the same for every toolkit.

#include "peer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vcl {

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

class TControl : public TObject {
public:
    const std::string& Name() const { return name_; }
    TControl* Parent() const { return parent_; }

    std::string Text() const { return peer_->text(); }  // UTF-8
    void SetText(std::string_view text) { peer_->setText(text); }
    Bounds BoundsRect() const { return peer_->bounds(); }
    bool Focused() const { return peer_->hasFocus(); }
    void SetFocus() { peer_->setFocus(); }
    // The name a screen reader announces.
    void SetAccessibleName(const std::string& name) { peer_->setAccessibleName(name); }

    ControlPeer& peer() const { return *peer_; }

private:
    friend class TForm;
    std::string name_;
    TControl* parent_ = nullptr;
    std::unique_ptr<ControlPeer> peer_;
};

// A label sized to its text.
class TLabel : public TControl {};

// A single-line entry field without a length limit.
class TEdit : public TControl {};

// A multi-line text box: centred, word-wrapped, no scroll bars, editable;
// Tab moves on instead of typing a tab.
class TMemo : public TControl {};

// A push button that Enter in another control never presses.
class TButton : public TControl {
public:
    // Runs the click handler; an error it raises goes to the application's
    // error display and never unwinds into the toolkit that reported the click.
    void Click();

    std::function<void(TObject* sender)> OnClick;
};

// A raised panel without a caption.
class TPanel : public TControl {};

// A framed group without a title.
class TGroupBox : public TControl {};

}  // namespace vcl
