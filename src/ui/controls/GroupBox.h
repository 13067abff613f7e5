// A titled frame that holds other controls.
#pragma once

#include "ui/WinControl.h"

namespace porvane
{
class TGroupBox : public TWinControl
{
public:
    using TWinControl::TWinControl;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WndProc(TMessage& message) override;
};
}
