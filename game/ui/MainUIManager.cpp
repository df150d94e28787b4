/*
 * Connects the main screen's widgets to the shared game data and sends its button clicks on to
 * popups and SDK requests. Awake resolves the bound objects and publishes this instance through
 * Current(); Start subscribes and then paints everything once. The data handlers ignore their
 * argument and reread GameDataManager, so Start can call them with dummy values. A loadFinish of 1
 * sets the chest's interval and starts its timer. OnDestroy cancels that timer and removes the
 * subscriptions, because both hold a raw pointer to this object.
 */
#include "game/ui/MainUIManager.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/MoneyFormat.h"
#include "game/base/PersistentSingleton.h"
#include "game/data/DataUser.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PopManager.h"
#include "game/sdk/VelquinAdverManager.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/guide/TutorialControl.h"
#include "game/ui/money/GetMoneyButtonContrl.h"
#include "game/ui/widgets/Gauges.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {

// Gathers what Unsubscribe needs to undo Subscribe in one go; a null m_Subscriptions means nothing
// is subscribed.
struct MainUIManager::Subscriptions {
    // Each entry removes one subscription from the game data.
    std::vector<std::function<void(GameDataManager&)>> fromData;
    // Kept as the event itself: the receiver may be torn down with the scene.
    SdkMessageEvent* sdkSwitch = nullptr;
    SdkMessageEvent::Token sdkSwitchToken = 0;
};

namespace {

MainUIManager* s_current = nullptr;

// The slot animation's length.
constexpr float kSlotGaugeSeconds = 1.0f;

// The component of a bound object, or null with an error line naming the field.
template <typename T>
T* BoundComponent(const Ref<Object>& object, const char* field) {
    // An object that was not bound at all is passed over silently; the error is for one that is
    // bound but carries the wrong component.
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (component == nullptr) Log::Error(std::string("MainUIManager: ") + field + " " + object->Name() + " lacks its component");
    return component;
}

Vec3 CentreOf(const RectTransform* rect) {
    // A missing element reads as the point (0, 0, 0), whereas MoneyButtonWorldPoint and
    // ChestCanvasPosition return an empty optional.
    if (rect == nullptr) return {};
    const Vec2 centre = rect->ScreenRect().Center();
    return {centre.x, centre.y, 0.0f};
}

// part / whole in floating point after converting both integers; an empty
// gauge when the whole is not positive (never NaN or infinity on a bar).
float Ratio(const int part, const int whole) {
    if (whole <= 0) return 0.0f;
    // 3 of 8 gives 0.375, 12 of 8 stops at 1, and a negative part gives 0.
    return std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

void SetGaugeNow(const Ref<GaugeX>& gauge, const float fill) {
    if (GaugeX* shown = gauge.Get()) shown->Initialize(fill);
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* shown = label.Get()) shown->SetText(text);
}

void SetShown(Object* object, const bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

} // namespace

MainUIManager* MainUIManager::Current() { return s_current; }

Vec3 MainUIManager::DurianScreenPoint() const {
    const Image* icon = durian.Get();
    return CentreOf(icon != nullptr ? &icon->Rect() : nullptr);
}

Vec3 MainUIManager::ProgressScreenPoint() const { return CentreOf(progressTrans.Get()); }

// Prefers the icon the player can see, trying the money picture before the gold one, and falls
// back to the button's own position when neither is active. An inactive button gives no point at
// all.
std::optional<Vec3> MainUIManager::MoneyButtonWorldPoint() const {
    const Button* const button = getMoneyBtn.Get();
    if (button == nullptr || !button->GetObject().ActiveInHierarchy()) return std::nullopt;
    if (const GetMoneyButtonContrl* const money = moneyButton.Get()) {
        for (const Ref<Image>& icon : {money->moneyImage, money->goldImage}) {
            const Image* const shown = icon.Get();
            if (shown != nullptr && shown->GetObject().ActiveInHierarchy()) return shown->GetObject().Position();
        }
    }
    return button->GetObject().Position();
}

std::optional<Vec2> MainUIManager::ChestCanvasPosition() const {
    const Button* chest = m_chestButton.Get();
    if (chest == nullptr) return std::nullopt;
    const auto* rect = chest->GetObject().GetComponent<RectTransform>();
    const auto* root = GetObject().GetComponent<RectTransform>();
    if (rect == nullptr || root == nullptr) return std::nullopt;
    // Screen pixels to canvas units through the root's own scale.
    const UiRect screen = root->ScreenRect();
    const Vec2 size = root->Size();
    // Both widths end up as divisors, directly or through perUnit, so a root without a size yet
    // gives no position.
    if (screen.width <= 0.0f || size.x <= 0.0f) return std::nullopt;
    // A root 1080 pixels wide on screen and 720 units in size gives 1.5, so a chest 300 pixels
    // left of the centre lands at x = -200. The result is measured from the root's centre, and the
    // width's scale serves both axes, which assumes the root is scaled evenly.
    const float perUnit = screen.width / size.x;
    const Vec2 offset = rect->ScreenRect().Center() - screen.Center();
    return Vec2{offset.x / perUnit, offset.y / perUnit};
}

// Works once: the bindings are dropped at the end, so a second call returns at once and keeps the
// resolved references.
void MainUIManager::TakeBindings() {
    if (!m_Bindings) return;
    const Bindings& b = *m_Bindings;
    scoreText = BoundComponent<Text>(b.scoreText, "scoreText");
    maxFruitNumberText = BoundComponent<Text>(b.maxFruitNumberText, "maxFruitNumberText");
    gaugeText = BoundComponent<Text>(b.gaugeText, "gaugeText");
    progressText = BoundComponent<Text>(b.progressText, "progressText");
    bubbleText = BoundComponent<Text>(b.bubbleText, "bubbleText");
    bubbleGaugeText = BoundComponent<Text>(b.bubbleGaugeText, "bubbleGaugeText");
    settingBtn = BoundComponent<Button>(b.settingBtn, "settingBtn");
    getMoneyBtn = BoundComponent<Button>(b.getMoneyBtn, "getMoneyBtn");
    // The same bound object supplies both the clickable Button and the controller that knows its
    // icons, so an error line for either one names getMoneyBtn.
    moneyButton = BoundComponent<GetMoneyButtonContrl>(b.getMoneyBtn, "getMoneyBtn");
    m_chestButton = BoundComponent<Button>(b.chestButton, "m_chestButton");
    gaugeX = BoundComponent<GaugeX>(b.gaugeX, "gaugeX");
    bubbleGaugeX = BoundComponent<GaugeX>(b.bubbleGaugeX, "bubbleGaugeX");
    m_chestSlider = BoundComponent<Image>(b.chestSlider, "m_chestSlider");
    // This is the object OnValueChanged hides when there is no target. Without a separate
    // container, the gauge's own object takes that part.
    bubbleGauge = b.bubbleGauge ? b.bubbleGauge : b.bubbleGaugeX;
    boxRock = b.boxRock;
    durian = BoundComponent<Image>(b.durian, "durian");
    progressTrans = BoundComponent<RectTransform>(b.progressTrans, "progressTrans");
    tutorialCan = b.tutorialCan;
    // When no tutorial object is bound, the controller is looked for on the tutorialCan object
    // instead.
    const Ref<Object>& tutorialObject = b.tutorial ? b.tutorial : b.tutorialCan;
    tutorial = BoundComponent<TutorialControl>(tutorialObject, "tutorial");
    firstAchievementGuide = b.firstAchievementGuide;
    m_Bindings.reset();
}

void MainUIManager::Awake() {
    // Resolved before the instance is published, so whoever reaches it through Current() finds the
    // widgets in place.
    TakeBindings();
    s_current = this;
}

void MainUIManager::Start() {
    Subscribe();
    if (Button* button = settingBtn.Get()) button->OnClick().Subscribe([this] { SettingButtonOnClick(); });
    if (Button* button = getMoneyBtn.Get()) button->OnClick().Subscribe([this] { GetMoneyButtonOnClick(); });
    if (Button* button = m_chestButton.Get()) button->OnClick().Subscribe([this] { ChestButtonOnClick(); });
    // Stays locked until a tick of the chest timer finds it full.
    SetChestClickable(false);

    const GameDataManager& data = GameDataManager::Instance();
    // Recorded before the first OnValueChanged, which then sees an unchanged slot fill and does
    // not animate the gauge from its starting position.
    m_SlotTarget = Ratio(data.slotProgressCumulative.Value(), data.slotProgressMax.Value());
    SetGaugeNow(gaugeX, m_SlotTarget);
    SetGaugeNow(bubbleGaugeX, Ratio(data.coinNumber.Value(), data.NextNeedCoin.Value()));
    OnValueChanged(0);
    OnValueChangedString({});
    OnValueChangedBool(false);
    FirstAchievementOnValueChanged(false);
    // The chest timer starts when loading finishes; a HUD built after that
    // (a restarted match) starts it at once.
    if (data.loadFinish.Value() == 1) LoadFinshOnChanged(1);
}

void MainUIManager::Subscribe() {
    auto subscriptions = std::make_shared<Subscriptions>();
    subscriptions->sdkSwitch = &VelquinAdverManager::OnOnlineEarningSwitchChangedAction();
    subscriptions->sdkSwitchToken = subscriptions->sdkSwitch->Subscribe(
        [this](const std::string& value) { AndroidSDKOnOnlineEarningSwitchChangedAction(value); });

    GameDataManager& data = GameDataManager::Instance();
    // Subscribes one data field and records how to undo it. The undo keeps the pointer to member
    // and the token but not the manager, which is passed in at removal, so no entry can hold a
    // reference to a manager that has gone. Being generic, it serves the int, string and bool
    // fields alike.
    const auto bind = [&](auto member, auto handler) {
        auto& value = data.*member;
        const auto token = value.OnValueChanged.Subscribe(handler);
        subscriptions->fromData.push_back([member, token](GameDataManager& owner) {
            (owner.*member).OnValueChanged.Unsubscribe(token);
        });
    };
    const auto numeric = [this](const int value) { OnValueChanged(value); };
    bind(&GameDataManager::score, numeric);
    bind(&GameDataManager::maxFruitNumber, numeric);
    bind(&GameDataManager::slotProgressCumulative, numeric);
    bind(&GameDataManager::slotProgressMax, numeric);
    bind(&GameDataManager::coinNumber, numeric);
    bind(&GameDataManager::GetAnotherCoin, numeric);
    bind(&GameDataManager::RP, [this](const std::string& value) { OnValueChangedString(value); });
    bind(&GameDataManager::firstAchievement, [this](const bool value) { FirstAchievementOnValueChanged(value); });
    bind(&GameDataManager::OnlineEarningSwitch, [this](const bool value) { OnValueChangedBool(value); });
    bind(&GameDataManager::loadFinish, [this](const int value) { LoadFinshOnChanged(value); });
    bind(&GameDataManager::NextNeedCoin, numeric);
    m_Subscriptions = std::move(subscriptions);
}

void MainUIManager::Unsubscribe() {
    // Makes a repeated call harmless, and covers a HUD destroyed before Start ran.
    if (!m_Subscriptions) return;
    // Done apart from the data entries, so the SDK event is released even when the data manager no
    // longer exists.
    m_Subscriptions->sdkSwitch->Unsubscribe(m_Subscriptions->sdkSwitchToken);
    // At the end of the run the data manager may already be gone.
    if (GameDataManager* const data = PersistentSingleton<GameDataManager>::Existing()) {
        for (const auto& undo : m_Subscriptions->fromData) undo(*data);
    }
    m_Subscriptions.reset();
}

void MainUIManager::OnDestroy() {
    // The timer service outlives the scene: the chest's timer ends with the HUD.
    timerCoCompoundSlider.Cancel();
    timerCoCompoundSlider = {};
    Unsubscribe();
    // A newer HUD may already have taken the pointer in its own Awake; clearing it unconditionally
    // would then hide the live one.
    if (s_current == this) s_current = nullptr;
}

// One repaint serves all the numeric subscriptions. It rewrites every label from the current
// values, so no handler has to know which number changed.
void MainUIManager::OnValueChanged(const int /*value*/) {
    const GameDataManager& data = GameDataManager::Instance();
    if (scoreText.Get() == nullptr) Log::Error("scoreText==null");
    SetLabel(scoreText, std::to_string(data.score.Value()));
    SetLabel(maxFruitNumberText, std::to_string(data.maxFruitNumber.Value()));

    const int coins = data.coinNumber.Value();
    const int target = data.NextNeedCoin.Value();
    // Without a positive target there is nothing to measure against, so the gauge is hidden and
    // its label keeps the previous text unseen.
    SetShown(bubbleGauge.Get(), target > 0);
    if (target > 0) {
        SetGaugeNow(bubbleGaugeX, Ratio(coins, target));
        SetLabel(bubbleGaugeText, MoneyFormat::Whole(coins) + "/" + MoneyFormat::Whole(target)); // as the reward card writes them
    }

    const int cumulative = data.slotProgressCumulative.Value();
    const int max = data.slotProgressMax.Value();
    const float slotFill = Ratio(cumulative, max);
    GaugeX* const slot = gaugeX.Get();
    // Other values change far more often than the slot's; its running move is kept then.
    if (slot != nullptr && slotFill != m_SlotTarget) {
        slot->GaugeAnimation(slotFill, kSlotGaugeSeconds);
        m_SlotTarget = slotFill;
    }
    SetLabel(gaugeText, std::to_string(cumulative) + " / " + std::to_string(max));
    // Shows what is still missing: 20 of 50 leaves 30, and 60 of 50 gives 0 rather than -10.
    SetLabel(progressText, Localization::Format("SlotsSliderText", std::max(0, max - cumulative)));
}

void MainUIManager::OnValueChangedString(const std::string& /*value*/) {
    // A missing translation leaves the bubble's present text as it is, while an empty goods name
    // further down clears it.
    if (!Localization::Has("withdrawal/optimization_1")) {
        Log::Error("翻译不全");
        return;
    }
    const std::string& goods = GameDataManager::Instance().RP.Value();
    // Without the goods' name the sentence would read as a bare "… is within reach!".
    if (goods.empty()) {
        Log::Warning("BubbleText: the goods have no name yet; the bubble stays empty");
        SetLabel(bubbleText, std::string());
        return;
    }
    SetLabel(bubbleText, Localization::Format("withdrawal/optimization_1", goods));
}

// Only a switch that is on has an effect here; turning it off leaves the tutorial object as it
// was.
void MainUIManager::OnValueChangedBool(const bool /*value*/) {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value()) return;
    SetShown(tutorialCan.Get(), true);
}

void MainUIManager::FirstAchievementOnValueChanged(const bool /*value*/) {
    SetShown(firstAchievementGuide.Get(), GameDataManager::Instance().firstAchievement.Value());
}

void MainUIManager::LoadFinshOnChanged(const int /*value*/) {
    GameDataManager& data = GameDataManager::Instance();
    // Called from the subscription and also directly from Start, so the value is checked here and
    // anything other than 1 is ignored.
    if (data.loadFinish.Value() != 1) return;
    // Set before the timer starts, because each tick divides by this interval and would otherwise
    // work with the earlier one.
    data.Compound_Reward_TimeInter.SetValue(StaticOnlineParams::intCompound_Reward_TimeInter());
    StartTimer_CompoundSlider();
    // The switch decides only whether the chest is visible; its timer has been started either way.
    if (Button* chest = m_chestButton.Get()) chest->GetObject().SetActive(data.OnlineEarningSwitch.Value());
    Log::Info("加载完毕");
    FreshAdSingle().enterMainPage();
}

void MainUIManager::AndroidSDKOnOnlineEarningSwitchChangedAction(const std::string& value) {
    GameDataManager& data = GameDataManager::Instance();
    // While this option is on, a mark stored on an earlier off answer outranks the new value. The
    // early return also skips the store below, so an answer of "1" does not clear the mark on this
    // path.
    if (VelquinUtils::On(StaticOnlineParams::useLocalDontShowEarn) && DataUser::IsDontShowEarn()) {
        data.OnlineEarningSwitch.SetValue(false);
        return;
    }
    // Any text other than exactly "1", the empty one included, counts as off and is remembered as
    // such.
    const bool on = value == "1";
    // Other parts of the screen learn of the change through the value itself; this class's own
    // subscription then runs OnValueChangedBool.
    data.OnlineEarningSwitch.SetValue(on);
    DataUser::SetIsDontShowEarn(!on);
}

void MainUIManager::SettingButtonOnClick() { PopManager::Instance().Show(PopType::SettingPopUPView); }

void MainUIManager::GetMoneyButtonOnClick() {
    GameDataManager& data = GameDataManager::Instance();
    if (!data.OnlineEarningSwitch.Value()) {
        Log::Error("没有网赚");
        return;
    }
    // The loading popup and the flag both come before the request, so they are in place whenever
    // the answer arrives.
    PopManager::Instance().Show(PopType::PopLoadingView);
    UserInfoManager::Instance().isCoinOrWithdrawQueryGoods = true; // the goods answer then opens WithdrawalMain
    FreshAdSingle().queryGoods("queryGoods_GetMoneyButtonOnClick");
    // Using the button ends the guide. It is hidden directly, without relying on the
    // firstAchievement change below to do it.
    SetShown(firstAchievementGuide.Get(), false);
    data.firstAchievement.SetValue(false);
}

// Replaces the held instance on each call and drops this class's hold on the previous one. Use the
// returned reference at once, because the next call may end the object behind it.
VelquinCurrentcyAdSingle& MainUIManager::FreshAdSingle() {
    m_currAdSingle = std::make_shared<VelquinCurrentcyAdSingle>();
    return *m_currAdSingle;
}

} // namespace lumora
