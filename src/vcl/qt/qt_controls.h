#pragma once
// The Qt realisation of each control kind.

#include "vcl/controls.h"
#include "vcl/peer.h"

#include <QWidget>

#include <memory>

namespace vcl::qt {

class QtControlPeer : public ControlPeer {
public:
    virtual QWidget* widget() const = 0;
};

// A peer of `kind` whose widget is a child of `parent`.
std::unique_ptr<QtControlPeer> createControlPeer(Kind kind, QWidget* parent, TButton* button);

// The top-level widget of a form.
QWidget* formWindow(const FormPeer& peer);

}  // namespace vcl::qt
