// The developer advert panels: each opens without arguments, the tabs swap
// one for another, the loading panel follows each unit's state, the show
// panel writes what each advert answered and the native panel places the
// SDK's card and takes it away when it closes.
#include <gtest/gtest.h>

#include "engine/locale/Localization.h"
#include "game/ad/NativeAd.h"
#include "game/popups/dev/DevPanel_AdNative.h"
#include "tests/game/popups/AdvertPopupFixture.h"

namespace lumora::test {
namespace {

class DevPanelsTest : public AdvertPopupFixture {
protected:
    DevPanelsTest() {
        NativeAd::ResetRect();
        Localization::Load(Resources::Root());
        Localization::SetLanguage("English");
    }
    ~DevPanelsTest() override {
        NativeAd::ResetRect();
        Localization::Clear();
    }
    void Show(const PopType kind) {
        PopManager::Instance().Show(kind, {});
        Frame();
    }
};

TEST_F(DevPanelsTest, TheTabsSwapOnePanelForAnother) {
    Show(PopType::DevPanel_AdLoading);
    ASSERT_EQ(Open(), std::vector<std::string>{"DevPanel_AdLoading"});
    const struct {
        const char* tab;
        const char* panel;
    } steps[] = {
        {"m_TabShow", "DevPanel_AdShow"},       {"m_TabNative", "DevPanel_AdNative"},
        {"m_TabNative", "DevPanel_AdNative"}, // its own tab keeps it
        {"m_TabLoading", "DevPanel_AdLoading"},
    };
    for (const auto& step : steps) {
        Press(step.tab);
        EXPECT_EQ(Open(), std::vector<std::string>{step.panel}) << step.tab;
    }
    Press("m_CloseButton");
    EXPECT_TRUE(Open().empty());
    EXPECT_FALSE(PopManager::Pop().Value());
}

TEST_F(DevPanelsTest, TheLoadingPanelFollowsTheUnitsAndLoadsOnDemand) {
    Show(PopType::DevPanel_AdLoading);
    const std::string notReady = Localization::Get("DevPanel/NotReady");
    for (const char* state : {"m_VideoState", "m_InterState", "m_NativeState"}) EXPECT_EQ(Label(state), notReady);
    m_Sdk->ready = true;
    Frame();
    for (const char* state : {"m_VideoState", "m_InterState", "m_NativeState"}) {
        EXPECT_EQ(Label(state), Localization::Get("DevPanel/Ready")) << state;
    }
    m_Sdk->ready = false; // the load buttons load what is not there yet
    Press("m_LoadVideo");
    Press("m_LoadInter");
    Press("m_LoadNative");
    EXPECT_TRUE(Called("loadReward"));
    EXPECT_TRUE(Called("loadInterstitial|IV"));
    EXPECT_TRUE(Called("loadNative"));
}

TEST_F(DevPanelsTest, TheShowPanelWritesWhatEachAdvertAnswered) {
    Show(PopType::DevPanel_AdShow);
    Press("m_ShowVideo");
    Press("m_ShowInter");
    EXPECT_EQ(Label("m_VideoStatus"), "Last: NOREADY");
    EXPECT_EQ(Label("m_InterStatus"), "Last: FAIL");
}

TEST_F(DevPanelsTest, TheNativePanelPlacesTheCardAndItsCloseTakesItAway) {
    m_Sdk->ready = true;
    Show(PopType::DevPanel_AdNative);
    NativeAd* card = DevPanel_AdNative::Instance()->Card();
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->NativeShowing());
    Press("m_ShowNative");
    EXPECT_TRUE(card->NativeShowing());
    EXPECT_TRUE(Called("showNative"));
    EXPECT_GT(card->GetWidth(), 0.0f);
    // The rectangle sent is the one written, in whole screen pixels.
    EXPECT_EQ(Label("m_RectText"), "x 110  y 770  860 × 300 px");
    EXPECT_TRUE(Called("showNative|NA|110.000000|770.000000|860.000000|300.000000"));

    Press("m_CloseButton");
    EXPECT_TRUE(Called("hideNative"));
    EXPECT_TRUE(Open().empty());
}

} // namespace
} // namespace lumora::test
