#pragma once
// A form held as data: one row per control, in the form's declaration order.

#include "colours.h"
#include "controls.h"
#include "fonts.h"
#include "peer.h"
#include "scaling.h"

#include <cstddef>
#include <variant>

namespace vcl {

// How a control follows a resize of its parent.
enum class Anchoring {
    TopLeft,  // keeps its place
    Centre,   // keeps its centre at the same fraction of the client area
};

inline constexpr int kNoTab = -1;

// Everything about a control that does not depend on the form's class.
struct ControlDef {
    const char* name;
    const char* parent;  // "" for the form itself
    Bounds bounds;       // at the design resolution, relative to the parent
    const char* text;    // UTF-8
    TFontStyle font;
    TColor fontColor;
    TColor color;  // background; clDefault keeps the kind's own
    int tabOrder;  // among its siblings; kNoTab for controls that take no focus
    Anchoring anchoring;
};

// A row of a form class: the member the control fills (its type is the
// control's kind) and, for a button, the form's click handler.
template <class Form>
struct ControlRow {
    using Field = std::variant<TLabel * Form::*, TEdit * Form::*, TMemo * Form::*, TButton * Form::*, TPanel * Form::*,
                               TGroupBox * Form::*>;
    using Handler = void (Form::*)(TObject* sender);

    Field field;
    ControlDef def;
    Handler onClick = nullptr;
};

template <class Form>
constexpr Kind kindOf(const typename ControlRow<Form>::Field& field)
{
    return static_cast<Kind>(field.index());
}

// The form window itself.
struct FormDef {
    const char* caption;  // UTF-8
    int left;             // on the screen
    int top;
    int clientWidth;  // the design client area
    int clientHeight;
    TColor color;
    TFontStyle font;
};

}  // namespace vcl
