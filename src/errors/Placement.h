// Where the dialogs go on the screen, from where the host last saved its main window.
#pragma once

#include <windows.h>

#include <optional>

namespace porvane
{
// Where the host's window is taken to be when it has saved no position.
POINT DefaultHostPosition(SIZE screen);

// The position itself when the host's window fits the screen there, else one that centres a form of this width.
POINT CheckedHostPosition(POINT host, SIZE screen, int formWidth);

POINT ErrorBoxPosition(POINT host, SIZE screen, int boxWidth);
POINT PathDialogPosition(POINT host);
POINT LoginPosition(std::optional<POINT> host, SIZE screen, SIZE form);
}
