#include "ui/Modality.h"

#include "ui/Form.h"

namespace porvane
{
namespace
{
BOOL CALLBACK CollectIfUsable(HWND window, LPARAM list)
{
    try
    {
        if (IsWindowVisible(window) && IsWindowEnabled(window))
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
    }
    catch (const std::bad_alloc&)
    {
        return FALSE;
    }
}

// The thread's visible, enabled top-level windows, from the front to the back.
std::vector<HWND> UsableWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectIfUsable, reinterpret_cast<LPARAM>(&windows));
    return windows;
}
}

HWND DialogOwner()
{
    if (HWND active = GetActiveWindow(); IsWindowVisible(active))
    {
        // A box that does not wait can go at any time, and would take a dialog that it owned along.
        const auto* const form = dynamic_cast<TForm*>(TWinControl::FromHandle(active));
        return form != nullptr && form->IsNotice() ? GetWindow(active, GW_OWNER) : active;
    }
    const std::vector<HWND> windows = UsableWindows();
    return windows.empty() ? nullptr : windows.front();
}

ModalScope::ModalScope(HWND spared) : FDisabled{UsableWindows()}
{
    if (HWND capture = GetCapture())
        SendMessageA(capture, WM_CANCELMODE, 0, 0);
    ReleaseCapture();
    std::erase(FDisabled, spared);
    for (HWND window : FDisabled)
        EnableWindow(window, FALSE);
}

ModalScope::~ModalScope()
{
    for (HWND window : FDisabled)
        EnableWindow(window, TRUE);
    if (!IsWindowVisible(FActive))
        return;
    SetActiveWindow(FActive);
    // Our own forms put their focus back themselves; a plain window of the host takes it for its frame.
    if (GetFocus() == FActive && IsChild(FActive, FFocus))
        SetFocus(FFocus);
}

SystemDialogScope::~SystemDialogScope()
{
    if (FOwner != nullptr)
        EnableWindow(FOwner, FOwnerWasEnabled);
}
}
