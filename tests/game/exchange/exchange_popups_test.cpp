// The exchange screens over the real match: the rules from the settings, the
// action popups' shared shape (a second request refused with its close
// action run), the prize pager, the fragment popup's OK or video button and
// the requirement rows.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/ExchangeData.h"
#include "game/fruit/GameManager.h"
#include "game/fruit/special/SpecialFruitManager.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/exchange/ExChangeRule.h"
#include "game/popups/exchange/ExchangePopups.h"
#include "game/popups/exchange/ExchangeTexts.h"
#include "game/userinfo/UserInfoManager.h"
#include "tests/game/scenes/MatchSceneFixture.h"
#include "tests/game/sdk/FakeNativeBridge.h"

namespace lumora::test {
namespace {

// The goods and popup records live in a singleton that outlasts the scene, so they are cleared
// before each test and again after it. A test that wants records sets them itself before opening
// the popup.
class ExchangePopupsTest : public MatchSceneFixture {
protected:
    ExchangePopupsTest() {
        LoadMatch();
        Frame();
        UserInfoManager::Instance().M_exchangeGoodsData().reset();
        UserInfoManager::Instance().M_exchangepopupData().reset();
    }
    ~ExchangePopupsTest() override {
        UserInfoManager::Instance().M_exchangeGoodsData().reset();
        UserInfoManager::Instance().M_exchangepopupData().reset();
    }
    // The order is show, OK, close. Taking PopAction parameters turns each lambda into that type
    // before it is wrapped, which matters because std::any gives back only the exact type it
    // holds.
    static PopArgs Actions(PopAction show, PopAction ok, PopAction close) {
        return {std::any(std::move(show)), std::any(std::move(ok)), std::any(std::move(close))};
    }
    static std::string Label(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        Text* text = part != nullptr ? part->GetComponent<Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Looks at the whole chain of parents, so a part under a hidden row counts as hidden. So does
    // a part that does not exist.
    static bool Shown(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        return part != nullptr && part->ActiveInHierarchy();
    }
    // The ASSERT leaves only this helper; the calling test goes on after the recorded failure.
    static void Press(PopUp& popup, const char* name) {
        Object* part = popup.GetObject().FindDescendant(name);
        ASSERT_NE(part, nullptr) << name;
        part->GetComponent<Button>()->Click();
    }

    // As a member it is built before the constructor body, so it is in place when LoadMatch runs.
    // Tests set online parameters through its state.
    FakeNativeSdk sdk;
};

TEST(ExchangeTextsTest, ProgressReadsAsAShareAndShowsAsAPercentWithThreeDecimals) {
    // The text must be a number as a whole: "0.5x" reads as 0 and not as 0.5, just like empty
    // text.
    EXPECT_FLOAT_EQ(ExchangeProgress("0.5"), 0.5f);
    EXPECT_FLOAT_EQ(ExchangeProgress(""), 0.0f);
    EXPECT_FLOAT_EQ(ExchangeProgress("half"), 0.0f);
    EXPECT_FLOAT_EQ(ExchangeProgress("0.5x"), 0.0f);
    EXPECT_EQ(ExchangePercentText(0.5f), "50.000%");
    EXPECT_EQ(ExchangePercentText(0.12345f), "12.345%");
    EXPECT_EQ(ExchangeIconPath("iPad Pro"), "Exchange/icon/iPad ProIcon");
}

TEST_F(ExchangePopupsTest, TheRulesOpenFromTheSettingsOnceWithTheirText) {
    PopManager::Instance().Show(PopType::SettingPopUPView, {});
    PopUp* settings = PopManager::Instance().CurrentPopUp();
    ASSERT_NE(settings, nullptr);
    Press(*settings, "m_slotsButton");
    // The second press must not stack another copy; the list of names below holds the rules once.
    Press(*settings, "m_slotsButton");
    ExChangeRule* rule = ExChangeRule::Instance();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(Label(*rule, "DesText"), Localization::Get("slotslruleliulian"));
    EXPECT_EQ(PopManager::Instance().PopNames(), (std::vector<std::string>{"SettingPopUPView", "ExChangeRule"}));
    Press(*rule, "m_CloseButton");
    // The closed popup is looked up only after a frame, which lets the closing finish.
    Frame();
    EXPECT_EQ(ExChangeRule::Instance(), nullptr);
}

TEST_F(ExchangePopupsTest, ActionPopupsRunTheirActionsAndRefuseASecondCopyWithItsCloseAction) {
    int shown = 0, oks = 0, closes = 0;
    const PopArgs args = Actions([&] { ++shown; }, [&] { ++oks; }, [&] { ++closes; });
    // Opening runs the show action straight away, before any frame.
    PopManager::Instance().Show(PopType::ExChangevideoResult, args);
    ExChangevideoResult* popup = ExChangevideoResult::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(shown, 1);
    // With a copy already open the call returns null, and the caller learns of the refusal through
    // its close action.
    EXPECT_EQ(ExChangevideoResult::Show([&] { ++shown; }, {}, [&] { ++closes; }), nullptr);
    EXPECT_EQ(closes, 1); // the refused request's close action
    Press(*popup, "m_OkButton");
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(ExChangevideoResult::Instance(), popup); // OK alone does not close it
    Press(*popup, "m_CloseButton");
    // One from the refused request and one from the popup's own close button.
    EXPECT_EQ(closes, 2);
    Frame();
    EXPECT_EQ(ExChangevideoResult::Instance(), nullptr);
}

TEST_F(ExchangePopupsTest, ThePagerShowsOnePageAPrizeWithItsProgress) {
    ExchangeGoods goods;
    // The last field is the progress as a share in text, so "0.5" shows as 50.000% and "0.25" as
    // 25.000%.
    goods.list = {{"iPad Pro", 10, "5", "0.5"}, {"Gift card", 3, "1", "0.25"}};
    UserInfoManager::Instance().M_exchangeGoodsData() = goods;
    PopManager::Instance().Show(PopType::ExChangeMain, Actions({}, {}, {}));
    ExChangeMain* popup = ExChangeMain::Instance();
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_EQ(popup->PrizeCount(), 2);
    EXPECT_EQ(Label(*popup, "m_destext"), "iPad Pro");
    EXPECT_EQ(Label(*popup, "m_slidertext"), "50.000%");
    EXPECT_TRUE(Shown(*popup, "m_nextButton"));
    // Pages count from zero, so this is the second prize.
    popup->ShowPage(1);
    EXPECT_EQ(Label(*popup, "m_destext"), "Gift card");
    EXPECT_EQ(Label(*popup, "m_slidertext"), "25.000%");
}

// The arrows turn pages only where there is one to turn to.
TEST_F(ExchangePopupsTest, ThePagersArrowsShowOnlyWhereThereIsAPageToTurnTo) {
    struct Case {
        int prizes;
        bool next;
    };
    // With no prizes or one there is nowhere to go; from two on, the first page has a next one.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{3, true}}) {
        SCOPED_TRACE(c.prizes);
        ExchangeGoods goods;
        for (int i = 0; i < c.prizes; ++i) goods.list.push_back({"Gift card", 3, "1", "0.25"});
        // The list has to be stored before the popup is shown, since the popup takes its pages
        // from it.
        UserInfoManager::Instance().M_exchangeGoodsData() = goods;
        PopManager::Instance().Show(PopType::ExChangeMain, Actions({}, {}, {}));
        ExChangeMain* popup = ExChangeMain::Instance();
        ASSERT_NE(popup, nullptr);
        Frame();
        EXPECT_FALSE(Shown(*popup, "m_prevButton")) << "the first page has none before it";
        EXPECT_EQ(Shown(*popup, "m_nextButton"), c.next);
        // Each round needs a new popup, and a copy still open would make the next Show be refused.
        popup->OnClose();
        Frame();
    }
}

TEST_F(ExchangePopupsTest, WithoutRecordsThePagerAndTheFragmentPopupShowTheirEmptyLayout) {
    // The fixture has cleared the records, so both popups open with nothing to show and must fall
    // back to zero progress without failing.
    PopManager::Instance().Show(PopType::ExChangeMain, Actions({}, {}, {}));
    ASSERT_NE(ExChangeMain::Instance(), nullptr);
    EXPECT_EQ(ExChangeMain::Instance()->PrizeCount(), 0);
    EXPECT_EQ(Label(*ExChangeMain::Instance(), "m_slidertext"), "0.000%");
    ExChangeMain::Instance()->OnClose();
    Frame();
    PopManager::Instance().Show(PopType::ExChangeVideo, Actions({}, {}, {}));
    ASSERT_NE(ExChangeVideo::Instance(), nullptr);
    EXPECT_EQ(Label(*ExChangeVideo::Instance(), "m_slidertext"), "0.000%");
}

TEST_F(ExchangePopupsTest, TheFragmentPopupOffersAVideoOnlyFromTheOnlineCountOn) {
    // The online value is text and acts as an inclusive threshold: 2 collected fragments still
    // give the OK button, 3 give the video button.
    sdk.state->cloudParams["fromNumStartVideoCollect"] = "3";
    Exchangepopup record;
    record.goods_cate = "iPad Pro";
    // The leading space matters, because the name and the amount are joined as they are into "iPad
    // Pro x1".
    record.amount = " x1";
    record.after_progress = "0.75";
    UserInfoManager::Instance().M_exchangepopupData() = record;
    for (const int collected : {2, 3}) {
        SCOPED_TRACE(collected);
        ExchangeData::Instance().collectFragmentTime.SetValue(collected);
        int oks = 0;
        PopManager::Instance().Show(PopType::ExChangeVideo, Actions({}, [&] { ++oks; }, {}));
        ExChangeVideo* popup = ExChangeVideo::Instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(Label(*popup, "m_destext"), "iPad Pro x1");
        EXPECT_EQ(Label(*popup, "m_slidertext"), "75.000%");
        EXPECT_EQ(Shown(*popup, "m_OkButton"), collected < 3);
        EXPECT_EQ(Shown(*popup, "m_VideoButton"), collected >= 3);
        if (collected < 3) {
            // Unlike in ExChangevideoResult, OK here also closes the popup, so no close call
            // follows.
            Press(*popup, "m_OkButton");
            EXPECT_EQ(oks, 1);
        } else {
            // The OK button is hidden in this round, so the popup is closed directly to leave room
            // for later ones.
            popup->OnClose();
        }
        Frame();
        EXPECT_EQ(ExChangeVideo::Instance(), nullptr) << "OK closes first";
    }
}

TEST_F(ExchangePopupsTest, ARemovedFragmentFruitOpensTheFragmentPopup) {
    SpecialFruitManager* special = GameManager::Instance().M_SpecialFruitManager();
    ASSERT_NE(special, nullptr);
    // Calls the manager directly instead of playing a fruit off the board. The popup must be open
    // when the call returns, as no frame runs before the check.
    special->DecreaseSenceNum();
    EXPECT_NE(ExChangeVideo::Instance(), nullptr);
}

TEST_F(ExchangePopupsTest, RequirementRowsHideWhatIsNotRequiredAndMarkWhatIsMet) {
    PopManager::Instance().Show(PopType::ExChangeTag, Actions({}, {}, {}));
    ExChangeTag* popup = ExChangeTag::Instance();
    ASSERT_NE(popup, nullptr);
    // 3 of 5 durians leaves the row visible without its mark. A need of 0 active days hides the
    // day row, even though 2 days are recorded.
    ExchangeTagGoods goods;
    goods.amount = "10";
    goods.balance = 500;
    goods.durian = 3;
    goods.need_durian = 5;
    goods.active_day = 2;
    goods.need_active_day = 0;
    popup->SetData(goods);
    EXPECT_EQ(Label(*popup, "m_amount"), "X 10");
    EXPECT_EQ(Label(*popup, "m_durian"), "3/5");
    EXPECT_TRUE(Shown(*popup, "durianRow"));
    EXPECT_FALSE(Shown(*popup, "durianOk"));
    EXPECT_FALSE(Shown(*popup, "dayRow"));
}

} // namespace
} // namespace lumora::test
