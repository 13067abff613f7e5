// An icon among the library's own resources, stored in a form by its resource name.
#pragma once

#include "base/Module.h"

#include <string>

namespace porvane
{
struct TIcon
{
    std::string ResourceName;

    // Null when there is none. Windows owns the handle.
    HICON Handle() const { return ResourceName.empty() ? nullptr : LoadIconA(ThisModule(), ResourceName.c_str()); }
};
}
