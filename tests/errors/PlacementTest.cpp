#include "errors/Placement.h"
#include "errors/WindowSettings.h"
#include "installation/Installation.h"

#include <gmock/gmock.h>

#include <climits>

namespace porvane
{
namespace
{
TEST(Placement, FollowsTheHostWhereThatFitsAndCentresOtherwise)
{
    constexpr SIZE login{591, 358};
    const std::pair<POINT, POINT> cases[] = {
        {DefaultHostPosition({1024, 768}), {192, 145}},
        {DefaultHostPosition({2560, 1024}), {320, 273}},
        {DefaultHostPosition({600, 400}), {-20, -39}},
        {CheckedHostPosition({384, 315}, {1024, 768}, 453), {384, 315}},
        {CheckedHostPosition({-10, 0}, {1024, 768}, 453), {192, 145}},
        {CheckedHostPosition({2000, 100}, {2560, 1024}, 453), {413, 273}},
        {ErrorBoxPosition({100, 50}, {1024, 768}, 378), {230, 200}},
        {ErrorBoxPosition({385, 50}, {1024, 768}, 378), {192, 145}},
        {ErrorBoxPosition({0, 316}, {1024, 768}, 378), {192, 145}},
        {ErrorBoxPosition({INT_MAX, 0}, {2560, 1024}, 378), {451, 273}},
        {LoginPosition(POINT{100, 50}, {1280, 1024}, login), {125, 120}},
        {LoginPosition(POINT{-25, -70}, {1280, 1024}, login), {0, 0}},
        {LoginPosition(POINT{1250, 50}, {1280, 1024}, login), {344, 320}},
        {LoginPosition(std::nullopt, {3840, 1024}, login), {664, 320}},
        {LoginPosition(POINT{0, 0}, {591, 768}, login), {0, 0}},
    };
    for (const auto& [got, wanted] : cases)
        EXPECT_THAT(got, testing::FieldsAre(wanted.x, wanted.y)) << "case " << (&got - &cases[0].first) / 2;
}

TEST(WindowSettings, TheTwoFlagsAndTheTwoNumbersFallBackInPairs)
{
    const sample::RegistrySandbox registry;
    const std::string key = ProductRegKey + "\\Program Settings";
    const auto apply = [](bool upwards) {
        TScaler scaler{nullptr};
        bool cancel = false;
        const bool gradient = ApplyWindowSettings(scaler, upwards, cancel);
        return std::tuple{gradient, cancel, xPos, yPos};
    };

    registry.SetDword(HKEY_CURRENT_USER, key, "UseGradientBar", 0);
    registry.SetDword(HKEY_CURRENT_USER, key, "xPos", 10);
    EXPECT_EQ(apply(true), std::tuple(true, true, 192, 145));
    EXPECT_EQ(apply(false), std::tuple(true, false, 192, 145));

    registry.SetDword(HKEY_CURRENT_USER, key, "FullScreen", 1);
    registry.SetDword(HKEY_CURRENT_USER, key, "yPos", 20);
    EXPECT_EQ(apply(true), std::tuple(false, false, 10, 20));

    registry.SetString(HKEY_CURRENT_USER, key, "UseGradientBar", "0");
    registry.SetString(HKEY_CURRENT_USER, key, "xPos", "10");
    EXPECT_EQ(apply(true), std::tuple(true, true, 192, 145));
}
}
}
