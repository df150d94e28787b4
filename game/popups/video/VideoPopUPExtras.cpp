// The reward dialog's extras: the bonus line and its once-a-day reset, the
// withdrawal rebate page and the chest that flies in from the main screen.
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Services.h"
#include "engine/locale/Localization.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/video/RewardTexts.h"
#include "game/popups/video/VideoPopUP.h"
#include "game/sdk/VelquinUtils.h"
#include "game/ad/AdMgr.h"
#include "game/ui/MainUIManager.h"

namespace lumora {
namespace {

using Params = StaticOnlineParams;

// Where the main screen's chest button stands on the canvas (bottom left)
// when there is no HUD to ask.
constexpr Vec2 kChestButtonPosition{-380.0f, -760.0f};

// The fixed position serves two cases: no HUD at all, and a HUD that has no chest position to
// give.
Vec2 ChestButtonPosition() {
    const MainUIManager* hud = MainUIManager::Current();
    return hud != nullptr ? hud->ChestCanvasPosition().value_or(kChestButtonPosition) : kChestButtonPosition;
}

// Fades from the group's current alpha, so a caller wanting a full fade-in must set the start
// value first. A missing group is skipped.
void FadeTo(const Ref<CanvasGroup>& group, const float alpha, const float seconds, const bool linear = false) {
    CanvasGroup* target = group.Get();
    if (target == nullptr) return;
    Tween tween = Tween::To(
        *target, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, const float a) { g.SetAlpha(a); },
        alpha, seconds);
    if (linear) tween.SetEase(Ease::Linear);
}

} // namespace

void VideoPopUP::SetAddtionText() {
    const bool offered = m_jsonData.has_value() && s_video_position != kNewFlag && VelquinUtils::On(Params::isShowAddition);
    // Both labels are hidden before any check, so a refill without a bonus leaves no line from the
    // previous answer.
    view::SetActive(m_additionText, false);
    view::SetActive(m_additionText_Value, false);
    if (!offered) return;
    const std::optional<std::string> value = BonusValueText(m_jsonData->bonus, m_jsonData->bonus_countdown);
    if (!value) {
        Log::Error("百分比和倒计时，两个数值都小于0，算异常，不再显示加成奖励");
        return;
    }
    view::SetLabel(m_additionText_Value, *value);
    view::SetLabel(m_additionText, BonusLeadText(Localization::Get("Extra bonus"), *value));
    view::SetActive(m_additionText, true);
    view::SetActive(m_additionText_Value, true);
    Log::Info("如果有加成，maxText这句话就不要了");
}

// The two cases exclude each other. A bonus of 5 with countdown 0 resets the addition, once a day;
// a bonus of 0 with countdown 30 passes 30 on as the remaining time. Bonus text that does not
// parse counts as zero.
void VideoPopUP::HnadleAdditionSDK() {
    if (s_video_position == kNewFlag || !VelquinUtils::On(Params::isShowAddition)) return;
    // The local date is part of the key, so each day starts with an unset mark that reads as 0.
    const std::string key = Clock::DateText(Clock::Local()) + "resetAdditionStart";
    const bool active = m_jsonData && DecimalText::ParseOrZero(m_jsonData->bonus) > DecimalText() &&
                        m_jsonData->bonus_countdown == 0;
    if (active && Prefs::Secure().GetInt(key, 0) == 0) {
        // Any non-zero value marks the day as done. It is stored before the call, so another
        // refresh on the same day does not reset again.
        Prefs::Secure().SetInt(key, 10);
        m_currAdSingle.resetAddition();
    }
    if (m_jsonData && DecimalText::ParseOrZero(m_jsonData->bonus) <= DecimalText() && m_jsonData->bonus_countdown > 0) {
        m_currAdSingle.setRemainingTime(m_jsonData->bonus_countdown);
    }
}

// Overwrites the labels with the returned coins and their money value; does nothing unless the
// offer is a rebate with a positive goods id.
void VideoPopUP::ShowWithDrawRebates() {
    if (!isWithdrawRebates() || RebateGoodsId() <= 0) return;
    const int returnCoin = ReturnedCoins();
    view::SetLabel(tipsMax, Localization::Get("Withdrawal Rebate"));
    FinderAndReyunEvent::Instance().FinderWithdrawRebateEvent("rebate_dialog_show", "");
    view::SetActive(moneyGroup, false);
    view::SetActive(coinGroup, true);
    view::SetLabel(cptTextCoin, "+" + WholeText(returnCoin));
    const std::string rateText = VelquinUtils::OnlineParametersStringByFirebase(Params::coin2cash);
    // A rate that cannot be parsed falls back to 1, so the money line still has a figure.
    const DecimalText rate = DecimalText::Parse(rateText).value_or(DecimalText::FromWhole(1));
    view::SetLabel(textCoinToMoney, "≈" + Symbol() + CashOfCoins(returnCoin, rate));
    // OnClick_AdOpen tests the same switch, so the icon appears exactly when the rebate button
    // leads to a video.
    view::SetActive(okVideoIcon, VelquinUtils::On(Params::isOpenVideoWithDrawRebates));
}

// Flies the chest from the main screen's button to the closed box while the background fades in,
// then fades in the content. Without either rectangle there is no flight and the native advert is
// shown directly.
void VideoPopUP::PlayAni_BoxFly() {
    Object* box = compoundFlyBox.Get();
    auto* boxRect = box != nullptr ? box->GetComponent<RectTransform>() : nullptr;
    Object* closed = imgCloseBox.Get();
    auto* closedRect = closed != nullptr ? closed->GetComponent<RectTransform>() : nullptr;
    if (boxRect == nullptr || closedRect == nullptr) {
        AdMgr::Instance().ShowNativeAd();
        return;
    }
    box->SetActive(true);
    auto* boxGroup = box->GetComponent<CanvasGroup>();
    if (boxGroup != nullptr) boxGroup->SetAlpha(0.5f);
    box->SetLocalScale({0.3f, 0.3f, 1.0f});
    boxRect->SetAnchoredPosition(ChestButtonPosition());
    // Both groups start invisible because the fades below run from the current alpha; left at 1
    // they would show no change.
    if (CanvasGroup* bg = canvasGroupBg.Get()) bg->SetAlpha(0.0f);
    if (CanvasGroup* main = canvasGroupMain.Get()) main->SetAlpha(0.0f);

    if (boxGroup != nullptr) FadeTo(Ref<CanvasGroup>(boxGroup), 1.0f, 0.5f);
    FadeTo(canvasGroupBg, 1.0f, 0.3f);
    Tween::Scale(*box, 1.0f, 0.5f).SetEase(Ease::Linear);
    const Ref<VideoPopUP> self(this);
    Tween::To(
        *boxRect, [](RectTransform& r) { return r.AnchoredPosition(); },
        [](RectTransform& r, const Vec2 p) { r.SetAnchoredPosition(p); }, closedRect->AnchoredPosition(), 0.5f)
        .OnComplete([self] {
            VideoPopUP* popup = self.Get();
            // The flight may end after the dialog is gone; then neither the content fade nor the
            // native advert follows.
            if (popup == nullptr || popup->IsDestroyed()) return;
            // A separate reference lets the inner callback hide the chest without going through
            // the dialog again.
            const Ref<Object> flyBox = popup->compoundFlyBox;
            if (CanvasGroup* main = popup->canvasGroupMain.Get()) {
                // The chest stays visible until the content has fully appeared, 0.3 seconds after
                // landing and about 0.8 after the start, so there is no moment with neither on
                // screen.
                Tween::To(
                    *main, [](CanvasGroup& g) { return g.Alpha(); },
                    [](CanvasGroup& g, const float a) { g.SetAlpha(a); }, 1.0f, 0.3f)
                    .SetEase(Ease::Linear)
                    .OnComplete([flyBox] { view::SetActive(flyBox, false); });
            } else {
                // With no content group there is no fade to wait for, so the chest is hidden on
                // landing.
                view::SetActive(flyBox, false);
            }
            AdMgr::Instance().ShowNativeAd();
        });
}

} // namespace lumora
