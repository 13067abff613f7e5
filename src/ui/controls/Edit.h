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
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly);

    void Publish(TFiler& filer) override;

protected:
    void CreateParams(TCreateParams& params) const override;
    void WindowCreated() override;

private:
    int FMaxLength = 0;
    bool FReadOnly = false;
};
}
