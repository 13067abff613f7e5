// Push buttons.
#pragma once

#include "ui/FormTypes.h"
#include "ui/WinControl.h"

namespace porvane
{
class TButton : public TWinControl
{
public:
    explicit TButton(TComponent* owner);

    // Hands ModalResult to the form before OnClick runs, so the handler can still take it back.
    void Click() override;
    void Publish(TFiler& filer) override;

    // Answers Enter while no other button has the focus.
    bool Default = false;
    // Answers Escape.
    bool Cancel = false;
    TModalResult ModalResult = mrNone;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void WndProc(TMessage& message) override;
    void Notified(WORD code) override;
    void ActiveControlChanged() override;
    bool DialogKey(WORD key) override;
    bool Accelerator(char letter) override;

private:
    bool AnswersEnter();
};

enum TButtonStyle
{
    bsAutoDetect,
    bsNew,
};

ValueNames NamesOf(TButtonStyle);

// A button with room for a picture. None of ours has one, so it looks like any other.
class TBitBtn : public TButton
{
public:
    using TButton::TButton;

    void Publish(TFiler& filer) override;

    TButtonStyle Style = bsAutoDetect;
    int NumGlyphs = 1;
};
}
