// The exit confirmation: the back key opens one however often it is pressed,
// closing it lets the next press ask again, OK quits through the SDK.
#include <gtest/gtest.h>

#include "game/popups/exit/ExitSure.h"
#include "tests/game/popups/AdvertPopupFixture.h"

namespace lumora::test {
namespace {

using ExitSureTest = AdvertPopupFixture;

TEST_F(ExitSureTest, TheBackKeyOpensOneConfirmationAndAfterItsCloseAsksAgain) {
    PressBack();
    PressBack();
    EXPECT_EQ(Open(), std::vector<std::string>{"ExitSure"});
    EXPECT_TRUE(VelquinAdManager::Instance().EscapeCountDown);
    EXPECT_TRUE(PopManager::Pop().Value());

    Press("m_CloseButton");
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(VelquinAdManager::Instance().EscapeCountDown);
    EXPECT_FALSE(Called("quitApp"));

    PressBack();
    EXPECT_EQ(Open(), std::vector<std::string>{"ExitSure"});
}

TEST_F(ExitSureTest, OkClosesAndQuitsThroughTheSdk) {
    PressBack();
    Press("m_CliamButton");
    EXPECT_TRUE(Called("quitApp"));
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(PopManager::Pop().Value());
    EXPECT_EQ(ExitSure::Instance(), nullptr);
}

TEST_F(ExitSureTest, AMatchReloadedUnderTheConfirmationLetsTheBackKeyAskAgain) {
    PressBack();
    ASSERT_NE(ExitSure::Instance(), nullptr);
    LoadMatch(); // the view goes with the scene, never closed
    Frame();
    EXPECT_FALSE(VelquinAdManager::Instance().EscapeCountDown);
    PressBack();
    EXPECT_NE(ExitSure::Instance(), nullptr);
}

} // namespace
} // namespace lumora::test
