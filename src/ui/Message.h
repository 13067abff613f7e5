// A window message on its way through the class library.
#pragma once

#include "base/Set.h"

#include <windows.h>

#include <functional>
#include <string>

namespace porvane
{
struct TMessage
{
    UINT Msg = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
};

using TWndMethod = std::function<void(TMessage&)>;

// Answers WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH from a text kept outside Windows. False for other messages.
bool AnswerTextMessage(TMessage& message, std::string& text);

enum TMouseButton
{
    mbLeft,
    mbRight,
    mbMiddle,
};

enum TShiftKey
{
    ssShift,
    ssAlt,
    ssCtrl,
};

using TShiftState = TSet<TShiftKey>;

TShiftState HeldShiftKeys();

// The shift keys that belong to a key message. One that a program made up carries no key data and has none: a Tab
// posted while the user still holds Shift for a capital must not turn into Shift+Tab.
TShiftState ShiftKeysOf(LPARAM keyData);
}
