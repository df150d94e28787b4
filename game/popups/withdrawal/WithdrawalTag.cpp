/*
 * Compares one goods' requirements with the player's balances and opens the next popup on a claim.
 * Show puts the goods and the countdown in static members, and Awake reads them to find the
 * widgets, fill the rows and start the timer. SetImage works out three flags and the joined
 * remarks; the flags decide whether the claim button works, and OnOK passes the remarks on as the
 * reason when the goods is not enabled.
 */
#include "game/popups/withdrawal/WithdrawalTag.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/locale/Localization.h"
#include "engine/render/SpriteCache.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/analytics/FinderAndReyunEvent.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/popups/withdrawal/WithdrawalMain.h"
#include "game/ui/goods/CoinItemButton.h"

namespace lumora {
namespace {

// "12/30" with plain decimals, and the row's mark.
bool Requirement(const Ref<Text>& label, const Ref<Image>& mark, const int have, const int need, const SpritePtr& ok,
                 const SpritePtr& no) {
    view::SetLabel(label, std::to_string(have) + "/" + std::to_string(need));
    // Meeting the number exactly is enough, and a need of 0 is met by a balance of 0, so a hidden
    // row does not block the claim.
    const bool met = have >= need;
    if (Image* picture = mark.Get()) picture->SetSprite(met ? ok : no);
    return met;
}

} // namespace

WithdrawalTag* WithdrawalTag::Show(const WithDrawalGoodsData& goodsdata, const int countt) {
    // Leaving here keeps the goods and seconds of the popup already open.
    if (BoolPop()) {
        LogAlreadyShown();
        return nullptr;
    }
    // Both statics must be set before the view is created, since Awake reads them.
    counttime = countt;
    m_goodsdata = std::make_shared<WithDrawalGoodsData>(goodsdata);
    return CreateView(kResourcePath);
}

void WithdrawalTag::RegisterKind() {
    RegisterRecordPopKind<WithdrawalTag, WithDrawalGoodsData>(
        PopType::WithdrawalTag, [](const WithDrawalGoodsData& goods, const PopArgs& args) -> PopUp* {
            // The second argument holds the seconds; without it -1 means no countdown.
            return Show(goods, PopArgInt(args, 1).value_or(-1));
        });
}

void WithdrawalTag::Awake() {
    PopUp::Awake();
    SetInstance(this);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    DesText2 = view::Find<Text>(root, kClassName, "DesText2");
    CoinText = view::Find<Text>(root, kClassName, "CoinText");
    LiuLianText = view::Find<Text>(root, kClassName, "LiuLianText");
    DayText = view::Find<Text>(root, kClassName, "DayText");
    CoinImage = view::Find<Image>(root, kClassName, "CoinImage");
    LiuLianImage = view::Find<Image>(root, kClassName, "LiuLianImage");
    DayImage = view::Find<Image>(root, kClassName, "DayImage");
    m_CliamButton = view::Find<Object>(root, kClassName, "m_CliamButton");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    // The order matters: SetTagImage takes row 0 as coins, 1 as durians and 2 as active days.
    for (const char* row : {"m_Tagtoggle0", "m_Tagtoggle1", "m_Tagtoggle2"}) {
        m_Tagtoggle.push_back(view::Find<Object>(root, kClassName, row));
    }
    m_countsprite = view::Find<Object>(root, kClassName, "m_countsprite");
    m_counttext = view::Find<Text>(root, kClassName, "m_counttext");
    // Fetched before SetData, which hands them to the rows as their marks.
    okImage = SpriteCache::Get("Withdrawal/Ok");
    noImage = SpriteCache::Get("Withdrawal/No");
    view::OnClick(m_CliamButton, [this] { OnOK(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    SetData();
    view::SetActive(m_countsprite, counttime > 0);
    if (counttime > 0 && m_goodsdata) {
        StartRoutine(Countdown());
        const std::string mark = std::to_string(m_goodsdata->id);
        // The goods id is the key, so the event goes out once per goods for as long as the stored
        // mark remains.
        if (Prefs::Secure().GetInt(mark, 0) == 0) {
            FinderAndReyunEvent::Instance().FinderDesignEvent("APP_SlotsCashOpen");
            Prefs::Secure().SetInt(mark, kCountdownMark);
        }
    }
}

void WithdrawalTag::SetData() {
    SetTagImage();
    SetImage();
    // All three flags are needed. They start false, so without goods the button stays disabled.
    view::SetInteractable(m_CliamButton, coinALL && LiuLianALL && DayALL);
}

void WithdrawalTag::SetTagImage() {
    // The size check protects the fixed indices below.
    if (!m_goodsdata || m_Tagtoggle.size() < 3) return;
    view::SetActive(m_Tagtoggle[0], m_goodsdata->coin > 0);
    view::SetActive(m_Tagtoggle[1], m_goodsdata->durian > 0);
    view::SetActive(m_Tagtoggle[2], m_goodsdata->active_days > 0);
}

void WithdrawalTag::SetImage() {
    if (!m_goodsdata) return;
    const WithDrawalGoodsData& goods = *m_goodsdata;
    const std::shared_ptr<WithDrawalData> balances = WithdrawalMain::m_jsonData;
    // Without loaded balances a default record stands in, so the rows can still be filled.
    const WithDrawalData user = balances ? *balances : WithDrawalData{};
    view::SetLabel(DesText, Localization::Format("Withdrawal/Tag1", goods.name));
    coinALL = Requirement(CoinText, CoinImage, user.coin, goods.coin, okImage, noImage);
    LiuLianALL = Requirement(LiuLianText, LiuLianImage, user.durian, goods.durian, okImage, noImage);
    DayALL = Requirement(DayText, DayImage, user.active_days, goods.active_days, okImage, noImage);
    view::SetLabel(DesText2, TextDes());
}

std::string WithdrawalTag::TextDes() {
    if (m_goodsdata) {
        // Remarks are joined in their order with nothing between them, and the text stays in
        // des2text for OnOK.
        for (const std::string& remark : m_goodsdata->remarks) des2text += remark;
    }
    return des2text;
}

// From 2 the label shows 2, 1 and 0 for a second each, then the badge is hidden and counttime is
// left at -1.
Routine WithdrawalTag::Countdown() {
    // As the goods tile counts: the shared seconds, one a second, down to zero.
    while (counttime >= 0) {
        view::SetLabel(m_counttext, CoinItemButton::CountText(counttime));
        co_await WaitSeconds{1.0f};
        --counttime;
    }
    view::SetActive(m_countsprite, false);
}

void WithdrawalTag::OnOK() {
    Log::Info("onclick");
    // Goods and reason are copied before OnClose, so the steps after it do not depend on the
    // popup's members.
    const std::shared_ptr<WithDrawalGoodsData> goods = m_goodsdata;
    const std::string why = des2text;
    OnClose();
    if (goods && goods->enable == 1) {
        // The goods travels as the popup's argument, so the phone form works on the same record.
        PopManager::Instance().Show(PopType::WithdrawalPhone, {goods});
    } else {
        PopManager::Instance().ShowLuckTimeResult(false, "", 0, 0, {}, why);
    }
}

void WithdrawalTag::OnClose() {
    if (ClosedAlready()) return;
    Log::Info("OnClose");
    PopUp::OnClose();
}

void WithdrawalTag::OnDestroy() {
    // Clears the entry only if it is still this popup, so another one registered meanwhile is
    // kept.
    if (Instance() == this) ClearInstance();
}

} // namespace lumora
