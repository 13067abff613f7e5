// A list of texts.
#pragma once

#include "ui/controls/ItemsControl.h"

namespace porvane
{
class TListBox : public TItemsControl
{
public:
    explicit TListBox(TComponent* owner);

    void Publish(TFiler& filer) override;

    int ItemHeight = 13;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void ChangeScale(int multiplier, int divisor) override;
};
}
