/*
 * Checks when the board vibrates and what it stores about that. A pulse reaches the recording
 * service only while the stored switch is on and vibration is supported. Creating the controller
 * starts the service and deactivating its object releases it, so the first call of Instance()
 * already leaves a trace in the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/data/DataKeys.h"
#include "game/fruit/board/VibrationController.h"
#include "tests/engine/log/LogCapture.h"
#include "tests/game/fruit_board/BoardFeedbackFixture.h"

namespace lumora {
namespace {

class HapticsTest : public test::BoardFeedbackFixture {
protected:
    // A missing key reads as 1, so vibration counts as on until something is stored.
    static int Stored() { return Prefs::Plain().GetInt(DataKeys::VibrationsEnabled, 1); }
};

TEST_F(HapticsTest, TheControllerAsksForSupportAndStartsTheServiceWhenCreated) {
    VibrationController& controller = VibrationController::Instance();
    EXPECT_EQ(&VibrationController::Instance(), &controller);
    EXPECT_TRUE(VibrationController::supportsVibrations);
    EXPECT_EQ(m_Haptics->inits, 1);
    controller.GetObject().SetActive(false);
    EXPECT_EQ(m_Haptics->releases, 1);
}

TEST_F(HapticsTest, AMergePulseIsGivenWhileSwitchedOnAndLogged) {
    testing::LogCapture log;
    VibrationController::Instance().playVibration(HapticTypes::Success);
    EXPECT_EQ(m_Haptics->pulses, (std::vector<HapticTypes>{HapticTypes::Success}));
    const auto infos = log.Infos();
    EXPECT_NE(std::find(infos.begin(), infos.end(), "bofang"), infos.end());
}

TEST_F(HapticsTest, SwitchedOffOrUnsupportedHapticsGiveNoPulse) {
    Prefs::Plain().SetInt(DataKeys::VibrationsEnabled, 0);
    VibrationController::Instance().playVibration(HapticTypes::Success);
    EXPECT_TRUE(m_Haptics->pulses.empty());

    // The switch goes back on first, so that only the missing support can explain the absent
    // pulse.
    Prefs::Plain().SetInt(DataKeys::VibrationsEnabled, 1);
    m_Haptics->supported = false;
    VibrationController::supportsVibrations = false;
    VibrationController::Instance().playVibration(HapticTypes::Success);
    EXPECT_TRUE(m_Haptics->pulses.empty());
}

TEST_F(HapticsTest, TogglingStoresOnlyAChangeAndSwitchingOnGivesOneFeedbackPulse) {
    VibrationController& controller = VibrationController::Instance();
    controller.toggleVibrations(true);
    // On is already the default, so this call changes nothing. HasKey is asked because Stored()
    // would return 1 with or without a stored value.
    EXPECT_FALSE(Prefs::Plain().HasKey(DataKeys::VibrationsEnabled));
    EXPECT_TRUE(m_Haptics->pulses.empty());

    controller.toggleVibrations(false);
    EXPECT_EQ(Stored(), 0);
    EXPECT_TRUE(m_Haptics->pulses.empty());

    controller.toggleVibrations(true);
    EXPECT_EQ(Stored(), 1);
    // One pulse in total for the three calls, given by the only one that went from off to on.
    EXPECT_EQ(m_Haptics->pulses, (std::vector<HapticTypes>{HapticTypes::Success}));
}

} // namespace
} // namespace lumora
