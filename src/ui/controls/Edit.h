// A line of text to type into.
#pragma once

#include "ui/WinControl.h"

namespace porvane
{
struct TSelection
{
    int Start = 0;
    int End = 0;
};

class TEdit : public TWinControl
{
public:
    explicit TEdit(TComponent* owner);

    TSelection Selection() const;
    void Select(TSelection selection);
    void SelectAll() { Select({0, -1}); }

    // Limits typing, not SetText; 0 for no limit.
    void SetMaxLength(int length);
    void SetReadOnly(bool readOnly);
    // Shows an asterisk for each character, and lets nothing be copied out.
    bool Masked() const { return FMasked; }
    void SetMasked(bool masked);

    void Publish(TFiler& filer) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;

private:
    int FMaxLength = 0;
    bool FReadOnly = false;
    bool FMasked = false;
};
}
