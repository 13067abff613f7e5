// Pages behind a row of tabs. Each control that the notebook holds is a page, and its caption is on its tab.
#pragma once

#include "ui/CustomControl.h"

namespace porvane
{
class TTabbedNotebook : public TCustomControl
{
public:
    using TCustomControl::TCustomControl;

    // Unlike Font, it is left alone by ScaleBy.
    const TFont& TabFont() const { return FTabFont; }
    void SetTabFont(const TFont& font);

    void Publish(TFiler& filer) override;
    void Loaded() override { ArrangePages(); }

protected:
    void Paint(HDC dc) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void BoundsChanged(const RECT& previous) override;
    void ChangeScale(int multiplier, int divisor) override;

private:
    int TabHeight() const { return std::abs(FTabFont.Height) * 3 / 2; }
    RECT TabRect(int page) const;
    void ArrangePages();

    TFont FTabFont;
    int FPageIndex = 0;
};
}
