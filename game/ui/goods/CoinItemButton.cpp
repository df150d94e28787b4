/*
 * Fills a goods tile, runs its countdown and turns a tap into a toast, a refresh or a popup.
 * SetData stores the goods and writes the texts; layout and countdown follow at once on an active
 * tile, otherwise in OnEnable. The remaining seconds in counttime link the parts: SetData sets
 * them, the routine lowers them and GetTaskShow bases its decision on them.
 */
#include "game/ui/goods/CoinItemButton.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/MoneyFormat.h"
#include "game/popups/core/PopManager.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/server/SDKInterfaceCallBackConst.h"
#include "game/ui/goods/CoinTileTap.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

void SetShown(const Ref<Text>& label, const bool shown) {
    if (Text* const t = label.Get()) t->GetObject().SetActive(shown);
}
void SetLabel(const Ref<Text>& label, const std::string& text) {
    if (Text* const t = label.Get()) t->SetText(text);
}
void SetLabelY(const Ref<Text>& label, const float y) {
    if (Text* const t = label.Get()) {
        // Only y is replaced: x is read back from the label, and z is set to zero.
        const Vec3 p = t->GetObject().LocalPosition();
        t->GetObject().SetLocalPosition({p.x, y, 0.0F});
    }
}

} // namespace

void CoinItemButton::Awake() {
    // Links come first, so a button named in the template wins; the tile's own Button is only the
    // fallback, and the tap listener then goes on whichever was found.
    links.Resolve();
    if (m_Button.Get() == nullptr) m_Button = GetObject().GetComponent<Button>();
    if (Button* const button = m_Button.Get()) button->OnClick().Subscribe([this] { GetTaskShow(); });
}

void CoinItemButton::SetData(const WithDrawalGoodsData& goodsdata, const WithDrawGoodsType withgoodsType) {
    m_goodsdata = goodsdata;
    m_withgoodsType = withgoodsType;
    SetLabel(DesText, goodsdata.name);
    // topDesText1 has two uses: the durian count for a gift card, the active-days badge for other
    // goods.
    if (withgoodsType == WithDrawGoodsType::draw_gift_card) {
        SetLabel(topDesText1, std::to_string(goodsdata.durian));
    } else {
        SetLabel(CoinDesText1, MoneyFormat::Whole(goodsdata.coin) + " " + Localization::Get("Coin"));
        Image* const background = m_bgprite.Get();
        // The badge needs a price within maxcoin, at least one active day and no countdown. With
        // the default limit, goods at 1000000 coins with 3 active days show it, while goods at
        // 1000001 do not.
        if (maxcoin < goodsdata.coin || goodsdata.active_days <= 0 || goodsdata.countdown > 0) {
            if (background != nullptr) background->SetSprite(m_niharisprite);
            SetShown(topDesText1, false);
        } else {
            SetLabel(topDesText1, Localization::Format(goodsdata.active_days == 1 ? "Day" : "Days", goodsdata.active_days));
            if (background != nullptr) background->SetSprite(m_hariprite);
            SetShown(topDesText1, true);
        }
    }
    if (Button* const button = m_Button.Get()) {
        if (Image* const face = button->GetObject().GetComponent<Image>()) {
            // White is written back for goods that are not disabled, so a tile filled again loses
            // an earlier grey tint.
            face->SetColor(goodsdata.disable == 1 ? kDisabledTint : Color{1.0F, 1.0F, 1.0F, 1.0F});
        }
    }
    if (Object* const group = m_countsprite.Get()) group->SetActive(goodsdata.countdown > 0);
    if (goodsdata.countdown > 0) counttime = goodsdata.countdown;
    // A tile filled while already shown lays itself out and counts down now,
    // not only the next time it is shown.
    if (IsActiveAndEnabled()) {
        ApplyKindLayout();
        StartCountdown();
    }
}

void CoinItemButton::OnEnable() {
    ApplyKindLayout();
    StartCountdown();
}

void CoinItemButton::ApplyKindLayout() {
    const bool giftCard = m_withgoodsType == WithDrawGoodsType::draw_gift_card;
    if (Image* const goods = m_goodsprite.Get()) {
        if (giftCard) goods->SetSprite(m_liuliansprite);
        goods->GetObject().SetActive(giftCard);
    }
    SetShown(CoinDesText1, !giftCard);
    SetLabelY(DesText, giftCard ? -12.0F : 12.0F);
}

// Both SetData and OnEnable come here, so a running routine is stopped first; two at once would
// each lower counttime and the clock would run double speed.
void CoinItemButton::StartCountdown() {
    if (m_Countdown.IsRunning()) StopRoutine(m_Countdown);
    m_Countdown = RoutineHandle();
    if (counttime > 0) m_Countdown = StartRoutine(Countdown());
}

// Zero is shown for a full second before the loop ends. From 2 the label reads 00:00:02, 00:00:01
// and 00:00:00, and the routine leaves counttime at -1 after three seconds.
Routine CoinItemButton::Countdown() {
    while (true) {
        SetLabel(m_counttext, CountText(counttime));
        co_await WaitSeconds{1.0F};
        --counttime;
        if (counttime < 0) break;
    }
}

std::string CoinItemButton::CountText(const int seconds) {
    const int s = seconds < 0 ? 0 : seconds;
    char text[32];
    // 3725 seconds give 01:02:05. Hours are not wrapped into days, so 360000 seconds read
    // 100:00:00.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, (s % 3600) / 60, s % 60);
    return text;
}

void CoinItemButton::SetHideTutorial(Object* const tutorial) {
    Button* const button = m_Button.Get();
    // Nothing is subscribed while m_Button is unset, so the call has to come after Awake unless
    // the button was assigned beforehand.
    if (button == nullptr || tutorial == nullptr) return;
    const Ref<Object> target = tutorial;
    button->OnClick().Subscribe([target] {
        if (Object* const t = target.Get()) t->SetActive(false);
    });
}

void CoinItemButton::GetTaskShow() {
    // Without a balance record the tap is judged against a default-constructed one, so the
    // decision function can take a plain reference.
    static const WithDrawalData kNoBalances;
    const WithDrawalData& user = userData ? *userData : kNoBalances;
    // The live counttime is passed beside the stored goods, because m_goodsdata.countdown keeps
    // the value the tile was filled with.
    const CoinTileTap tap = DecideCoinTileTap(m_goodsdata, m_withgoodsType, counttime, user);
    VelquinCurrentcyAdSingle sdk;
    switch (tap.kind) {
        case CoinTileTap::Kind::ToastTomorrow: sdk.toast(tap.message); return;
        case CoinTileTap::Kind::RefreshGoods:
            UserInfoManager::Instance().ToastNetError("", SDKInterfaceCallBackConst::GetTaskShow);
            if (m_OnBuyRefresh) m_OnBuyRefresh();
            sdk.queryGoods("queryGoods_CoinItemButton");
            UserInfoManager::Instance().isCoinOrWithdrawQueryGoods = true;
            return;
        case CoinTileTap::Kind::OpenGiftCardForm:
            // The form gets its own copy of the goods, so filling this tile again does not change
            // what an open form holds.
            PopManager::Instance().Show(PopType::WithdrawalamazonPhone,
                                        {std::make_shared<WithDrawalGoodsData>(m_goodsdata)});
            return;
        case CoinTileTap::Kind::OpenRequirement:
            PopManager::Instance().ShowWithdrawalTag(m_goodsdata, counttime);
            return;
        case CoinTileTap::Kind::ShowShortfall:
            PopManager::Instance().ShowLuckTimeResult(false, "", 0, 0, {}, tap.message);
            return;
    }
}

} // namespace lumora
