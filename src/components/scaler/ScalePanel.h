// A probe along one edge of a form. It is too thin to be seen, and its OnResize tells the scaler that the client area
// has changed.
#pragma once

#include "ui/controls/Panel.h"

namespace porvane
{
class TScalePanel : public TPanel
{
public:
    using TPanel::TPanel;

    // The scaler owns the panel, which keeps it out of the form's resource.
    static TScalePanel* CreateAligned(TComponent& scaler, bool widthPanel);
};
}
