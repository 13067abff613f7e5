// The window settings that the host saves in the registry and all dialogs share.
#pragma once

#include "components/scaler/Scaler.h"

#include <optional>

namespace porvane
{
inline const std::string ProductRegKey = "\\SOFTWARE\\Quelbo Ravimorworks\\Lumivex\\4";
inline const std::string ControlAppRegKey = ProductRegKey + "\\ControlApp";

// The place of the host's window as the last scale event left it; kept for as long as the library is loaded.
inline int xPos = 0;
inline int yPos = 0;

// What the registry holds. A value that is missing or no number is empty, and the position needs both of its own.
struct SavedSettings
{
    std::optional<POINT> Position;
    std::optional<bool> FullScreen;
    std::optional<bool> UseGradientBar;
};

SavedSettings ReadSavedSettings();

// The body of a form's scale event: sets xPos and yPos, and lets the form grow only when the host runs full screen.
// Returns the setting UseGradientBar.
bool ApplyWindowSettings(TCustomScaler& scaler, bool upwards, bool& cancelScaling);
}
