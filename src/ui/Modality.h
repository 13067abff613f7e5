// What makes a dialog modal among the other windows of the host's thread.
#pragma once

#include <windows.h>

#include <vector>

namespace porvane
{
// The window that a new dialog is to stay above: as a rule the active one. Null when the thread shows none.
HWND DialogOwner();

// Disables the thread's windows but one. At its end they are enabled again, with the activation and focus they had.
class ModalScope
{
public:
    explicit ModalScope(HWND spared);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope();

private:
    HWND FActive = GetActiveWindow();
    HWND FFocus = GetFocus();
    std::vector<HWND> FDisabled;
};

// Goes around a box or dialog of Windows' own, which disables only its owner, and on closing enables that whatever it
// was before.
class SystemDialogScope
{
public:
    ~SystemDialogScope();

    HWND Owner() const { return FOwner; }

private:
    HWND FOwner = DialogOwner();
    bool FOwnerWasEnabled = IsWindowEnabled(FOwner);
    ModalScope FOthers{FOwner};
};
}
