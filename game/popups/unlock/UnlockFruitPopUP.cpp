/*
 * Runs the popup for a newly unlocked fruit: it shows the user's progress toward the goods and a
 * coin offer, and claims the reward. Show stores its arguments in statics for the view, and Awake
 * fills the view. OnOK then takes one of three ways: the free first claim, a ready video, or a
 * load that LoadWait limits in time; OnOkAction starts the video and AdSuccess claims. Claims and
 * the refusal end in OnClose, which lowers the manager's open mark, drops the ad handler and calls
 * the fruit manager's Reward.
 */
#include "game/popups/unlock/UnlockFruitPopUP.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ad/AdMgr.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/userinfo/UnlockFruitMgr.h"
#include "game/popups/video/RewardTexts.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/server/RewardEventIds.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/money/CountingNumber.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

using Params = StaticOnlineParams;
using Scenes = GameInterfaceSceneConst;
constexpr float kOkLabelShift = 40.0f;

FinderAndReyunEvent& Finder() { return FinderAndReyunEvent::Instance(); }

// The flag object is built anew on each call from one key, so the reader and the setter below work
// on the same mark.
FirstTimeFlag FirstVideoMark() { return FirstTimeFlag(UnlockFruitPopUP::firstVideoStr); }

DecimalText CoinRate() {
    return DecimalText::ParseOrZero(VelquinUtils::OnlineParametersStringByFirebase(Params::coin2cash));
}

} // namespace

UnlockFruitPopUP* UnlockFruitPopUP::Show(const UnluckFruit_VideoPopUpShowData& videoPopUpShowData) {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value()) {
        Log::Info("网赚关闭了，不再弹出 VideoPopUP");
        return nullptr;
    }
    if (BoolPop()) {
        Log::Info("已经弹出 UnlockFruitPopUP 了，不再弹出");
        return nullptr;
    }
    Log::Info("UnlockFruitPopUP————" + FruitSeriesTypeName(videoPopUpShowData.fruitType));
    // Stored before CreateView, because the view takes no arguments and reads these statics
    // itself. The checks above come first, so a refused Show leaves the open popup's values as
    // they were.
    m_random = videoPopUpShowData.random;
    s_video_position = videoPopUpShowData.video_position;
    m_collect = videoPopUpShowData.collect;
    m_jsonData = videoPopUpShowData.jsonData;
    return CreateView(kResourcePath);
}

void UnlockFruitPopUP::RegisterKind() {
    PopKinds::Register(PopType::UnlockFruitPopUP,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* {
                                   const auto data = PopArgRecord<UnluckFruit_VideoPopUpShowData>(args, 0);
                                   if (!data) {
                                       Log::Error("UnlockFruitPopUP: opened without its UnluckFruit_VideoPopUpShowData");
                                       return nullptr;
                                   }
                                   return Show(*data);
                               }});
}

bool UnlockFruitPopUP::firstVideo() { return FirstVideoMark().Value(); }

void UnlockFruitPopUP::SetFirstVideo(const bool value) { FirstVideoMark().SetValue(value); }

// Estimates how many offers cover the missing coins: whole offers, halved once there are more than
// three, else one. 1000 short at 100 each is n = 10, giving 5; 350 short is n = 3, giving 1. A
// zero maxcoin skips the division, and a goal already passed (coinsShort negative) also gives 1.
int UnlockFruitPopUP::VideosToGoods(const std::int64_t coinsShort, const int maxcoin) {
    const std::int64_t n = maxcoin == 0 ? 0 : coinsShort / maxcoin;
    return n > 3 ? static_cast<int>(n / 2) : 1;
}

void UnlockFruitPopUP::FindViewElements() {
    Object& root = GetObject();
    textTitle = view::Find<Text>(root, kClassName, "textTitle");
    imgFruitIcon = view::Find<Image>(root, kClassName, "imgFruitIcon");
    m_CardText = view::Find<Text>(root, kClassName, "m_CardText");
    m_ProgressText = view::Find<Text>(root, kClassName, "m_ProgressText");
    m_ProgressSlider = view::Find<Slider>(root, kClassName, "m_ProgressSlider");
    m_CoinText = view::Find<Text>(root, kClassName, "m_CoinText");
    m_rpCoinText = view::Find<Text>(root, kClassName, "m_rpCoinText");
    m_CoinrpText = view::Find<Text>(root, kClassName, "m_CoinrpText");
    m_DescribeText = view::Find<Text>(root, kClassName, "m_DescribeText");
    m_maxtext = view::Find<Text>(root, kClassName, "m_maxtext");
    m_VideoButton = view::Find<Object>(root, kClassName, "m_VideoButton");
    m_okbtnText = view::Find<Text>(root, kClassName, "m_okbtnText");
    m_firstVideosp = view::Find<Object>(root, kClassName, "m_firstVideosp");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_onbtnText = view::Find<Text>(root, kClassName, "m_onbtnText");
    m_loadButton = view::Find<Object>(root, kClassName, "m_loadButton");
    m_cardbg = view::Find<Object>(root, kClassName, "m_cardbg");
    m_coinCount = view::Find<CountingNumber>(root, kClassName, "m_coinCount");
}

void UnlockFruitPopUP::Awake() {
    PopUp::Awake();
    SetInstance(this);
    FruitManager::firstReward = false;
    UnlockFruitMgr::Instance().isOpendUi = true;
    FindViewElements();
    view::SetActive(m_loadButton, false);

    ShowFruit();
    // Without user data a default record stands in. The methods below check goods before reading
    // it and fall back to a goal of 0 and empty texts.
    m_useInfoData = UserInfoManager::Instance().M_UseInfoData().value_or(UseInfo{});
    ShowProgress();
    // With 2 for the maximum times and 50 for the reward, the offer is (2 + 1) * 50 = 150 coins.
    maxcoin = (VelquinUtils::OnlineParametersIntByFirebase(Params::ad_max_double_times) + 1) *
              VelquinUtils::OnlineParametersIntByFirebase(Params::coins_max_reward);
    // The offer counts up from nothing, as the reward dialog's figures do.
    view::SetLabel(m_CoinText, "+" + WholeText(maxcoin));
    CountingNumber* const count = m_coinCount.Get();
    // The label already holds the final figure, so the offer is readable even if the counter is
    // missing from the view.
    if (Text* const coinLabel = m_CoinText.Get(); count != nullptr && coinLabel != nullptr) {
        count->ChangeTo("+", *coinLabel, DecimalText(), DecimalText::FromWhole(maxcoin), kCountSeconds, false);
    }
    const std::int64_t goodsCoin = m_useInfoData.goods ? m_useInfoData.goods->coin : 0;
    view::SetLabel(m_DescribeText, Localization::Format("prem/PopUpSliderdes",
                                                        VideosToGoods(goodsCoin - m_useInfoData.coin, maxcoin)));
    m_currAdSingle = VelquinCurrentcyAdSingle();

    std::string showName = "AcquireCoinsRewardButton_UnlockFruit";
    // The free first claim: the video mark and the close button are hidden, and OnOK tests the
    // same two conditions to pay without a video. Both places must agree.
    if (!VelquinUtils::On(Params::first_reward_bool_video) && firstVideo()) {
        view::SetActive(m_firstVideosp, false);
        view::SetActive(m_CloseButton, false);
        showName = "AcquireCoinsRewardButton_UnlockFruitno";
    }
    Finder().AppFunShow(showName, "");
    view::SetLabel(textTitle, Localization::Get("New Fruit"));
    view::SetLabel(m_maxtext, Localization::Get("prem/PopUpMaxCoins"));

    const bool newUi = VelquinUtils::On(Params::use_new_ui);
    if (newUi) {
        // Set before the dialog event below, which reports the style; the click events report it
        // too.
        style = "money";
        const DecimalText goodsCash =
            DecimalText::ParseOrZero(m_useInfoData.goods ? m_useInfoData.goods->cash : std::string());
        view::SetLabel(m_rpCoinText, "+" + Symbol() + CashOfCoinsText(maxcoin, CoinRate(), MoneyFormat()));
        view::SetLabel(m_DescribeText,
                       Localization::Format("prem/PopUpSliderdes 1", Symbol() + goodsCash.Format(MoneyFormat())));
    }
    // Must follow the hiding above: ShowOffer reads from the view whether the close button and the
    // video mark are still active.
    ShowOffer();
    AdMgr::Instance().ShowNativeAd();
    if (!VelquinUtils::On(Params::cardbg)) view::SetActive(m_cardbg, false);
    Finder().FinderVideoDEvent(UnlockFruitMgr::finderKey_DialogShow, style, "", maxcoin, 0);
    ShowMoneyLines(newUi);
}

void UnlockFruitPopUP::ShowFruit() {
    const auto kind = static_cast<std::size_t>(UnlockFruitMgr::Instance().curUnlockType);
    Image* const icon = imgFruitIcon.Get();
    if (icon == nullptr) return;
    // The kind is used as an index into fruitSprites. One past the table is logged, and the icon
    // keeps the picture it had.
    if (kind >= fruitSprites.size()) {
        Log::Error("UnlockFruitPopUP: no picture for fruit kind " + std::to_string(kind));
        return;
    }
    icon->SetSprite(SpriteCache::Get(fruitSprites[kind]));
}

void UnlockFruitPopUP::ShowProgress() {
    const std::int64_t coin = m_useInfoData.coin;
    const std::int64_t need = m_useInfoData.goods ? m_useInfoData.goods->coin : 0;
    view::SetLabel(m_ProgressText, WholeText(coin) + "/" + WholeText(need));
    if (Slider* slider = m_ProgressSlider.Get()) {
        // 300 coins of 1200 give 0.25. The test on need keeps a missing or zero goal from dividing
        // by zero.
        slider->SetValue(need > 0 ? static_cast<float>(coin) / static_cast<float>(need) : 0.0f);
    }
    view::SetLabel(m_CardText, m_useInfoData.goods ? m_useInfoData.goods->name : std::string());
}

void UnlockFruitPopUP::ShowOffer() {
    view::OnClick(m_VideoButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { NoThanks(); });
    // The refusal comes within reach only after a moment, unless the free first claim hid it.
    const bool closeShown = m_CloseButton && m_CloseButton->ActiveSelf();
    view::SetActive(m_CloseButton, false);
    if (closeShown) {
        // The timer keeps a Ref to the button and not to the popup, and OnDestroy cancels it if
        // the view goes first.
        const Ref<Object> close = m_CloseButton;
        closeButtonDelay = Timers::Once(kCloseButtonDelaySeconds, [close] { view::SetActive(close, true); });
    }
    view::SetLabel(m_okbtnText, Localization::Get("withdrawal/optimization_5"));
    // The label makes room for the video mark only while it is shown.
    if (Text* label = m_okbtnText.Get()) {
        if (auto* rect = label->GetObject().GetComponent<RectTransform>()) {
            const bool mark = m_firstVideosp && m_firstVideosp->ActiveSelf();
            rect->SetAnchoredPosition({mark ? kOkLabelShift : 0.0f, rect->AnchoredPosition().y});
        }
    }
    view::SetLabel(m_onbtnText, Localization::Get("onlyAds/No"));
}

// Chooses between two sets of labels: the cash figure, whose text Awake has set, or the coin
// figure with its approximate worth in cash, set here.
void UnlockFruitPopUP::ShowMoneyLines(const bool newUi) {
    view::SetActive(m_rpCoinText, newUi);
    // The row's picture follows its figure: a note for money, a coin for coins.
    if (Object* coin = GetObject().FindDescendant("coinIcon")) coin->SetActive(!newUi);
    if (Object* cash = GetObject().FindDescendant("cashIcon")) cash->SetActive(newUi);
    view::SetActive(m_CoinText, !newUi);
    view::SetActive(m_CoinrpText, !newUi);
    if (!newUi) view::SetLabel(m_CoinrpText, "≈" + Symbol() + CashOfCoinsText(maxcoin, CoinRate(), MoneyFormat()));
}

void UnlockFruitPopUP::OnOK() {
    m_currAdSingle = VelquinCurrentcyAdSingle();
    if (firstVideo()) {
        // Used up by the first press even when the parameter asks for a video, so a second press
        // goes the normal way.
        SetFirstVideo(false);
        const bool videoFirst = VelquinUtils::On(Params::first_reward_bool_video);
        Log::Info(std::string("getGameConfigParam") + (videoFirst ? "True" : "False"));
        if (!videoFirst) {
            GameDataManager::Instance().clickNoThanksTime.SetValue(0);
            Finder().AdEvent("AcquireCoinsRewardButton_UnlockFruitno", "", "AcquireCoinsReward_UnlockFruit",
                             "UnlockFruit");
            // Must be cleared before OnClose, which reads it to decide on the interstitial event.
            Isnook = false;
            const std::vector<std::int32_t>& sent = UnlockFruitMgr::Instance().sendedAmount;
            const std::int32_t amount = sent.empty() ? 0 : sent.back();
            m_currAdSingle.UnlockFruit(RewardEventId::unlock_fruit_ad, m_random, 0.0, "", amount,
                                       Scenes::interfaceSceneCoinRewardUnlockFruitNoNeedSeeAd);
            OnClose();
            Log::Info("不需要激励视频，点击直接关闭 onclick");
            return;
        }
    }
    Finder().FinderVideoDEvent(UnlockFruitMgr::finderKey_dialog_click, style, "open", maxcoin, 0);
    if (AdMgr::Instance().IsReadyAd()) {
        OnOkAction("");
        return;
    }
    VelquinCurrentcyAdSingle().toast(Localization::Get("Native/LoadingText"));
    AdMgr::Instance().LoadAd();
    view::SetActive(m_loadButton, true);
    view::SetActive(m_VideoButton, false);
    // A wait left from an earlier press must stop before the count restarts; two routines would
    // both raise timecount and end the wait early.
    EndLoadWait();
    timecount = 0;
    loadWait = StartRoutine(LoadWait());
    const Ref<UnlockFruitPopUP> self(this);
    // The handler is called for a failed load too, with "0", which OnOkAction sorts out. It checks
    // the popup first, since the load can finish after the view is gone.
    AdMgr::Instance().AddEventOnLoadAdSuccess([self](const std::string& text) {
        if (UnlockFruitPopUP* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) popup->OnOkAction(text);
    });
    Log::Info("ok noreadyad");
}

// Gives the load a limited time, counted in steps of one second. At the limit it drops the load
// handler, so a late video does not start by itself, and brings the button back for another try.
Routine UnlockFruitPopUP::LoadWait() {
    while (true) {
        co_await WaitSeconds{1.0f};
        ++timecount;
        // At or above, not equal: a failed load sets timecount to the limit, and the step before
        // this line then raises it one past.
        if (timecount >= kLoadWaitSeconds) break;
    }
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    view::SetActive(m_loadButton, false);
    view::SetActive(m_VideoButton, true);
    timecount = 0;
}

void UnlockFruitPopUP::EndLoadWait() { loadWait.Stop(); }

void UnlockFruitPopUP::OnOkAction(const std::string& text) {
    if (text == "0") {
        // The load failed: the wait ends at its next tick, with the button back.
        timecount = kLoadWaitSeconds;
        return;
    }
    view::SetActive(m_loadButton, false);
    view::SetActive(m_VideoButton, true);
    EndLoadWait();
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    const Ref<UnlockFruitPopUP> self(this);
    AdMgr::Instance().ShowRV(
        s_video_position,
        [self] {
            if (UnlockFruitPopUP* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) popup->AdSuccess();
        },
        {}, {});
    Log::Info("onclick");
}

void UnlockFruitPopUP::AdSuccess() {
    Finder().AdEvent("AcquireCoinsRewardButton_UnlockFruit", "", "AcquireCoinsReward_UnlockFruit", "UnlockFruit");
    GameDataManager::Instance().clickNoThanksTime.SetValue(0);
    Log::Info("给奖励，并且关闭");
    Isnook = false;
    // One test picks both the event and the scene, so the claim's two ids stay in step.
    const bool newer = s_video_position == "newflag";
    m_currAdSingle.coinReward(newer ? RewardEventId::newer_gift : RewardEventId::incentive_ad, m_random, ad_value,
                              ad_currency, 0, 0,
                              newer ? Scenes::interfaceSceneCoinRewardNewerGiftUnlockFruit
                                    : Scenes::interfaceSceneCoinRewardDoubleIncentiveAdUnlockFruit);
    OnClose();
}

void UnlockFruitPopUP::NoThanks() {
    GameDataManager& data = GameDataManager::Instance();
    // Goes up by one per refusal; both claim ways set it back to 0.
    data.clickNoThanksTime.SetValue(data.clickNoThanksTime.Value() + 1);
    Finder().FinderVideoDEvent(UnlockFruitMgr::finderKey_dialog_click, style, "nothanks", maxcoin, 0);
    OnClose();
}

void UnlockFruitPopUP::OnClose() {
    // The guard keeps the steps below to one run per popup, above all the Reward call at the end.
    if (ClosedAlready()) return;
    PopUp::OnClose();
    Log::Info("OnClose");
    if (Isnook) Finder().AdEvent("InterstitialButton", "", "Interstitial", "Interstitial");
    // Closing without a claim uses up the free first claim as well.
    SetFirstVideo(false);
    AdMgr::Instance().HideNativeAd();
    Log::Error("关闭了解锁窗口 isOpen=false");
    UnlockFruitMgr::Instance().isOpendUi = false;
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    if (FruitManager* fruits = GameManager::Instance().M_FruitManager()) fruits->Reward();
}

void UnlockFruitPopUP::OnDestroy() {
    // Comes before the instance check because the timer belongs to this view, current or not.
    closeButtonDelay.Cancel();
    if (Instance() != this) return;
    // A view that goes with a reloaded scene leaves the manager's mark as a close would.
    UnlockFruitMgr::Instance().isOpendUi = false;
    ClearInstance();
}

std::string UnlockFruitPopUP::Symbol() const {
    return m_useInfoData.goods ? m_useInfoData.goods->symbol : std::string();
}

CashFormat UnlockFruitPopUP::MoneyFormat() const {
    // The record's decimals count once its cash text is there; until then two decimals are used. A
    // record with 0 decimals turns the last argument to false.
    const bool arrived = !m_useInfoData.cash.empty();
    return arrived ? CashFormatFor(Localization::Language(), m_useInfoData.decimals, m_useInfoData.decimals > 0)
                   : CashFormatFor(Localization::Language(), 2, true);
}

std::string UnlockFruitPopUP::WholeText(const std::int64_t value) {
    return FormatWhole(value, CashFormatFor(Localization::Language(), 0, false).groupSeparator);
}

} // namespace lumora
