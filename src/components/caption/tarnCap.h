// The plain gradient caption bar: an application name and the form's caption, both in the font colour.
#pragma once

#include "components/caption/CustomCaption.h"

namespace porvane
{
class TTarnCaptionSystemButton : public TCustomSystemButton
{
public:
    using TCustomSystemButton::TCustomSystemButton;
};

class TTarnCaption : public TCustomCaption
{
public:
    explicit TTarnCaption(TComponent* owner);

    void Publish(TFiler& filer) override;

protected:
    CaptionTexts Texts(const std::string& caption, bool active) const override;
};
}
