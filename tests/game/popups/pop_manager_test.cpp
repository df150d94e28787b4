// The popup manager over popup classes of the test's own: refusals, the
// open-popup bookkeeping and "Pop", the priority rule with parked requests,
// and the stale flags of an earlier run.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "game/ad/NativeAd.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/PopUp.h"
#include "game/data/DataBool.h"
#include "game/scenes/GameLinks.h"
#include "tests/game/sdk/LogCapture.h"

namespace lumora {
namespace {

// What the test's popup classes saw.
struct Opened {
    // Counts each run of the kind's show function, whether it made a new view or reused the live
    // one; args holds what the latest run received.
    int shows = 0;
    PopArgs args;
};
// Gets an entry only when a show function runs, so an empty map proves that nothing opened. Tests
// use count() for absent kinds because operator[] would insert one.
std::map<PopType, Opened> g_Opened;
// The view last created for each kind. A destroyed view may still be referenced here, which is why
// the users below check IsDestroyed as well as null.
std::map<PopType, Ref<Object>> g_Views;

template <PopType K>
class FakePopUp : public PopUp {
public:
    // Builds the prefixed form of the name. The manager lists popups without the prefix, so this
    // kind appears as plain "ExitSure" and the like.
    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + PopTypeName(K); }
};

class NotAKindPopUp : public PopUp {
public:
    // Has the usual prefix but a name that is not in the popup table, so it can be listed by name
    // and yet not be turned into a PopType.
    [[nodiscard]] std::string TypeName() const override { return "PopUpUI.NotAKind"; }
};

// Registers the two functions the manager needs for a kind: one tells whether its view is alive,
// the other shows it. They capture nothing, as K is a template argument, and keep their state in
// the two global maps.
template <PopType K>
void RegisterFake() {
    PopKinds::Register(K, PopKind{
                              [] {
                                  Object* view = g_Views[K].Get();
                                  return view != nullptr && !view->IsDestroyed();
                              },
                              [](const PopArgs& args) -> PopUp* {
                                  Opened& opened = g_Opened[K];
                                  ++opened.shows;
                                  opened.args = args;
                                  // A live view is handed back instead of a second one being made.
                                  // The new arguments are already recorded by then, which is how a
                                  // refilled popup is told from a new one.
                                  if (Object* live = g_Views[K].Get(); live != nullptr && !live->IsDestroyed()) {
                                      return live->GetComponent<FakePopUp<K>>();
                                  }
                                  Object& view = Object::Create("View" + PopTypeName(K));
                                  g_Views[K] = Ref<Object>(&view);
                                  return &view.AddComponent<FakePopUp<K>>();
                              },
                          });
}

// Closes through the popup's own OnClose, as the game would, so the manager's bookkeeping runs
// too. The kind must have been shown before.
void Close(const PopType kind) {
    Object* view = g_Views[kind].Get();
    ASSERT_NE(view, nullptr);
    view->GetComponent<PopUp>()->OnClose();
}

class PopManagerTest : public ::testing::Test {
protected:
    // The order matters: the scene is current before any object is created, old registrations and
    // views are dropped before the fakes go in, and DataAwake runs last, on the finished setup.
    // Kinds not registered here, such as StarReviewPopup, count as having no class.
    PopManagerTest() {
        Log::SetStderr(false);
        Prefs::UseMemory();
        Scene::SetCurrent(&m_Scene);
        InstallGameLinks(); // the native card hears of a popup opening over another
        g_Opened.clear();
        g_Views.clear();
        PopKinds::ClearForTests();
        RegisterFake<PopType::ExitSure>();
        RegisterFake<PopType::GameOverPopUp>();
        RegisterFake<PopType::ExChangeMain>();
        RegisterFake<PopType::VideoPopUP>();
        RegisterFake<PopType::WithdrawTipPopUpView>();
        RegisterFake<PopType::HumanMachineFailed>();
        RegisterFake<PopType::LuckTimePopUP>();
        manager().DataAwake();
    }
    // The objects are cleared while their scene is still the current one; only then is the scene
    // detached and the global registry emptied.
    ~PopManagerTest() override {
        m_Scene.Clear();
        Scene::SetCurrent(nullptr);
        PopKinds::ClearForTests();
        Prefs::UseMemory();
    }
    static PopManager& manager() { return PopManager::Instance(); }
    void Frame() { m_Scene.Frame(1.0f / 60.0f); }

    Scene m_Scene;
};

TEST(PopTypeTable, NamesAndValuesRoundTrip) {
    // Walks the whole range, so a value without a table row, or two rows whose names parse to the
    // same type, would fail.
    for (int value = kPopTypeFirst; value <= kPopTypeLast; ++value) {
        const auto type = static_cast<PopType>(value);
        const PopTypeInfo* info = FindPopTypeInfo(type);
        ASSERT_NE(info, nullptr) << value;
        EXPECT_EQ(ParsePopType(info->name), type);
    }
    EXPECT_EQ(FindPopTypeInfo(PopType::None), nullptr);
    EXPECT_EQ(FindPopTypeInfo(static_cast<PopType>(34)), nullptr);
    // Parsing takes the bare name only; the prefix has to be cut off first.
    EXPECT_FALSE(ParsePopType("PopUpUI.ExitSure").has_value());
    // The path cannot be built from the type's name: here the resource is spelled "PopUP" where
    // the type has "PopUp".
    EXPECT_EQ(FindPopTypeInfo(PopType::GameOverPopUp)->resourcePath, "PopUpWeb/GameOverPopUPView");
    EXPECT_EQ(FindPopTypeInfo(PopType::PopLoadingView)->resourcePath, "Velquin/PopLoadingView");
}

TEST_F(PopManagerTest, RefusesWithTheManagersOwnLines) {
    const auto callback = std::any(PopAction([] {}));
    struct Case {
        PopType type;
        PopArgs args;
        const char* error;
    };
    // The argument rows each fall short in their own way: ExChangeMain gets two of three,
    // WithdrawTipPopUpView one of two. HumanMachineFailed gets one, but as a string, and is
    // refused with the same length message, so the type held in the argument counts too.
    // LuckTimePopUP is registered and still refused, as it must be opened by its own method.
    const Case cases[] = {
        {PopType::None, {}, "弹窗:此弹窗并未处理"},
        {static_cast<PopType>(34), {}, "弹窗:此弹窗并未处理"},
        {PopType::StarReviewPopup, {}, "弹窗:此弹窗并未处理"}, // no class yet
        {PopType::LuckTimePopUP, {}, "弹窗:参数过于特殊，要用别的方法调用，并且暂时无法处理顺序问题"},
        {PopType::GameOverPopUp, {}, "弹窗:GameOverPopUp (other==null||other.Length<1)"},
        {PopType::ExChangeMain, {callback, callback}, "弹窗:ExChangeMain (other==null||other.Length<3)"},
        {PopType::WithdrawTipPopUpView, {callback}, "弹窗:WithdrawTipPopUpView (other==null||other.Length<2)"},
        {PopType::HumanMachineFailed, {std::any(std::string("2"))}, "弹窗:HumanMachineFailed (other==null||other.Length<1)"},
    };
    for (const Case& c : cases) {
        test::LogCapture log;
        manager().Show(c.type, c.args);
        EXPECT_TRUE(log.HasError(c.error)) << PopTypeName(c.type);
        // The map is never cleared inside the loop, so this also covers the earlier cases.
        EXPECT_TRUE(g_Opened.empty()) << PopTypeName(c.type);
    }
    EXPECT_FALSE(PopManager::Pop().Value());
}

TEST_F(PopManagerTest, OpenAndCloseKeepPopAndTheNames) {
    manager().Show(PopType::ExitSure);
    manager().Show(PopType::GameOverPopUp, {std::any(PopAction([] {}))});
    EXPECT_EQ(manager().PopNames(), (std::vector<std::string>{"ExitSure", "GameOverPopUp"}));
    EXPECT_TRUE(PopManager::Pop().Value());
    // The current type is that of the popup opened last, not of the first one still open.
    EXPECT_EQ(manager().CurrentPopType(), PopType::GameOverPopUp);

    // Asked again while showing: refused without a word, not reopened.
    manager().Show(PopType::ExitSure);
    EXPECT_EQ(g_Opened[PopType::ExitSure].shows, 1);

    // The older popup is closed first, so the order of closing need not mirror the order of
    // opening. Pop stays true because one name is left.
    Close(PopType::ExitSure);
    EXPECT_TRUE(PopManager::Pop().Value());
    // Capturing begins only now, so the "all closed" line has to come from closing the last popup.
    test::LogCapture log;
    Close(PopType::GameOverPopUp);
    EXPECT_FALSE(PopManager::Pop().Value());
    EXPECT_TRUE(log.HasLine("弹窗:所有界面都关闭了！"));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(manager().IsRegistered(PopType::GameOverPopUp));
}

TEST_F(PopManagerTest, ParkedRequestOpensAfterItsBlockerWithItsFirstArguments) {
    const auto first = std::any(std::string("first"));
    const auto second = std::any(std::string("second"));
    const auto ok = std::any(PopAction([] {}));
    // The open video offer blocks the withdraw tip, which has to wait for it. The two requests
    // that follow differ only in their first argument, to show which one is kept.
    manager().Show(PopType::VideoPopUP, {first});
    manager().Show(PopType::WithdrawTipPopUpView, {first, ok});
    manager().Show(PopType::WithdrawTipPopUpView, {second, ok});
    EXPECT_EQ(g_Opened.count(PopType::WithdrawTipPopUpView), 0U);
    // Both requests share one entry under their kind, and the later one does not replace the
    // arguments of the earlier.
    ASSERT_EQ(manager().WaitPop().count(PopType::WithdrawTipPopUpView), 1U);
    // Lists the popup whose closing is awaited, not the one that waits.
    EXPECT_EQ(manager().WaitClose(), std::vector<PopType>{PopType::VideoPopUP});

    Frame(); // still blocked
    EXPECT_EQ(g_Opened.count(PopType::WithdrawTipPopUpView), 0U);
    // Closing removes the blocker; the result is checked after the next frame, which gives the
    // manager its turn to open the parked request.
    Close(PopType::VideoPopUP);
    Frame();
    ASSERT_EQ(g_Opened[PopType::WithdrawTipPopUpView].shows, 1);
    EXPECT_EQ(std::any_cast<std::string>(g_Opened[PopType::WithdrawTipPopUpView].args[0]), "first");
    EXPECT_TRUE(manager().WaitPop().empty());
    // One more frame shows that the request was used up: had it stayed parked, it would open a
    // second time.
    Frame();
    EXPECT_EQ(g_Opened[PopType::WithdrawTipPopUpView].shows, 1);
}

TEST_F(PopManagerTest, SecondRewardOfferRefillsTheOpenOne) {
    test::LogCapture log;
    manager().Show(PopType::VideoPopUP, {std::any(std::string("a"))});
    manager().Show(PopType::VideoPopUP, {std::any(std::string("b"))});
    // The show function ran twice, unlike for ExitSure, where a repeated request is dropped. The
    // name list still holds a single entry, so one close is enough.
    EXPECT_EQ(g_Opened[PopType::VideoPopUP].shows, 2);
    EXPECT_EQ(std::any_cast<std::string>(g_Opened[PopType::VideoPopUP].args[0]), "b");
    EXPECT_EQ(manager().PopNames(), std::vector<std::string>{"VideoPopUP"});
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PopManagerTest, DataStartClearsStaleFlagsOnlyBeforeAnyPopup) {
    // Sets the flags directly, with no popup behind them, as if they had been left over from an
    // earlier run.
    PopManager::Pop().SetValue(true);
    PopManager::withdrawalMainPop().SetValue(true);
    manager().DataStart();
    EXPECT_FALSE(PopManager::Pop().Value());
    EXPECT_FALSE(PopManager::withdrawalMainPop().Value());

    manager().Show(PopType::ExitSure);
    // With a popup really open the flag is true for a reason, and clearing it would let the board
    // run behind the popup.
    manager().DataStart();
    EXPECT_TRUE(PopManager::Pop().Value());
}

TEST_F(PopManagerTest, DataStartClearsAStaleWithdrawalFlagEvenAfterTheLoadingPopupOpened) {
    Object& view = Object::Create("Odd");
    // Adding the component is enough to have the popup recorded; no Show call is involved.
    view.AddComponent<NotAKindPopUp>(); // a popup recorded before the match starts
    PopManager::withdrawalMainPop().SetValue(true);
    manager().DataStart();
    EXPECT_TRUE(PopManager::Pop().Value()) << "the open popup keeps the board paused";
    // The two flags are judged separately: an open popup protects Pop, but not the withdrawal
    // flag.
    EXPECT_FALSE(PopManager::withdrawalMainPop().Value());
}

TEST_F(PopManagerTest, ClassThatIsNoKindStillCountsAndLogsBothErrorsOnClose) {
    Object& view = Object::Create("Odd");
    auto& odd = view.AddComponent<NotAKindPopUp>();
    EXPECT_EQ(manager().PopNames(), std::vector<std::string>{"NotAKind"});
    EXPECT_TRUE(PopManager::Pop().Value());
    test::LogCapture log;
    // The name cannot be turned into a kind, which gives the first error; the close then goes on
    // with None, which was never registered, and gives the second. The name list is still cleaned
    // up, so Pop falls back to false.
    odd.OnClose();
    EXPECT_TRUE(log.HasError("弹窗:NotAKind strType 无法转换为 对应 enum "));
    EXPECT_TRUE(log.HasError("弹窗:CloseData !PopDic.ContainsKey None"));
    EXPECT_FALSE(PopManager::Pop().Value());
}

TEST_F(PopManagerTest, RefusedRegistrationsAreLogged) {
    test::LogCapture log;
    manager().ShowData(PopType::ExitSure, nullptr);
    EXPECT_TRUE(log.HasError("弹窗:ShowData ExitSurepopUp = null"));
    // The refused ShowData above left nothing behind, so there is no entry to close.
    manager().CloseData(PopType::ExitSure);
    EXPECT_TRUE(log.HasError("弹窗:CloseData !PopDic.ContainsKey ExitSure"));
    manager().UpdatePop(true, "");
    EXPECT_TRUE(log.HasError("弹窗:UpdatePop string.IsNullOrEmpty(name)"));
}

TEST_F(PopManagerTest, ANativeCardGivesWayToASecondPopupUnlessThatOneMayShareTheScreen) {
    // The rule looks at the popup that opens second. GameOverPopUp leaves the card alone when it
    // comes second, but coming first it does not protect the card from StarReviewPopup.
    struct Case {
        const char* first;
        const char* second; // nullptr: only the first opens
        bool stillShown;
    };
    const Case cases[] = {
        {"ExitSure", nullptr, true},                     // the first popup never hides it
        {"SettingPopUPView", "ExitSure", false},         // a popup of its own covers the card
        {"SettingPopUPView", "GameOverPopUp", true},     // made to share the screen with it
        {"ExitSure", "UnlockFruitPopUP", true},
        {"GameOverPopUp", "PopUpUI.StarReviewPopup", false},
    };
    for (const Case& c : cases) {
        Object& holder = Object::Create("NativeCard");
        Image& image = holder.AddComponent<Image>();
        NativeAd& card = holder.AddComponent<NativeAd>();
        // Each case needs a card of its own that is showing, because the cases that hide it would
        // leave nothing to test for the next one.
        card.ShowNativeAd();
        ASSERT_TRUE(card.NativeShowing());
        // Only names are passed, with no popup objects, so the test exercises the bookkeeping and
        // the link to the card alone.
        manager().UpdatePop(true, c.first);
        if (c.second != nullptr) manager().UpdatePop(true, c.second);
        EXPECT_EQ(card.NativeShowing(), c.stillShown) << c.first << " then " << (c.second ? c.second : "-");
        EXPECT_EQ(image.Enabled(), c.stillShown);
        // Both names are taken back before the next case; a leftover would turn that case's first
        // popup into a second one and could hide its card.
        if (c.second != nullptr) manager().UpdatePop(false, c.second);
        manager().UpdatePop(false, c.first);
        Object::Destroy(&holder);
        Frame();
    }
}

} // namespace
} // namespace lumora
