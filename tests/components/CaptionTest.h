// A fixture for the caption bars: a form with a bar, and the means to read and to aim at its frame.
#pragma once

#include "components/caption/Tarncap2.h"
#include "components/caption/tarnCap.h"
#include "support/FormTest.h"
#include "ui/graphics/DeviceContext.h"

namespace porvane::test
{
inline constexpr TBorderIcons AllIcons{biSystemMenu, biMinimize, biMaximize};

class CaptionTest : public FormTest
{
protected:
    // On the UI thread.
    static TForm* NewForm(TFormBorderStyle style, TBorderIcons icons, TFormStyle formStyle = fsNormal)
    {
        auto* const made = Create<TForm>(Application);
        made->BorderStyle = style;
        made->BorderIcons = icons;
        made->FormStyle = formStyle;
        made->SetCaption("Title");
        made->SetBounds(100, 100, 591, 300);
        return made;
    }

    template <class Bar = TTarncaption2>
    Bar* Open(TFormBorderStyle style = bsSingle, TBorderIcons icons = {biSystemMenu, biMinimize},
              TFormStyle formStyle = fsNormal)
    {
        Bar* const bar = ui.Run([&] {
            form = NewForm(style, icons, formStyle);
            form->WindowProc = [this, inner = form->WindowProc](TMessage& message) {
                Observe(message);
                inner(message);
            };
            auto* const made = Create<Bar>(*form);
            window = form->Handle();
            form->Show();
            return made;
        });
        UiThread::Settle();
        return bar;
    }

    // Sees each message that the bar lets through to the form.
    virtual void Observe(const TMessage& message)
    {
        if (message.Msg == WM_SYSCOMMAND)
            commands.push_back(message.WParam);
    }

    // Runs a step on the UI thread and waits for the painting that it causes.
    void Do(const std::function<void()>& step)
    {
        ui.Run(step);
        UiThread::Settle();
    }

    void Deactivate()
    {
        Do([] {
            TForm* const other = NewForm(bsSingle, {});
            other->SetTop(420);
            other->Show();
        });
    }

    // Window coordinates as a point of the screen; a negative x counts from the right edge.
    POINT At(int x, int y = 12) const
    {
        const RECT frame = WindowRect(window);
        return {(x < 0 ? frame.right : frame.left) + x, frame.top + y};
    }

    POINT CloseButton() const { return At(-13); }
    POINT MaximizeButton() const { return At(-31); }
    POINT MinimizeButton() const { return At(-47); }

    std::vector<COLORREF> Pixels(const RECT& area)
    {
        return ui.Run([&] {
            const WindowDC dc{window};
            std::vector<COLORREF> pixels;
            for (int y = area.top; y < area.bottom; ++y)
                for (int x = area.left; x < area.right; ++x)
                    pixels.push_back(GetPixel(dc, x, y));
            return pixels;
        });
    }

    COLORREF Pixel(int x, int y) { return Pixels(Bounds(x, y, 1, 1)).front(); }
    bool HasSysMenuStyle() const { return (GetWindowLongA(window, GWL_STYLE) & WS_SYSMENU) != 0; }

    // The system commands that have reached the form since the last call.
    std::vector<WPARAM> TakeCommands()
    {
        return ui.Run([this] { return std::exchange(commands, {}); });
    }

    // The forms report to this object, so they must go while it is whole.
    void TearDown() override
    {
        ui.Run(EndMenu);
        FreeForms();
    }

    Watched<TForm> form;
    HWND window = nullptr;
    std::vector<WPARAM> commands;
};
}
