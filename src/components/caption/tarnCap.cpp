#include "components/caption/tarnCap.h"

namespace porvane
{
TTarnCaption::TTarnCaption(TComponent* owner) : TCustomCaption{owner, "TarnCaption"}
{
    TakeOverCaption<TTarnCaptionSystemButton>();
}

void TTarnCaption::Publish(TFiler& filer)
{
    PublishValue(filer, "ActiveBeginColor", FActiveBeginColor);
    PublishValue(filer, "ActiveEndColor", FActiveEndColor);
    PublishValue(filer, "ActiveFontColor", FActiveFontColor);
    PublishValue(filer, "InactiveBeginColor", FInactiveBeginColor);
    PublishValue(filer, "InactiveEndColor", FInactiveEndColor);
    PublishValue(filer, "InactiveFontColor", FInactiveFontColor);
    PublishValue(filer, "ApplicationName", FApplicationName);
    filer.Field("ApplicationNameFont", FApplicationNameFont);
    filer.Field("CaptionFont", FCaptionFont);
    PublishValue(filer, "NumColors", FNumColors);
    PublishValue(filer, "AutoSize", FAutoSize);
}

CaptionTexts TTarnCaption::Texts(const std::string& caption, bool active) const
{
    const TColor color = active ? FActiveFontColor : FInactiveFontColor;
    return {.FromLeft = {{FApplicationName, FApplicationNameFont, color}, {caption, FCaptionFont, color}}};
}
}
