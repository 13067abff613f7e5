// Window procedures that call a method. They come from a fixed pool of compiled functions, so no memory has to be
// both written and run.
#pragma once

#include "ui/Message.h"

namespace porvane
{
// Raises when the pool is used up. What the method raises goes to the application.
WNDPROC MakeObjectInstance(TWndMethod method);
// May be called while the method runs.
void FreeObjectInstance(WNDPROC instance);
}
