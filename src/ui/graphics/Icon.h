// An icon among the library's own resources, stored in a form by its resource name.
#pragma once

#include "base/Module.h"

#include <string>

namespace porvane
{
struct TIcon
{
    std::string ResourceName;

    // At the size of a system metric; null when there is none. Windows owns the handle.
    HICON Handle(int sizeMetric = SM_CXICON) const
    {
        if (ResourceName.empty())
            return nullptr;
        const int size = GetSystemMetrics(sizeMetric);
        return static_cast<HICON>(LoadImageA(ThisModule(), ResourceName.c_str(), IMAGE_ICON, size, size, LR_SHARED));
    }
};
}
