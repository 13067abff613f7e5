#include "errors/WindowSettings.h"

#include "errors/Placement.h"
#include "errors/registry.h"
#include "ui/Screen.h"

namespace porvane
{
namespace
{
std::optional<int> SavedNumber(const char* name)
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(ProductRegKey + "\\Program Settings", false))
        return std::nullopt;
    try
    {
        return registry.ReadInteger(name);
    }
    catch (const ERegistryException&)
    {
        return std::nullopt;
    }
}
}

std::optional<POINT> SavedHostPosition()
{
    const auto x = SavedNumber("xPos");
    const auto y = SavedNumber("yPos");
    return x && y ? std::optional{POINT{*x, *y}} : std::nullopt;
}

std::optional<bool> SavedFlag(const char* name)
{
    const auto number = SavedNumber(name);
    return number ? std::optional{*number != 0} : std::nullopt;
}

bool ApplyWindowSettings(TCustomScaler& scaler, bool upwards, bool& cancelScaling)
{
    const POINT position = SavedHostPosition().value_or(DefaultHostPosition(Screen.Size()));
    xPos = position.x;
    yPos = position.y;

    // The two flags count only as a pair.
    const auto fullScreen = SavedFlag("FullScreen");
    const auto useGradientBar = SavedFlag("UseGradientBar");
    const bool saved = fullScreen && useGradientBar;
    if (!saved || !*fullScreen)
    {
        scaler.LimitScale = TScalerLimitScaling::NoUpScale;
        cancelScaling = cancelScaling || upwards;
    }
    return !saved || *useGradientBar;
}
}
