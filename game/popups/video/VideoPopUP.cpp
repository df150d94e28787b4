/*
 * Fills the reward dialog from class-wide state, so that one view can serve the video offer, the
 * doubling offer, the collect page and the new-player gift. A request is first stored in the
 * statics; then a new view, or the open one, runs the same refresh. That refresh clears what the
 * previous showing left behind, works out the figures, picks a panel and lets the new-player gift
 * override it. Timers hold a Ref rather than a bare pointer, because the view may be gone when
 * they fire. Closing uses up the first-video mark, and destruction restarts the HUD timer that the
 * refresh stopped.
 */
#include "game/popups/video/VideoPopUP.h"

#include "game/popups/withdrawal/WithdrawalProgressCard.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ad/AdMgr.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/fruit/FruitManager.h"
#include "game/popups/core/PopKinds.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/video/RewardTexts.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ui/MainUIManager.h"
#include "game/ui/money/CountingNumber.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

using Params = StaticOnlineParams;
// Horizontal offset of the OK label while the video mark stands beside it; without the mark the
// label goes back to 0.
constexpr float kOkLabelShift = 40.0f;

// Run before a panel installs its own handlers, so that a click on a refilled dialog does not also
// trigger the action of the panel shown before. An unset Ref or an object without a Button is
// skipped.
void ClearClicks(const Ref<Object>& button) {
    if (Object* object = button.Get()) {
        if (auto* clickable = object->GetComponent<Button>()) clickable->OnClick().Clear();
    }
}

} // namespace

VideoPopUP* VideoPopUP::Show(const VideoPopUpShowData& videoPopUpShowData) {
    if (!GameDataManager::Instance().OnlineEarningSwitch.Value()) {
        Log::Info("网赚关闭了，不再弹出 VideoPopUP");
        return nullptr;
    }
    // These statics must be written before either branch below: RefreshUI takes no arguments and
    // reads them, whether it is called here on the open dialog or from Awake on a new one. With
    // online earning off they keep their earlier values.
    s_video_position = videoPopUpShowData.video_position;
    m_random = videoPopUpShowData.random;
    m_collect = videoPopUpShowData.collect;
    m_jsonData = videoPopUpShowData.jsonData;
    if (BoolPop(false, false) && Instance() != nullptr) {
        Instance()->RefreshUI();
        return Instance();
    }
    return CreateView(kResourcePath);
}

void VideoPopUP::RegisterKind() {
    PopKinds::Register(PopType::VideoPopUP,
                       PopKind{[] { return BoolPop(); },
                               [](const PopArgs& args) -> PopUp* {
                                   // The record is expected as argument 0. Without it the open is
                                   // refused before Show runs, so the state of a dialog already
                                   // open stays as it was.
                                   const auto data = PopArgRecord<VideoPopUpShowData>(args, 0);
                                   if (!data) {
                                       Log::Error("VideoPopUP: opened without its VideoPopUpShowData");
                                       return nullptr;
                                   }
                                   return Show(*data);
                               }});
}

// Reading has a side effect: the mark is cleared even when the result is false because
// first_reward_bool_video is on. A second call therefore returns false, so call it once per
// showing and keep the result. A user flagged new leaves by the early return, and the mark
// survives.
bool VideoPopUP::IsFirstFree() {
    const FirstTimeFlag mark = FirstVideoMark();
    if (!mark.Value() || UserNewFlag()) return false;
    mark.SetValue(false);
    return !VelquinUtils::On(Params::first_reward_bool_video);
}

void VideoPopUP::FindViewElements() {
    Object& root = GetObject();
    btnOK = view::Find<Object>(root, kClassName, "btnOK");
    cptTextOfOkBtn = view::Find<Text>(root, kClassName, "cptTextOfOkBtn");
    okVideoIcon = view::Find<Object>(root, kClassName, "videoIcon");
    tipsX2OnBtnDouble = view::Find<Object>(root, kClassName, "tipsX2OnBtnDouble");
    btnClose = view::Find<Object>(root, kClassName, "btnClose");
    textOfCloseBtn = view::Find<Text>(root, kClassName, "textOfCloseBtn");
    cptTextCoin = view::Find<Text>(root, kClassName, "cptTextCoin");
    cptTextMoney = view::Find<Text>(root, kClassName, "cptTextMoney");
    coinGroup = view::Find<Object>(root, kClassName, "coinGroup");
    moneyGroup = view::Find<Object>(root, kClassName, "moneyGroup");
    textCoinToMoney = view::Find<Text>(root, kClassName, "textCoinToMoney");
    tipsMax = view::Find<Text>(root, kClassName, "tipsMax");
    imgMax = view::Find<Object>(root, kClassName, "imgMax");
    m_loadToast = view::Find<Object>(root, kClassName, "m_loadToast");
    waitServerReback = view::Find<Object>(root, kClassName, "waitServerReback");
    goCloseBg = view::Find<Object>(root, kClassName, "goCloseBg");
    imgCloseBox = view::Find<Object>(root, kClassName, "imgCloseBox");
    goOpenBg = view::Find<Object>(root, kClassName, "goOpenBg");
    m_additionText = view::Find<Text>(root, kClassName, "m_additionText");
    m_additionText_Value = view::Find<Text>(root, kClassName, "m_additionText_Value");
    compoundFlyBox = view::Find<Object>(root, kClassName, "compoundFlyBox");
    canvasGroupMain = view::Find<CanvasGroup>(root, kClassName, "canvasGroupMain");
    canvasGroupBg = view::Find<CanvasGroup>(root, kClassName, "canvasGroupBg");
    withdrawProgressCard = view::Find<Object>(root, kClassName, "withdrawProgressCard");
    countingNumber = view::Find<CountingNumber>(root, kClassName, "countingNumber");
    countingNumber2 = view::Find<CountingNumber>(root, kClassName, "countingNumber2");
}

// The order matters: RefreshUI writes through the Refs that FindViewElements fills, so the lookup
// has to come first.
void VideoPopUP::Awake() {
    PopUp::Awake();
    SetInstance(this);
    FindViewElements();
    RefreshUI();
    FruitManager::firstReward = false;
}

// Cancelling the old delays matters as much as hiding elements. Example: the video panel starts
// its 2 s close-button delay and the collect answer refills the dialog after 1 s; without the
// cancel, the close button would appear one second later on a page that hides it.
void VideoPopUP::ClearState() {
    timerWaitServerReback.Cancel();
    SetBox(false);
    view::SetActive(imgMax, false);
    view::SetActive(tipsX2OnBtnDouble, false);
    view::SetActive(m_loadToast, false);
    ClearClicks(btnOK);
    ClearClicks(btnClose);
    closeButtonDelay.Cancel();
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    AdMgr::Instance().HideNativeAd();
    view::SetActive(textCoinToMoney, false);
    coinToMoneyDelay.Cancel();
    view::SetActive(waitServerReback, false);
    EndLoadWait();
    OnTimerOut_LoadAd();
}

// Runs on each fill, not only the first, so whatever it sets must hold for a reused view. The
// figures come before the panels because the collect panel tests m_maxCoin, and the new-player
// step comes late because it replaces the buttons and the coin figure set earlier.
void VideoPopUP::RefreshUI() {
    ClearState();
    FruitManager::firstReward = false;
    lastVideoPop = Clock::UnixSeconds();
    m_useInfoData = StoredUserRecord();
    m_openvideopop = true;

    // The highest reward on offer: the base reward plus its possible doublings. With 2 extra times
    // and a base of 100 this is (2 + 1) * 100 = 300; with 0 times the base remains.
    maxcoin = (VelquinUtils::OnlineParametersIntByFirebase(Params::ad_max_double_times) + 1) *
              VelquinUtils::OnlineParametersIntByFirebase(Params::coins_max_reward);
    view::SetLabel(cptTextCoin, "+" + WholeText(maxcoin));
    if (WithdrawalProgressCard* card = ProgressCard()) card->SetValue(m_useInfoData, maxcoin);
    m_currAdSingle = VelquinCurrentcyAdSingle();

    std::string showName = "AcquireCoinsRewardButton";
    // The mark is only looked at here. Calling IsFirstFree instead would consume it before
    // ShowNewPlayerPanel asks for it.
    if (!VelquinUtils::On(Params::first_reward_bool_video) && FirstVideoMark().Value()) {
        view::SetActive(okVideoIcon, false);
        view::SetActive(btnClose, false);
        showName = "AcquireCoinsRewardButtonno";
    }
    FinderAndReyunEvent::Instance().AppFunShow(showName, "");
    view::SetLabel(tipsMax, Localization::Get("prem/PopUpMaxCoins"));

    const DecimalText rate = DecimalText::ParseOrZero(VelquinUtils::OnlineParametersStringByFirebase(Params::coin2cash));
    const bool newUi = VelquinUtils::On(Params::use_new_ui);
    if (newUi) {
        style = "money";
        view::SetLabel(cptTextMoney, "+" + Symbol() + CashOfCoins(maxcoin, rate));
        if (WithdrawalProgressCard* card = ProgressCard()) card->UpdateDescribeText(m_useInfoData, m_useInfoData.decimals > 0);
    }

    if (m_jsonData) {
        const DecimalText rc = DecimalText::ParseOrZero(m_jsonData->reward_cash);
        // Must precede the two assignments below, since the count starts from the stored figures.
        // With 100 shown and an answer of 200 the label runs from 100 to 200, and only then does
        // 200 become the next start; stored first, the count would run from 200 to 200.
        CountShownFigures(rc, m_jsonData->amount);
        m_maxCoin = m_jsonData->amount;
        m_RP_maxCoin = rc;
        FinderAndReyunEvent::Instance().FinderVideoDEvent("reward_dialog_show", style, "", maxcoin, 0);
    } else if (!m_collect) {
        FinderAndReyunEvent::Instance().FinderVideoDEvent("double_dialog_show", style, "", m_maxCoin, 0);
    }

    // Collect wins over a non-empty random. Otherwise an empty random means that no doubling is on
    // offer yet, so the dialog shows the video offer.
    if (m_collect) ShowCollectPanel();
    else if (m_random.empty()) ShowVideoPanel();
    else ShowDoublingPanel();

    // OnDestroy restarts this timer under the same position test; keep the two conditions alike,
    // or the slider could stay stopped after the dialog is gone.
    if (s_video_position != kNewFlag) {
        Log::Error("暂停！");
        if (MainUIManager* hud = MainUIManager::Current()) hud->StopTimer_CompoundSlider();
    }
    // isNewPage turns false at the end of this method, so the box flies only on the first fill of
    // a view. A later refresh at the same position shows the native advert instead.
    if (s_video_position == kCompound && isNewPage) PlayAni_BoxFly();
    else AdMgr::Instance().ShowNativeAd();
    if (!VelquinUtils::On(Params::cardbg)) view::SetActive(withdrawProgressCard, false);

    // A pending rebate keeps the coin layout even with the new UI on.
    if (newUi && RebateGoodsId() <= 0) {
        view::SetActive(moneyGroup, true);
        view::SetActive(coinGroup, false);
    } else {
        view::SetActive(moneyGroup, false);
        view::SetActive(coinGroup, true);
        ShowCoinToMoneyLater();
        // With an answer present, the approximate value must be that of the coins granted, not of
        // the highest possible reward: if 300 was the ceiling and the answer says 200, the line
        // values 200.
        if (m_jsonData) maxcoin = m_maxCoin;
        view::SetLabel(textCoinToMoney, "≈" + Symbol() + CashOfCoins(maxcoin, rate));
    }

    if (s_video_position == kNewFlag) {
        ShowNewPlayerPanel();
        Log::Error("显示了新手领奖界面");
        FinderAndReyunEvent::Instance().FinderVideoDEvent("newer_dialog_show", style, "", m_maxCoin, 0);
    }
    SetAddtionText();
    HnadleAdditionSDK();
    ShowWithDrawRebates();
    isNewPage = false;
}

// ClearState has hidden the label, and the caller sets its text right after this call, so the text
// is ready when the label appears 2 s later. The callback checks the popup and the label again
// because either may have gone by then.
void VideoPopUP::ShowCoinToMoneyLater() {
    const Ref<VideoPopUP> self(this);
    coinToMoneyDelay = Timers::Once(2.0f, [self] {
        VideoPopUP* popup = self.Get();
        if (popup == nullptr || popup->IsDestroyed() || !popup->textCoinToMoney) {
            Log::Error("这个会导致频繁报错！！！");
            return;
        }
        view::SetActive(popup->textCoinToMoney, true);
    });
}

// An empty action leaves the button without a new handler. Only the label's x changes, to 40 with
// the video mark and 0 without; y stays as laid out.
void VideoPopUP::SetOkButton(const char* key, const bool videoIcon, std::function<void()> action) {
    view::SetLabel(cptTextOfOkBtn, Localization::Get(key));
    view::SetActive(okVideoIcon, videoIcon);
    // The label makes room for the video mark only while it is shown.
    if (Text* label = cptTextOfOkBtn.Get()) {
        if (auto* rect = label->GetObject().GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({videoIcon ? kOkLabelShift : 0.0f, rect->AnchoredPosition().y});
        }
    }
    view::SetActive(btnOK, true);
    if (action) view::OnClick(btnOK, std::move(action));
}

// A null key leaves the label text alone, which suits a panel that hides the button.
void VideoPopUP::SetCloseButton(const char* key, const bool shown, std::function<void()> action) {
    if (key != nullptr) view::SetLabel(textOfCloseBtn, Localization::Get(key));
    view::SetActive(btnClose, shown);
    if (action) view::OnClick(btnClose, std::move(action));
}

void VideoPopUP::SetBox(const bool open) {
    view::SetActive(goOpenBg, open);
    view::SetActive(goCloseBg, !open);
}

// The close button is hidden and gets no handler, so the reward is taken through the OK button.
void VideoPopUP::ShowCollectPanel() {
    m_panel = Panel::Collect;
    SetOkButton("Collect", false, [this] { OnClick_Collect(); });
    SetCloseButton(nullptr, false, {});
    SetBox(true);
    view::SetLabel(tipsMax, Localization::Get("Congratulations"));
    view::SetActive(imgMax, false);
    if (m_maxCoin == 0) view::SetActive(withdrawProgressCard, false);
}

void VideoPopUP::ShowVideoPanel() {
    m_panel = Panel::Video;
    SetOkButton("Take", true, [this] { OnClick_AdOpen(); });
    SetCloseButton("onlyAds/No", false, [this] { OnClick_NoThanks(); });
    SetBox(false);
    view::SetActive(imgMax, true);
    // The delay needs only the button, so it captures that Ref and not the popup. ClearState,
    // ShowNewPlayerPanel and OnDestroy cancel it.
    const Ref<Object> close = btnClose;
    closeButtonDelay = Timers::Once(kCloseButtonDelaySeconds, [close] { view::SetActive(close, true); });
}

// Unlike the video offer, the second button is there at once and reads "Collect", as the first
// reward is already earned and only the doubling is being declined.
void VideoPopUP::ShowDoublingPanel() {
    m_panel = Panel::Doubling;
    SetOkButton("Double", true, [this] { OnClick_AdDouble(); });
    SetCloseButton("Collect", true, [this] { OnClick_NoThankOnDouble(); });
    SetBox(true);
    view::SetLabel(tipsMax, Localization::Get("Congratulations"));
    view::SetActive(tipsX2OnBtnDouble, true);
    view::SetActive(imgMax, true);
}

void VideoPopUP::ShowNewPlayerPanel() {
    m_panel = Panel::NewPlayer;
    // One of the ordinary panels has already run in this refresh. Its handlers, and a close-button
    // delay it may have started, have to go before the gift's own buttons are set.
    closeButtonDelay.Cancel();
    ClearClicks(btnOK);
    ClearClicks(btnClose);
    // Asking uses up the mark, so a later refill of the gift offers the video version of the
    // button.
    const bool firstFree = IsFirstFree();
    if (firstFree) SetOkButton("withdrawal/optimization_5", false, [this] { OnClick_NewPlayer_FirstFree_Claim(); });
    else SetOkButton("withdrawal/optimization_5", true, [this] { OnClick_AdOpen(); });
    SetCloseButton("onlyAds/No", true, [this] { OnClick_NoThanks(); });
    SetBox(false);
    view::SetLabel(tipsMax, Localization::Get("withdrawal/optimization_4"));
    view::SetActive(imgMax, true);

    // Replaces the figure from RefreshUI, so the coin label and the money text have to be written
    // again to match it.
    maxcoin = VelquinUtils::OnlineParametersIntByFirebase(Params::ad_new_flag_coin);
    view::SetLabel(cptTextCoin, WholeText(maxcoin));
    const DecimalText rate = DecimalText::ParseOrZero(VelquinUtils::OnlineParametersStringByFirebase(Params::coin2cash));
    const std::string figure = CashOfCoins(maxcoin, rate);
    if (VelquinUtils::On(Params::use_new_ui)) view::SetLabel(cptTextMoney, "+" + Symbol() + figure);
    else view::SetLabel(textCoinToMoney, "≈" + Symbol() + figure);
}

std::string VideoPopUP::Symbol() const {
    if (m_useInfoData.goods && !m_useInfoData.goods->symbol.empty()) return m_useInfoData.goods->symbol;
    // Before the user record arrives, the symbol of the reward answer shown.
    return m_jsonData ? m_jsonData->symbol : std::string();
}

CashFormat VideoPopUP::MoneyFormat() const {
    // The user record's decimals once it has arrived; until then 2, shown.
    const bool arrived = !m_useInfoData.cash.empty();
    return arrived ? CashFormatFor(Localization::Language(), m_useInfoData.decimals, m_useInfoData.decimals > 0)
                   : CashFormatFor(Localization::Language(), 2, true);
}

// Coins are divided by the rate: 300 coins at a rate of 100 give 3, written in the user's cash
// format. An unreadable rate has been parsed as 0 and shows 0.
std::string VideoPopUP::CashOfCoins(const std::int64_t coins, const DecimalText& rate) const {
    return CashOfCoinsText(coins, rate, MoneyFormat());
}

std::string VideoPopUP::CashText(const DecimalText& value) const { return value.Format(MoneyFormat()); }

// Borrows only the group separator of the language's cash format, so coins are grouped like money
// but carry no symbol or decimals.
std::string VideoPopUP::WholeText(const std::int64_t value) {
    return FormatWhole(value, CashFormatFor(Localization::Language(), 0, false).groupSeparator);
}

// The old timer is cancelled in both cases: switching off ends the wait, and switching on again
// starts a full 10 s. When the time runs out only the waiting ring is hidden; the dialog stays
// open.
void VideoPopUP::SetActiveServerRebackLoading(const bool active) {
    view::SetActive(waitServerReback, active);
    timerWaitServerReback.Cancel();
    if (!active) return;
    const Ref<VideoPopUP> self(this);
    timerWaitServerReback = Timers::Once(kServerRebackSeconds, [self] {
        Log::Error("断网了，10秒钟都没有收到回执");
        if (VideoPopUP* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) {
            view::SetActive(popup->waitServerReback, false);
        }
    });
}

void VideoPopUP::OnClose() {
    // Makes a second close harmless; otherwise the mark, the time stamp and the advert calls would
    // run again.
    if (ClosedAlready()) return;
    PopUp::OnClose();
    // Closing by whatever route ends the first-video offer, even if no video was watched.
    FirstVideoMark().SetValue(false);
    Log::Info("videoPopUp奖励界面---OnClose");
    lastVideoPop = Clock::UnixSeconds();
    AdMgr::Instance().ClearEventOnLoadAdSuccess();
    AdMgr::Instance().HideNativeAd();
}

void VideoPopUP::OnDestroy() {
    timerWaitServerReback.Cancel();
    closeButtonDelay.Cancel();
    coinToMoneyDelay.Cancel();
    // A view that is no longer the registered instance stops here, after cancelling its own
    // timers. Going on would restart the HUD timer and clear the instance under the dialog that
    // replaced it.
    if (Instance() != this) return;
    if (s_video_position != kNewFlag) {
        Log::Error("重置");
        GameDataManager::Instance().mainUIChestLastTriggerTime.SetValue(std::to_string(Clock::UnixSeconds()));
        if (MainUIManager* hud = MainUIManager::Current()) hud->StartTimer_CompoundSlider();
    }
    ClearInstance();
}

// The user-info manager keeps these; before its first answers the dialog reads
// the state of a user with no record, no rebate and no new-player flag.
WithdrawalProgressCard* VideoPopUP::ProgressCard() const {
    const Object* card = withdrawProgressCard.Get();
    return card != nullptr ? card->GetComponent<WithdrawalProgressCard>() : nullptr;
}

UseInfo VideoPopUP::StoredUserRecord() { return UserInfoManager::Instance().M_UseInfoData().value_or(UseInfo{}); }

int VideoPopUP::RebateGoodsId() { return UserInfoManager::Instance().withDrawRebatesGoodId; }

void VideoPopUP::ClearRebateGoodsId() { UserInfoManager::Instance().withDrawRebatesGoodId = 0; }

bool VideoPopUP::UserNewFlag() { return UserInfoManager::Instance().NewFlag(); }

int VideoPopUP::ReturnedCoins() {
    const std::optional<WithdrawResult>& order = UserInfoManager::Instance().M_WithDrawalResultData();
    return order ? order->return_coin : 0;
}

bool VideoPopUP::isWithdrawRebates() { return ReturnedCoins() > 0 && s_video_position == kWithDrawRebates; }

void VideoPopUP::CountShownFigures(const DecimalText& cash, const int coins) {
    // Each count starts from the figure shown before, so a doubling counts up from the last reward.
    const std::string cashPrefix = "+" + Symbol();
    // Both labels are first put back to the old figures, because RefreshUI has just written the
    // highest reward into them. The old figures are class-wide and outlive the view.
    view::SetLabel(cptTextMoney, cashPrefix + CashText(m_RP_maxCoin));
    view::SetLabel(cptTextCoin, "+" + WholeText(m_maxCoin));
    CountingNumber* const money = countingNumber.Get();
    Text* const moneyLabel = cptTextMoney.Get();
    // Without a counter or a label there is nothing to animate, so the final amount is written
    // directly; the coin label below follows the same rule.
    if (money != nullptr && moneyLabel != nullptr) {
        money->ChangeTo(cashPrefix, *moneyLabel, m_RP_maxCoin, cash, kCountSeconds, MoneyFormat().keepDecimals);
    } else {
        view::SetLabel(cptTextMoney, cashPrefix + CashText(cash));
    }
    // Coins count as cash without decimals: the whole format with the "+" in front.
    CountingNumber* const coin = countingNumber2.Get();
    Text* const coinLabel = cptTextCoin.Get();
    if (coin != nullptr && coinLabel != nullptr) {
        coin->ChangeTo("+", *coinLabel, DecimalText::FromWhole(m_maxCoin), DecimalText::FromWhole(coins),
                       kCountSeconds, false);
    } else {
        view::SetLabel(cptTextCoin, "+" + WholeText(coins));
    }
}

} // namespace lumora
