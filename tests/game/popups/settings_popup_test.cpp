// The settings popup over the real match: its switches change sound and
// haptics at once and are stored, and the exchange rules follow the
// online-earning switch while the popup is open.
#include <gtest/gtest.h>

#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/ad/NativeAd.h"
#include "game/data/GameDataMgr.h"
#include "game/fruit/board/AudioManager.h"
#include "game/fruit/board/VibrationController.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/settings/SettingPopUPView.h"
#include "tests/game/scenes/MatchSceneFixture.h"

namespace lumora::test {
namespace {

// Opens the settings popup through PopManager over a loaded match and checks its effect on other
// parts of the game. Setting a Toggle takes the place of a tap, so its change handler has to carry
// the value on to the audio and vibration code. Parts are found through the popup's instance, so
// Part and Switch work only between Open and Close.
class SettingsPopupTest : public MatchSceneFixture {
protected:
    SettingsPopupTest() {
        LoadMatch();
        Frame();
    }
    static Object& Part(const char* name) {
        Object* part = SettingPopUPView::Instance()->GetObject().FindDescendant(name);
        EXPECT_NE(part, nullptr) << name;
        return *part;
    }
    static Toggle& Switch(const char* name) { return *Part(name).GetComponent<Toggle>(); }
    void Open() {
        PopManager::Instance().Show(PopType::SettingPopUPView, {});
        ASSERT_NE(SettingPopUPView::Instance(), nullptr);
    }
    // The popup must be open. The frame after OnClose lets it go away, so Instance() is null
    // before the next Open.
    void Close() {
        SettingPopUPView::Instance()->OnClose();
        Frame();
    }
};

TEST_F(SettingsPopupTest, SwitchesApplyAtOnceAndAreTheSameWhenOpenedAgain) {
    Open();
    EXPECT_TRUE(Switch("MusicToggle").IsOn());
    EXPECT_TRUE(Switch("ShockToggle").IsOn());
    Switch("MusicToggle").SetIsOn(false);
    Switch("ShockToggle").SetIsOn(false);
    EXPECT_EQ(AudioManager::AudioListeneropen(), 0);
    EXPECT_FALSE(VibrationController::VibrationsEnabled());
    Close();

    Open();
    EXPECT_FALSE(Switch("MusicToggle").IsOn());
    EXPECT_FALSE(Switch("ShockToggle").IsOn());
    Switch("MusicToggle").SetIsOn(true);
    EXPECT_EQ(AudioManager::AudioListeneropen(), 1);
    // The value may be stored under the key with or without the prefix. The default of -1 keeps a
    // missing key from passing as a stored 1.
    EXPECT_EQ(Prefs::Plain().GetInt("lumoraAudioListeneropen", -1) == 1 ||
                  Prefs::Plain().GetInt("AudioListeneropen", -1) == 1,
              true);
}

TEST_F(SettingsPopupTest, ExchangeRulesFollowTheOnlineEarningSwitchWhileOpen) {
    DataBool& earning = GameDataManager::Instance().OnlineEarningSwitch;
    // Set before opening, so the first check covers the value read at opening and the next one
    // covers a change that arrives while the popup is already up.
    earning.SetValue(false);
    Open();
    EXPECT_FALSE(Part("m_slotsButton").ActiveSelf());
    earning.SetValue(true);
    EXPECT_TRUE(Part("m_slotsButton").ActiveSelf());
    Close();
    earning.SetValue(false); // the closed popup no longer listens
    EXPECT_EQ(SettingPopUPView::Instance(), nullptr);
}

TEST_F(SettingsPopupTest, ShowsTheNativeCardWhileOpen) {
    // The card is created before Open so that there is one to show when the popup appears.
    Object& holder = Object::Create("NativeCard");
    holder.AddComponent<Image>().SetEnabled(false);
    NativeAd& card = holder.AddComponent<NativeAd>();
    Open();
    EXPECT_TRUE(card.NativeShowing());
    Close();
    EXPECT_FALSE(card.NativeShowing());
}

} // namespace
} // namespace lumora::test
