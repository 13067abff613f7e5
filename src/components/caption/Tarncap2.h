// The fuller gradient caption bar: four texts, each with its own font and colours, and a fifth button whose meaning
// is up to the form.
#pragma once

#include "components/caption/CustomCaption.h"

namespace porvane
{
using TAddButtonOnClick = TNotifyEvent;

class TTarncaption2SystemButton : public TCustomSystemButton
{
public:
    using TCustomSystemButton::TCustomSystemButton;

    void DrawButton(HDC dc) const override;

    // What the add button does in place of a system command.
    void SetOnAction(TNotifyEvent action) { FOnAction = std::move(action); }

protected:
    void SystemButtonClick() override;

private:
    TNotifyEvent FOnAction;
};

class TTarncaption2 : public TCustomCaption
{
public:
    explicit TTarncaption2(TComponent* owner);

    // The second text from the left.
    const std::string& ApplicationName2() const { return FApplicationName2; }
    void SetApplicationName2(const std::string& name) { Change(FApplicationName2, name); }
    TFont& ApplicationName2Font() { return FApplicationName2Font; }
    void SetApplicationName2Font(const TFont& font) { AssignFont(FApplicationName2Font, font); }
    TColor ActiveApplicationName2FontColor() const { return FActiveApplicationName2FontColor; }
    void SetActiveApplicationName2FontColor(TColor color) { Change(FActiveApplicationName2FontColor, color); }
    TColor InactiveApplicationName2FontColor() const { return FInactiveApplicationName2FontColor; }
    void SetInactiveApplicationName2FontColor(TColor color) { Change(FInactiveApplicationName2FontColor, color); }
    int ApplicationName2yOffset() const { return FApplicationName2yOffset; }
    void SetApplicationName2yOffset(int offset) { Change(FApplicationName2yOffset, offset); }

    // The form's caption comes third.
    TColor ActiveCaptionFontColor() const { return FActiveCaptionFontColor; }
    void SetActiveCaptionFontColor(TColor color) { Change(FActiveCaptionFontColor, color); }
    TColor InactiveCaptionFontColor() const { return FInactiveCaptionFontColor; }
    void SetInactiveCaptionFontColor(TColor color) { Change(FInactiveCaptionFontColor, color); }
    int CaptionyOffset() const { return FCaptionyOffset; }
    void SetCaptionyOffset(int offset) { Change(FCaptionyOffset, offset); }

    // The text that ends at the buttons.
    const std::string& RightCaption() const { return FRightCaption; }
    void SetRightCaption(const std::string& text) { Change(FRightCaption, text); }
    TFont& RightCaptionFont() { return FRightCaptionFont; }
    void SetRightCaptionFont(const TFont& font) { AssignFont(FRightCaptionFont, font); }
    TColor ActiveRightFontColor() const { return FActiveRightFontColor; }
    void SetActiveRightFontColor(TColor color) { Change(FActiveRightFontColor, color); }
    TColor InactiveRightFontColor() const { return FInactiveRightFontColor; }
    void SetInactiveRightFontColor(TColor color) { Change(FInactiveRightFontColor, color); }

    // Once the maximize button has been shown disabled, it stays so.
    bool MaximizeEnabled() const { return FOptions.MaximizeEnabled; }
    void SetMaximizeEnabled(bool enabled) { Change(FOptions.MaximizeEnabled, enabled); }
    bool ShowAddButton() const { return FOptions.ShowAddButton; }
    void SetShowAddButton(bool show) { Change(FOptions.ShowAddButton, show); }

    void Publish(TFiler& filer) override;

    // The sender is the bar.
    TAddButtonOnClick AddButtonOnClick;

protected:
    CaptionTexts Texts(const std::string& caption, bool active) const override;
    ButtonOptions Options() const override { return FOptions; }

private:
    void DoAddButtonClick();

    std::string FApplicationName2;
    TFont FApplicationName2Font = FormFont({});
    TColor FActiveApplicationName2FontColor = clWhite;
    TColor FInactiveApplicationName2FontColor = clSilver;
    int FApplicationName2yOffset = 0;
    TColor FActiveCaptionFontColor = clWhite;
    TColor FInactiveCaptionFontColor = clSilver;
    int FCaptionyOffset = 0;
    std::string FRightCaption;
    TFont FRightCaptionFont = FormFont({});
    TColor FActiveRightFontColor = clWhite;
    TColor FInactiveRightFontColor = clGray;
    ButtonOptions FOptions;
};
}
