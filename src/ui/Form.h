// A top-level window with its components, loaded from a form resource and shown modally or not.
#pragma once

#include "ui/CustomControl.h"
#include "ui/FormTypes.h"
#include "ui/Modality.h"
#include "ui/graphics/Icon.h"

#include <optional>

namespace porvane
{
class TFormBindings;

class TForm : public TCustomControl
{
public:
    explicit TForm(TComponent* owner);
    ~TForm() override;

    void Show();
    void Hide() { SetVisible(false); }
    // Runs the form until ModalResult is set and OnCloseQuery agrees. A WM_QUIT ends it with mrCancel.
    TModalResult ShowModal();
    // A box that is up on top of the others without waiting for the user.
    bool IsNotice() const { return Visible() && FormStyle == fsStayOnTop && !FModal; }
    void Close();
    // To the front of the window order, without taking the activation.
    void BringToFront();
    TWindowState WindowState() const;
    // Null unless this is an MDI frame with a child.
    TForm* ActiveMDIChild() const;

    // The control that has the focus whenever the form is active.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    void SetFocus() override;
    void SelectNext(bool forward);
    // Tab, arrows, Enter, Escape and Alt with a letter, unless the focused control wants them.
    bool TakeDialogKey(const MSG& message);

    // The client area keeps its size.
    void SetMenu(TMainMenu* menu);

    // Opens the application's help file at a topic.
    void ShowHelp(int context);

    void Publish(TFiler& filer) override;

    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FormStyle = fsNormal;
    TPosition Position = poDesigned;
    TIcon Icon;
    TModalResult ModalResult = mrNone;

    // How the form was designed. The library neither scales nor prints a form of its own accord.
    bool Scaled = true;
    int PixelsPerInch = 96;
    int TextHeight = 13;
    TPrintScale PrintScale = poProportional;

    // What OnCreate and OnShow raise goes to the application, and the form is created or shown all the same.
    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnPaint;
    std::function<void(TObject* sender, bool& canClose)> OnCloseQuery;
    std::function<void(TObject* sender, TCloseAction& action)> OnClose;

protected:
    // The last step of a derived form's constructor: reads its embedded resource and raises OnCreate.
    void Load(const char* resourceName, const TFormBindings& bindings);

    void CreateParams(TCreateParams& params) const override;
    HWND ParentWindow() override;
    void WindowCreated() override;
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void Paint(HDC dc) override;
    void VisibleChanged() override;

private:
    friend class TWinControl;

    void ShowForm();
    void HideForm();
    void AdoptNotices();
    void HideNotices();
    void SetOwnerWindow(HWND owner);
    void ShowMenuBar();
    bool AgreesToClose();
    void ShowContextHelp(HWND window);
    void CreateMDIClient();

    void FocusArrived(TWinControl& control);
    void FocusActiveControl();
    void SelectAmong(std::vector<TWinControl*> controls, bool forward);
    bool TakeKeyDown(const MSG& message);

    Watched<TMainMenu> FMenu;
    Watched<TWinControl> FActiveControl;
    // The control that has had its OnEnter and is owed its OnExit.
    Watched<TWinControl> FEnteredControl;
    bool FModal = false;
    std::optional<ModalScope> FModalScope;
    bool FHelpShown = false;
    // The window of an MDI frame that holds the children.
    HWND FClientHandle = nullptr;
};
}
