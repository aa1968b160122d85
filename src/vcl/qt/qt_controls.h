#pragma once
// The Qt realisation of each control kind.

#include "vcl/controls.h"
#include "vcl/peer.h"

#include <QFont>
#include <QWidget>

#include <memory>
#include <optional>

namespace vcl::qt {

// The fonts of a form's window and controls: at the screen's resolution (Qt
// scales a point size to it), or in pixels at the form's smaller scale.
class FontSizing {
public:
    QFont font(const TFontStyle& style) const;
    void setScale(std::optional<ScaleFactor> scale) { scale_ = scale; }

private:
    std::optional<ScaleFactor> scale_;
};

class QtControlPeer : public ControlPeer {
public:
    virtual QWidget* widget() const = 0;
};

// A peer of `kind` whose widget is a child of `parent`, its font from
// `fonts` (the form's, which outlives it).
std::unique_ptr<QtControlPeer> createControlPeer(Kind kind, QWidget* parent, TButton* button, const FontSizing& fonts);

// The top-level widget of a form.
QWidget* formWindow(const FormPeer& peer);

}  // namespace vcl::qt
