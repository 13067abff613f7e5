// Writes a form and its components as the text of a form resource.
#pragma once

#include "base/Component.h"

namespace porvane
{
// What LoadComponents reads. Only the components that the root owns itself are written, and all need a name.
std::string SaveComponents(TComponent& root);
}
