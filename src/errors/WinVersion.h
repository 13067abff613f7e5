// Which Windows this is.
#pragma once

namespace porvane
{
// Versions 5.1 to 6.x of the NT family. Later ones report 6.2 to a program that does not declare that it knows them.
bool IsWinXPOrLater();
}
