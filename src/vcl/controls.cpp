#include "controls.h"

#include "application.h"

namespace vcl {

void TButton::Click()
{
    if (!OnClick)
        return;
    try {
        OnClick(this);
    } catch (...) {
        ShowHandlerError(std::current_exception());
    }
}

}  // namespace vcl
