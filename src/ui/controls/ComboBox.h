// A choice from a drop-down list.
#pragma once

#include "ui/controls/ItemsControl.h"

namespace porvane
{
class TComboBox : public TItemsControl
{
public:
    explicit TComboBox(TComponent* owner);

    void Publish(TFiler& filer) override;

    // Raised when the user chooses an item.
    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;
    void BoundsChanged(const RECT& previous) override;
    void WndProc(TMessage& message) override;
    void Notified(WORD code) override;
    virtual void Change();

private:
    void FitWindow();
};
}
