// What the two gradient caption bars share. A bar takes the system-menu style from its owner form's window, so that
// Windows draws neither icon nor buttons, and paints and works the caption strip itself until it is freed.
#pragma once

#include "base/Filer.h"
#include "components/caption/CaptionDrawing.h"
#include "components/caption/SystemButton.h"
#include "ui/Form.h"

namespace porvane
{
class TCustomCaption : public TComponent
{
public:
    // The window gets Windows' caption back, with the current text. It is neither shown nor moved.
    ~TCustomCaption() override;

    // The gradient runs from the begin colour at the left to the end colour at the right, in NumColors bands.
    TColor ActiveBeginColor() const { return FActiveBeginColor; }
    void SetActiveBeginColor(TColor color) { Change(FActiveBeginColor, color); }
    TColor ActiveEndColor() const { return FActiveEndColor; }
    void SetActiveEndColor(TColor color) { Change(FActiveEndColor, color); }
    TColor InactiveBeginColor() const { return FInactiveBeginColor; }
    void SetInactiveBeginColor(TColor color) { Change(FInactiveBeginColor, color); }
    TColor InactiveEndColor() const { return FInactiveEndColor; }
    void SetInactiveEndColor(TColor color) { Change(FInactiveEndColor, color); }
    int NumColors() const { return FNumColors; }
    void SetNumColors(int count) { Change(FNumColors, count); }

    // The first text from the left. A font that is changed in place shows at the next paint.
    const std::string& ApplicationName() const { return FApplicationName; }
    void SetApplicationName(const std::string& name) { Change(FApplicationName, name); }
    TFont& ApplicationNameFont() { return FApplicationNameFont; }
    void SetApplicationNameFont(const TFont& font) { AssignFont(FApplicationNameFont, font); }
    TColor ActiveFontColor() const { return FActiveFontColor; }
    void SetActiveFontColor(TColor color) { Change(FActiveFontColor, color); }
    TColor InactiveFontColor() const { return FInactiveFontColor; }
    void SetInactiveFontColor(TColor color) { Change(FInactiveFontColor, color); }

    TFont& CaptionFont() { return FCaptionFont; }
    void SetCaptionFont(const TFont& font) { AssignFont(FCaptionFont, font); }
    // True makes the fonts follow the height of the strip.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize) { Change(FAutoSize, autoSize); }

    void Loaded() override;

protected:
    struct ButtonOptions
    {
        bool MaximizeEnabled = true;
        bool ShowAddButton = false;
    };

    // Raises, under the given name, when the owner is not a form.
    TCustomCaption(TComponent* owner, const char* name);

    // The last step of a derived constructor.
    template <class Button>
    void TakeOverCaption()
    {
        for (const auto kind : {ButtonKind::Close, ButtonKind::Maximize, ButtonKind::Minimize, ButtonKind::Help})
            CreateButton<Button>(kind);
        Attach();
    }

    template <class Button>
    Button* CreateButton(ButtonKind kind)
    {
        auto* const button = Create<Button>(*this, FForm);
        button->SetKind(kind);
        FButtons.insert(std::ranges::upper_bound(FButtons, kind, {}, &TCustomSystemButton::Kind), button);
        return button;
    }

    virtual CaptionTexts Texts(const std::string& caption, bool active) const = 0;
    virtual ButtonOptions Options() const { return {}; }

    template <class T>
    void Change(T& field, const T& value)
    {
        if (std::exchange(field, value) != value)
            FrameChanged();
    }

    template <class T>
    void PublishValue(TFiler& filer, std::string_view name, T& field)
    {
        filer.Property(name, field, [this, &field](const T& value) { Change(field, value); });
    }

    void AssignFont(TFont& field, const TFont& font);
    TFont FormFont(TSet<TFontStyle> style) const;

    TForm& FForm;
    TColor FActiveBeginColor = clNavy;
    TColor FActiveEndColor = clBlue;
    TColor FInactiveBeginColor = clGray;
    TColor FInactiveEndColor = clSilver;
    TColor FActiveFontColor = clWhite;
    TColor FInactiveFontColor = clSilver;
    std::string FApplicationName;
    TFont FApplicationNameFont = FormFont({fsBold});
    TFont FCaptionFont = FormFont({});
    bool FAutoSize = false;
    int FNumColors = 64;

private:
    void Attach();
    void HookWindow();
    void UnhookWindow();
    void FrameChanged() const;
    void RestoreSysMenuStyle() const;
    void RemoveSysMenuStyle() const;

    // CustomCaptionMessages.cpp
    void CaptionWindowProc(TMessage& message) noexcept;
    void FormWindowProc(TMessage& message);
    void Dispatch(TMessage& message);
    void CallOldWindowProc(TMessage& message) const;
    bool AnswerText(TMessage& message);
    void WMNCPaint(TMessage& message);
    void WMNCActivate(TMessage& message);
    void WMActivate(TMessage& message);
    void WMDestroy(TMessage& message);
    void WMCommand(TMessage& message);
    void WMSysCommand(TMessage& message);

    // CustomCaptionPaint.cpp
    void CalculateAreas();
    TFormBorderStyle ReadBorderStyle() const;
    bool IsFormActive() const;
    void PaintCaption(bool active);

    // CustomCaptionMouse.cpp. The steps that answer true have handled the message.
    void WMNCMouse(TMessage& message);
    bool CaptionMouse(TMessage& message, POINT at);
    TCustomSystemButton* FindButtonAt(POINT at) const;
    bool Offers(ButtonKind kind) const;
    HMENU PrepareSystemMenu() const;
    bool IconClick(TMessage& message, POINT at);
    bool IconClickRelease();
    bool CaptionDoubleClick(POINT at) const;
    bool CaptionRightDown(POINT at);
    bool CaptionRightUp();
    void StartIconDrag(POINT at);
    void WMMouseMove(TMessage& message);
    void WMLButtonUp(TMessage& message);

    TBorderIcons FBorderIcons = FForm.BorderIcons;
    HWND FFormHandle = FForm.Handle();
    LONG FSavedStyle = GetWindowLongA(FFormHandle, GWL_STYLE);
    // Kept here in place of the window's text, or Windows would paint its own caption at every change.
    std::string FCaptionText = FForm.Caption();
    WNDPROC FObjectInstance = nullptr;
    WNDPROC FOldWndProc = nullptr;
    TWndMethod FOldWindowProc = FForm.WindowProc;

    // In the order of their kinds. They go with the window, and nothing is laid out or painted after that.
    std::vector<TCustomSystemButton*> FButtons;
    CaptionAreas FAreas;

    // A right press on the caption waits for its release to open the menu.
    bool FMenuArmed = false;
    // Of the last left press on the icon or on the minimized window; 0 when there is none.
    DWORD FIconClickTime = 0;
    // A left press on the minimized window waits for a move, which drags it, or the release, which opens the menu.
    bool FIconDragArmed = false;
    bool FIconDragging = false;
    // In window coordinates, and on the screen.
    POINT FDragStart{};
    POINT FDragLast{};
};
}
