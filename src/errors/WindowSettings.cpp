/*
 * Reads the host's saved settings from the registry and applies them to a form that is being
 * scaled. Unreadable values become empty optionals, so ApplyWindowSettings alone chooses the
 * defaults. It reads the registry anew at each call and overwrites the shared xPos and yPos.
 */
#include "errors/WindowSettings.h"

#include "errors/Placement.h"
#include "errors/registry.h"
#include "ui/Screen.h"

namespace porvane
{
namespace
{
std::optional<int> Number(const TRegistry& registry, const char* name)
{
    try
    {
        return registry.ReadInteger(name);
    }
    catch (const ERegistryException&)
    {
        return std::nullopt;
    }
}

std::optional<bool> Flag(const TRegistry& registry, const char* name)
{
    const auto number = Number(registry, name);
    return number ? std::optional{*number != 0} : std::nullopt;
}
}

SavedSettings ReadSavedSettings()
{
    TRegistry registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(ProductRegKey + "\\Program Settings", false))
        return {};
    const auto x = Number(registry, "xPos");
    const auto y = Number(registry, "yPos");
    return {x && y ? std::optional{POINT{*x, *y}} : std::nullopt, Flag(registry, "FullScreen"),
            Flag(registry, "UseGradientBar")};
}

bool ApplyWindowSettings(TCustomScaler& scaler, bool upwards, bool& cancelScaling)
{
    const auto [savedPosition, fullScreen, useGradientBar] = ReadSavedSettings();
    const POINT position = savedPosition.value_or(DefaultHostPosition(Screen.Size()));
    xPos = position.x;
    yPos = position.y;

    // The two flags count only as a pair.
    const bool saved = fullScreen && useGradientBar;
    if (!saved || !*fullScreen)
    {
        scaler.LimitScale = TScalerLimitScaling::NoUpScale;
        // A cancellation already asked for is kept, and scaling down is not cancelled here.
        cancelScaling = cancelScaling || upwards;
    }
    // With FullScreen missing, the answer is true even if UseGradientBar is saved as 0.
    return !saved || *useGradientBar;
}
}
