#pragma once
// The DOM back end's peers: a control is an element, the form a section of
// the page built in its host element.

#include "vcl/peer.h"

namespace vcl::dom {

class DomControlPeer : public ControlPeer {
public:
    DomControlPeer(Kind kind, int parent, TButton* button);

    int handle() const { return handle_; }
    int parent() const { return parent_; }
    Kind kind() const { return kind_; }
    // The place the form gave it last, before any measuring.
    const Bounds& placed() const { return placed_; }

    void setName(const std::string& name) override;
    void setAccessibleName(const std::string& name) override;
    void setFont(const TFontStyle& font) override;
    void setColours(TColor text, TColor background) override;
    void setBounds(const Bounds& bounds) override;
    Bounds bounds() const override;
    std::string text() const override;
    void setText(std::string_view text) override;
    bool acceptsFocus() const override;
    bool hasFocus() const override;
    void setFocus() override;

private:
    Kind kind_;
    int parent_;
    int handle_;
    Bounds placed_;
};

}  // namespace vcl::dom
