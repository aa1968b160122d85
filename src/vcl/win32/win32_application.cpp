#include "win32.h"

#include "vcl/application.h"

#include <commctrl.h>

namespace vcl {
namespace win32 {
namespace {

class Win32ApplicationPeer : public ApplicationPeer {
public:
    void initialize() override
    {
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        registerWindowClasses();
    }

    void run(FormPeer& main) override
    {
        endLoopOnClose(main);
        main.show();
        const HWND window = formHandle(main);
        MSG msg{};
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
            // Tab and Shift+Tab move between the controls.
            if (IsDialogMessageW(window, &msg))
                continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    void showErrorBox(std::string_view caption, std::string_view text, FormPeer* owner) override
    {
        const HWND focused = GetFocus();
        const HWND window = owner ? formHandle(*owner) : nullptr;
        // With an owner, Windows disables it while the box is open; without
        // one, every window of the program.
        MessageBoxW(window, toWide(text).c_str(), toWide(caption).c_str(),
                    MB_OK | MB_ICONERROR | (window ? 0u : static_cast<UINT>(MB_TASKMODAL)));
        if (focused && IsWindow(focused))
            SetFocus(focused);
    }
};

}  // namespace
}  // namespace win32

std::unique_ptr<ApplicationPeer> createApplicationPeer(TApplication& /*application*/)
{
    return std::make_unique<win32::Win32ApplicationPeer>();
}

}  // namespace vcl
