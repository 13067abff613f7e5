// How a caption bar takes its form's window over and gives it back.
#include "components/caption/CustomCaption.h"

#include "ui/ObjectInstance.h"
#include "ui/Screen.h"

namespace porvane
{
namespace
{
TForm& AsForm(TComponent* owner, const char* name)
{
    auto* const form = dynamic_cast<TForm*>(owner);
    if (form == nullptr)
        throw Exception{std::string{"The "} + name + "'s owner must be a Form!"};
    return *form;
}

// Only this bit is the bar's. The others say whether the window is visible, enabled or minimized just now.
void SetSysMenuStyle(HWND window, LONG bit)
{
    SetWindowLongA(window, GWL_STYLE, (GetWindowLongA(window, GWL_STYLE) & ~WS_SYSMENU) | bit);
}

// A new child changes the frame's caption when it takes the place of a maximized one.
void RepaintFrameOfMaximizedChild()
{
    TForm* frame = nullptr;
    int count = 0;
    for (TForm* form : Screen.Forms())
    {
        if (form->FormStyle == fsMDIForm)
            frame = form;
        if (form->FormStyle == fsMDIForm || (form->FormStyle == fsMDIChild && form->WindowState() == wsMaximized))
            ++count;
    }
    if (frame != nullptr && count >= 2)
        PostMessageA(frame->Handle(), WM_NCPAINT, 0, 0);
}
}

TCustomCaption::TCustomCaption(TComponent* owner, const char* name) : TComponent{owner}, FForm{AsForm(owner, name)} {}

TCustomCaption::~TCustomCaption()
{
    if (FObjectInstance == nullptr)
        return;
    UnhookWindow();
    if (FButtons.empty())
        return; // The window has gone, and the buttons with it.
    RestoreSysMenuStyle();
    // An MDI frame has kept its text itself.
    if (FForm.FormStyle != fsMDIForm)
        SetWindowTextA(FFormHandle, FCaptionText.c_str());
    FrameChanged();
}

void TCustomCaption::Attach()
{
    HookWindow();
    // Windows makes a window's own system menu only while the window has the style.
    GetSystemMenu(FFormHandle, FALSE);
    RemoveSysMenuStyle();
    PaintCaption(IsFormActive());
}

void TCustomCaption::Loaded()
{
    TComponent::Loaded();
    if (FForm.FormStyle != fsMDIChild)
        return;
    RepaintFrameOfMaximizedChild();
    PostMessageA(FFormHandle, WM_NCPAINT, 0, 0);
}

void TCustomCaption::HookWindow()
{
    FObjectInstance = MakeObjectInstance([this](TMessage& message) { CaptionWindowProc(message); });
    FOldWndProc =
        reinterpret_cast<WNDPROC>(SetWindowLongA(FFormHandle, GWL_WNDPROC, reinterpret_cast<LONG>(FObjectInstance)));
    FForm.WindowProc = [this](TMessage& message) { FormWindowProc(message); };
}

void TCustomCaption::UnhookWindow()
{
    SetWindowLongA(FFormHandle, GWL_WNDPROC, reinterpret_cast<LONG>(FOldWndProc));
    FreeObjectInstance(FObjectInstance);
    FForm.WindowProc = std::move(FOldWindowProc);
}

// A hidden window is painted when it is shown, and nothing that the bar does alters the size of the frame.
void TCustomCaption::FrameChanged() const
{
    if (IsWindowVisible(FFormHandle))
        SetWindowPos(FFormHandle, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TCustomCaption::RestoreSysMenuStyle() const
{
    SetSysMenuStyle(FFormHandle, FSavedStyle & WS_SYSMENU);
}

void TCustomCaption::RemoveSysMenuStyle() const
{
    if (!Designing())
        SetSysMenuStyle(FFormHandle, 0);
}

void TCustomCaption::AssignFont(TFont& field, const TFont& font)
{
    field = font;
    FrameChanged();
}

TFont TCustomCaption::FormFont(TSet<TFontStyle> style) const
{
    TFont font = FForm.Font();
    font.Style = style;
    return font;
}
}
