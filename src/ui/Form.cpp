// A form's window, its resource and its help.
#include "ui/Form.h"

#include "base/Filer.h"
#include "ui/Application.h"
#include "ui/Screen.h"
#include "ui/streaming/FormLoader.h"

namespace porvane
{
TForm::TForm(TComponent* owner) : TCustomControl{owner}
{
    FVisible = false;
    Screen.FForms.push_back(this);
}

// The window goes first, while the form is still whole and its components can see the last messages.
TForm::~TForm()
{
    BeginDestroying();
    Hide();
    if (FHelpShown && HandleAllocated())
        WinHelpA(Handle(), Application.HelpFile.c_str(), HELP_QUIT, 0);
    DestroyHandle();
    DestroyComponents();
    std::erase(Screen.FForms, this);
}

void TForm::Load(const char* resourceName, const TFormBindings& bindings)
{
    LoadComponents(*this, EmbeddedResource(resourceName), bindings);
    Application.Guard(this, [this] { Raise(OnCreate, this); });
}

void TForm::Publish(TFiler& filer)
{
    // The frame comes first: the client size is measured inside it.
    filer.Field("BorderStyle", BorderStyle);
    filer.Field("BorderIcons", BorderIcons);
    filer.Field("FormStyle", FormStyle);
    TCustomControl::Publish(filer);
    filer.Property("ClientWidth", ClientWidth(), [this](int width) { SetClientWidth(width); });
    filer.Property("ClientHeight", ClientHeight(), [this](int height) { SetClientHeight(height); });
    filer.Reference("Menu", FMenu.Get(), [this](TMainMenu* menu) { SetMenu(menu); });
    filer.Field("Position", Position);
    filer.Field("Icon", Icon.ResourceName);
    filer.Field("Scaled", Scaled);
    filer.Field("PixelsPerInch", PixelsPerInch);
    filer.Field("TextHeight", TextHeight);
    filer.Field("PrintScale", PrintScale);
    filer.Event("OnCreate", OnCreate);
    filer.Event("OnShow", OnShow);
    filer.Event("OnPaint", OnPaint);
    filer.Event("OnCloseQuery", OnCloseQuery);
    filer.Event("OnClose", OnClose);
}

void TForm::CreateParams(TCreateParams& params) const
{
    const auto flag = [](bool wanted, DWORD bits) { return wanted ? bits : 0; };
    const bool framed = BorderStyle != bsNone;
    const bool full = IsFullWindow(BorderStyle);
    const bool dialog = BorderStyle == bsDialog;
    params.Style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | flag(framed, WS_CAPTION) | flag(dialog || !framed, WS_POPUP) |
                   flag(IsSizeable(BorderStyle), WS_THICKFRAME) |
                   flag(framed && BorderIcons.Has(biSystemMenu), WS_SYSMENU) |
                   flag(full && BorderIcons.Has(biMinimize), WS_MINIMIZEBOX) |
                   flag(full && BorderIcons.Has(biMaximize), WS_MAXIMIZEBOX);
    params.ExStyle = flag(dialog, WS_EX_DLGMODALFRAME) | flag(dialog && BorderIcons.Has(biHelp), WS_EX_CONTEXTHELP) |
                     flag(IsToolWindow(BorderStyle), WS_EX_TOOLWINDOW) | flag(FormStyle == fsStayOnTop, WS_EX_TOPMOST);
    params.MenuBar = FMenu != nullptr;
    if (FormStyle == fsMDIChild)
    {
        params.Style = (params.Style & ~WS_POPUP) | WS_CHILD;
        params.ExStyle |= WS_EX_MDICHILD;
    }
}

void TForm::WindowCreated()
{
    // Each form class is a window class. The small icon goes first, or Windows takes the time to shrink the large one.
    if (HICON icon = Icon.Handle())
    {
        SetClassLongA(Handle(), GCL_HICONSM, reinterpret_cast<LONG>(Icon.Handle(SM_CXSMICON)));
        SetClassLongA(Handle(), GCL_HICON, reinterpret_cast<LONG>(icon));
    }
    if (FMenu)
        ShowMenuBar();
    if (FormStyle == fsMDIForm)
        CreateMDIClient();
}

void TForm::SetMenu(TMainMenu* menu)
{
    const int clientHeight = ClientHeight();
    FMenu = menu;
    if (HandleAllocated())
        ShowMenuBar();
    SetClientHeight(clientHeight);
}

// A window frees the bar that it has when it goes.
void TForm::ShowMenuBar()
{
    const MenuHandle previous{GetMenu(Handle())};
    HMENU bar = FMenu ? CreateMenu() : nullptr;
    if (bar != nullptr)
        FMenu->AppendItems(bar);
    ::SetMenu(Handle(), bar);
}

void TForm::WndProc(TMessage& message)
{
    switch (message.Msg)
    {
    case WM_CLOSE:
        Close();
        break;
    case WM_COMMAND:
        if (FMenu && message.LParam == 0)
            FMenu->Execute(LOWORD(message.WParam));
        else
            TCustomControl::WndProc(message);
        break;
    case WM_SIZE:
        TCustomControl::WndProc(message);
        // Activated while it was minimized, the form has kept the focus, and is not given it again on being restored.
        if (GetFocus() == Handle())
            FocusArrived(*this);
        break;
    case WM_HELP:
        ShowContextHelp(static_cast<HWND>(reinterpret_cast<const HELPINFO*>(message.LParam)->hItemHandle));
        message.Result = TRUE;
        break;
    default:
        TCustomControl::WndProc(message);
    }
}

void TForm::Paint(HDC /*dc*/)
{
    Raise(OnPaint, this);
}

void TForm::ShowContextHelp(HWND window)
{
    const TWinControl* control = FromHandle(window);
    while (control != nullptr && control->HelpContext == 0)
        control = control->Parent();
    if (const int context = control != nullptr ? control->HelpContext : HelpContext; context != 0)
        ShowHelp(context);
}

void TForm::ShowHelp(int context)
{
    FHelpShown = true;
    WinHelpA(Handle(), Application.HelpFile.c_str(), HELP_CONTEXT, context);
}
}
