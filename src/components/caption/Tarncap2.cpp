#include "components/caption/Tarncap2.h"

namespace porvane
{
// The add button looks like a small restore button inside a normal one.
void TTarncaption2SystemButton::DrawButton(HDC dc) const
{
    TCustomSystemButton::DrawButton(dc);
    if (Kind() != ButtonKind::Add)
        return;
    RECT inset{Area().left + 2, Area().top + 2, Area().right - 3, Area().bottom - 3};
    DrawFrameControl(dc, &inset, DFC_CAPTION, Face() | DFCS_MONO);
}

void TTarncaption2SystemButton::SystemButtonClick()
{
    if (Kind() == ButtonKind::Add)
        Raise(TNotifyEvent{FOnAction}, this);
    else
        TCustomSystemButton::SystemButtonClick();
}

TTarncaption2::TTarncaption2(TComponent* owner) : TCustomCaption{owner, "Tarncaption2"}
{
    auto* const add = CreateButton<TTarncaption2SystemButton>(ButtonKind::Add);
    add->SetOnAction([this](TObject* /*sender*/) { DoAddButtonClick(); });
    TakeOverCaption<TTarncaption2SystemButton>();
}

// A copy, because the handler may free the bar.
void TTarncaption2::DoAddButtonClick()
{
    Raise(TAddButtonOnClick{AddButtonOnClick}, this);
}

void TTarncaption2::Publish(TFiler& filer)
{
    PublishValue(filer, "ActiveBeginColor", FActiveBeginColor);
    PublishValue(filer, "ActiveEndColor", FActiveEndColor);
    PublishValue(filer, "ActiveFontColor", FActiveFontColor);
    PublishValue(filer, "ActiveCaptionFontColor", FActiveCaptionFontColor);
    PublishValue(filer, "InactiveBeginColor", FInactiveBeginColor);
    PublishValue(filer, "InactiveEndColor", FInactiveEndColor);
    PublishValue(filer, "InactiveFontColor", FInactiveFontColor);
    PublishValue(filer, "InactiveCaptionFontColor", FInactiveCaptionFontColor);
    PublishValue(filer, "ApplicationName", FApplicationName);
    filer.Field("ApplicationNameFont", FApplicationNameFont);
    PublishValue(filer, "ApplicationName2", FApplicationName2);
    filer.Field("ApplicationName2Font", FApplicationName2Font);
    PublishValue(filer, "ActiveApplicationName2FontColor", FActiveApplicationName2FontColor);
    PublishValue(filer, "InactiveApplicationName2FontColor", FInactiveApplicationName2FontColor);
    PublishValue(filer, "ApplicationName2yOffset", FApplicationName2yOffset);
    filer.Field("CaptionFont", FCaptionFont);
    PublishValue(filer, "CaptionyOffset", FCaptionyOffset);
    PublishValue(filer, "RightCaption", FRightCaption);
    filer.Field("RightCaptionFont", FRightCaptionFont);
    PublishValue(filer, "ActiveRightFontColor", FActiveRightFontColor);
    PublishValue(filer, "InactiveRightFontColor", FInactiveRightFontColor);
    PublishValue(filer, "NumColors", FNumColors);
    PublishValue(filer, "AutoSize", FAutoSize);
    PublishValue(filer, "MaximizeEnabled", FOptions.MaximizeEnabled);
    PublishValue(filer, "ShowAddButton", FOptions.ShowAddButton);
    filer.Event("AddButtonOnClick", AddButtonOnClick);
}

CaptionTexts TTarncaption2::Texts(const std::string& caption, bool active) const
{
    const auto pick = [active](TColor whenActive, TColor otherwise) { return active ? whenActive : otherwise; };
    return {.FromLeft = {{FApplicationName, FApplicationNameFont, pick(FActiveFontColor, FInactiveFontColor)},
                         {FApplicationName2, FApplicationName2Font,
                          pick(FActiveApplicationName2FontColor, FInactiveApplicationName2FontColor),
                          FApplicationName2yOffset},
                         {caption, FCaptionFont, pick(FActiveCaptionFontColor, FInactiveCaptionFontColor),
                          FCaptionyOffset}},
            .Right = {FRightCaption, FRightCaptionFont, pick(FActiveRightFontColor, FInactiveRightFontColor)}};
}
}
