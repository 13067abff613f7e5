#include "ui/controls/Edit.h"

#include "base/Filer.h"

namespace porvane
{
TEdit::TEdit(TComponent* owner) : TWinControl{owner}
{
    TabStop = true;
    Color = clWindow;
}

TSelection TEdit::Selection() const
{
    TSelection selection;
    Send(EM_GETSEL, reinterpret_cast<WPARAM>(&selection.Start), reinterpret_cast<LPARAM>(&selection.End));
    return selection;
}

void TEdit::Select(TSelection selection)
{
    SendMessageA(Handle(), EM_SETSEL, selection.Start, selection.End);
}

void TEdit::SetMaxLength(int length)
{
    FMaxLength = length;
    Send(EM_SETLIMITTEXT, length);
}

void TEdit::SetReadOnly(bool readOnly)
{
    FReadOnly = readOnly;
    Send(EM_SETREADONLY, readOnly);
}

void TEdit::SetMasked(bool masked)
{
    FMasked = masked;
    Send(EM_SETPASSWORDCHAR, masked ? '*' : 0);
}

void TEdit::Publish(TFiler& filer)
{
    TWinControl::Publish(filer);
    filer.Property(
        "Text", Text(), [this](const std::string& text) { SetText(text); }, false);
    filer.Property("MaxLength", FMaxLength, [this](int length) { SetMaxLength(length); });
    filer.Property("Masked", FMasked, [this](bool masked) { SetMasked(masked); });
    filer.Property("ReadOnly", FReadOnly, [this](bool readOnly) { SetReadOnly(readOnly); });
}

void TEdit::CreateParams(TCreateParams& params) const
{
    params.NativeClass = "EDIT";
    params.Style |= ES_AUTOHSCROLL | (FReadOnly ? ES_READONLY : 0);
    params.ExStyle = WS_EX_CLIENTEDGE;
}

void TEdit::WindowCreated()
{
    SetMaxLength(FMaxLength);
    SetMasked(FMasked);
}
}
