// Lays a caption bar out on its form's window and puts it on the screen.
#include "components/caption/CustomCaption.h"

#include "ui/Application.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane
{
namespace
{
HICON IconOf(const TForm& form)
{
    for (HICON icon : {form.Icon.Handle(), Application.Icon.Handle()})
        if (icon != nullptr)
            return icon;
    return LoadIconA(nullptr, IDI_APPLICATION);
}

bool Allowed(ButtonKind kind, TBorderIcons icons, bool maximizeEnabled)
{
    if (kind == ButtonKind::Maximize)
        return icons.Has(biMaximize) && maximizeEnabled;
    return kind != ButtonKind::Minimize || icons.Has(biMinimize);
}
}

void TCustomCaption::CalculateAreas()
{
    const ButtonOptions options = Options();
    FAreas = LayOutCaption(DesktopCaptionMetrics(), {.BorderStyle = ReadBorderStyle(),
                                                     .BorderIcons = FBorderIcons,
                                                     .Width = WidthOf(WindowRect(FFormHandle)),
                                                     .Minimized = FForm.WindowState() == wsMinimized,
                                                     .ShowAddButton = options.ShowAddButton});
    for (TCustomSystemButton* button : FButtons)
    {
        const std::optional<RECT>& area = FAreas.Button(button->Kind());
        button->SetVisible(area.has_value());
        if (!area)
            continue;
        button->SetAreaLeft(area->left);
        button->SetAreaTop(area->top);
        button->SetAreaWidth(WidthOf(*area));
        button->SetAreaHeight(HeightOf(*area));
        // A button that has been disabled stays so.
        if (!Allowed(button->Kind(), FBorderIcons, options.MaximizeEnabled))
            button->SetEnabled(false);
    }
}

// A designer gives every form a sizing frame.
TFormBorderStyle TCustomCaption::ReadBorderStyle() const
{
    return Designing() ? bsSizeable : FForm.BorderStyle;
}

bool TCustomCaption::IsFormActive() const
{
    if (FForm.FormStyle != fsMDIChild)
        return GetActiveWindow() == FFormHandle;
    TForm* const frame = Application.MainForm();
    return frame != nullptr && frame->ActiveMDIChild() == &FForm && GetActiveWindow() == frame->Handle();
}

// The strip is put together off screen, so that the gradient is never seen without its texts and buttons.
void TCustomCaption::PaintCaption(bool active)
{
    CalculateAreas();
    if (!IsWindowVisible(FFormHandle))
        return;
    const RECT strip = FAreas.CaptionRect;
    const WindowDC window{FFormHandle};
    const MemoryDC memory{CreateCompatibleDC(window)};
    const Bitmap bitmap{CreateCompatibleBitmap(window, strip.right, strip.bottom)};
    if (window == nullptr || memory == nullptr || bitmap == nullptr)
        return;
    const Selected selected{memory, bitmap};
    PaintGradient(memory, strip, active ? FActiveBeginColor : FInactiveBeginColor,
                  active ? FActiveEndColor : FInactiveEndColor, FNumColors);
    PaintIcon(memory, FAreas.IconRect, IconOf(FForm));
    PaintTexts(memory, FAreas.TextRect, Texts(FForm.Caption(), active), FAutoSize, active);
    for (const TCustomSystemButton* button : FButtons)
        if (button->Visible())
            button->DrawButton(memory);
    BitBlt(window, strip.left, strip.top, WidthOf(strip), HeightOf(strip), memory, strip.left, strip.top, SRCCOPY);
}
}
