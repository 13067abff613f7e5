#include "ui/Message.h"

namespace porvane
{
bool AnswerTextMessage(TMessage& message, std::string& text)
{
    auto* const buffer = reinterpret_cast<char*>(message.LParam);
    switch (message.Msg)
    {
    case WM_SETTEXT:
        text = buffer != nullptr ? buffer : "";
        message.Result = TRUE;
        return true;
    case WM_GETTEXT:
        message.Result = 0;
        if (message.WParam > 0)
        {
            message.Result = static_cast<LRESULT>(text.copy(buffer, message.WParam - 1));
            buffer[message.Result] = '\0';
        }
        return true;
    case WM_GETTEXTLENGTH:
        message.Result = static_cast<LRESULT>(text.size());
        return true;
    default:
        return false;
    }
}

TShiftState HeldShiftKeys()
{
    TShiftState held;
    if (GetKeyState(VK_SHIFT) < 0)
        held.Include(ssShift);
    if (GetKeyState(VK_MENU) < 0)
        held.Include(ssAlt);
    if (GetKeyState(VK_CONTROL) < 0)
        held.Include(ssCtrl);
    return held;
}

TShiftState ShiftKeysOf(LPARAM keyData)
{
    return keyData == 0 ? TShiftState{} : HeldShiftKeys();
}
}
