/*
 * Fills the views of the exchange popups from the player's exchange records or from a record
 * passed to SetData, and registers their kinds. The base class calls Fill at the end of Awake, so
 * records already stored by then appear as soon as the view exists. Texts, pictures and progress
 * go through small helpers that silently skip a part the view lacks. OK on the video popup closes
 * it before running its action, whether pressed directly or reached through a rewarded advert.
 */
#include "game/popups/exchange/ExchangePopups.h"

#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ad/AdMgr.h"
#include "game/data/ExchangeData.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/exchange/ExchangeTexts.h"
#include "game/popups/exchange/ItemIcon.h"
#include "game/sdk/VelquinUtils.h"
#include "game/userinfo/UserInfoManager.h"
#include "game/widgets/PageScrollRect.h"

namespace lumora {
namespace {

template <typename C>
C* PartOf(Object& root, const char* name) {
    Object* part = root.FindDescendant(name);
    return part != nullptr ? part->GetComponent<C>() : nullptr;
}

void SetText(Object& root, const char* name, const std::string& text) {
    if (Text* label = PartOf<Text>(root, name)) label->SetText(text);
}

void SetPicture(Object& root, const char* name, const std::string& path) {
    Image* image = PartOf<Image>(root, name);
    if (image == nullptr) return;
    // A sprite that cannot be found leaves the present picture in place, which lets a caller set a
    // fallback first and then the specific icon.
    if (SpritePtr sprite = SpriteCache::Get(path)) image->SetSprite(std::move(sprite));
}

// The slider and its percent label from a progress text.
void SetProgress(Object& root, const std::string& progressText) {
    const float progress = ExchangeProgress(progressText);
    if (Slider* slider = PartOf<Slider>(root, "m_slider")) slider->SetValue(progress);
    SetText(root, "m_slidertext", ExchangePercentText(progress));
}

void SetShown(Object& root, const char* name, const bool shown) {
    if (Object* part = root.FindDescendant(name)) part->SetActive(shown);
}

} // namespace

void ExChangeMain::Fill() {
    Object& root = GetObject();
    m_goods = UserInfoManager::Instance().M_exchangeGoodsData();
    m_pager = Ref<PageScrollRect>(PartOf<PageScrollRect>(root, "m_pageScroll"));
    PageScrollRect* pager = m_pager.Get();
    Object* content = pager != nullptr && pager->content ? &pager->content->GetObject() : nullptr;
    if (content != nullptr) {
        // Counts down so that removing a child never shifts the index of one still to be
        // destroyed; the children already there go before the prizes are added.
        for (std::size_t i = content->ChildCount(); i > 0; --i) Object::Destroy(content->Child(i - 1));
        for (const ExchangeGoodsList& prize : m_goods ? m_goods->list : std::vector<ExchangeGoodsList>{}) {
            Object* item = Resources::Instantiate(kItemTemplate, content);
            if (item == nullptr) continue;
            if (auto* rect = item->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
            item->SetLocalScale({1.0f, 1.0f, 1.0f});
            if (ItemIcon* icon = item->GetComponent<ItemIcon>()) icon->SetData(prize.goods_name);
        }
        if (auto* grid = content->GetComponent<GridLayoutGroup>()) grid->rows = 1;
    }
    if (pager != nullptr) {
        pager->SetNextButton(PrizeCount() > 1);
        const Ref<ExChangeMain> self(this);
        // The handler holds a Ref and checks it, because a bare this could be gone by the time a
        // page changes.
        pager->OnPageChanged().Subscribe([self](const int page) {
            if (ExChangeMain* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) popup->ShowPage(page);
        });
    }
    ShowPage(0);
}

void ExChangeMain::ShowPage(const int index) {
    Object& root = GetObject();
    // Guards the index into m_goods below: with 3 prizes, 0 to 2 pass, while -1 and 3 clear the
    // text and progress but leave the side icon as it was.
    if (index < 0 || index >= PrizeCount()) {
        SetText(root, "m_destext", "");
        SetProgress(root, "");
        return;
    }
    const ExchangeGoodsList& prize = m_goods->list[static_cast<std::size_t>(index)];
    SetText(root, "m_destext", prize.goods_name);
    SetProgress(root, prize.progress0000);
    SetPicture(root, "m_sideIcon", ExchangeIconPath(prize.goods_name));
}

void ExChangeVideo::Fill() {
    Object& root = GetObject();
    SetPicture(root, "m_icon", "Exchange/icon/iPad ProIcon");
    if (const std::optional<Exchangepopup>& popup = UserInfoManager::Instance().M_exchangepopupData()) {
        SetPicture(root, "m_icon", ExchangeIconPath(popup->goods_cate));
        SetText(root, "m_destext", popup->goods_cate + popup->amount);
        SetProgress(root, popup->after_progress);
    } else {
        SetProgress(root, "");
    }
    // Below the threshold OK is offered directly; from it on the video button takes its place.
    // With a threshold of 3, counts 0 to 2 show OK and 3 shows the video button.
    const bool plain = ExchangeData::Instance().collectFragmentTime.Value() <
                       VelquinUtils::OnlineParametersIntByFirebase(StaticOnlineParams::fromNumStartVideoCollect);
    SetShown(root, "m_OkButton", plain);
    SetShown(root, "m_VideoButton", !plain);
}

void ExChangeVideo::OnOK() {
    // Copied before closing, because destroying the view clears s_okCallBack, and the close
    // action, which OnClose runs first, may open a popup that replaces it.
    const PopAction ok = s_okCallBack;
    OnClose();
    Log::Info("OnOK");
    Run(ok);
}

void ExChangeVideo::OnVideo() {
    const Ref<ExChangeVideo> self(this);
    AdMgr::Instance().ShowRV(
        kPlacement,
        [self] {
            // The advert can outlast the popup; if the popup was closed meanwhile, the OK action
            // is not run from here.
            if (ExChangeVideo* popup = self.Get(); popup != nullptr && !popup->IsDestroyed()) popup->OnOK();
        },
        {}, {});
}

void ExChangeTag::SetData(const ExchangeTagGoods& goods) {
    Object& root = GetObject();
    SetText(root, "m_amount", "X " + goods.amount);
    struct Row {
        const char* row;
        const char* text;
        const char* ok;
        int have;
        int need;
    };
    // The balance has no need of its own: the server's enable says whether it suffices.
    SetText(root, "m_balance", std::to_string(goods.balance));
    SetShown(root, "balanceOk", goods.enable > 0);
    const Row rows[] = {{"durianRow", "m_durian", "durianOk", goods.durian, goods.need_durian},
                        {"dayRow", "m_activeDay", "dayOk", goods.active_day, goods.need_active_day}};
    for (const Row& row : rows) {
        // A requirement of 0 or less is no requirement.
        SetShown(root, row.row, row.need > 0);
        SetText(root, row.text, std::to_string(row.have) + "/" + std::to_string(row.need));
        // Meeting the need exactly counts: 5 of 5 shows the mark, while 3 of 5 hides it and the
        // label reads 3/5.
        SetShown(root, row.ok, row.have >= row.need);
    }
}

void ExChangeStar::SetData(const Exchangepopup& popup) {
    Object& root = GetObject();
    SetText(root, "m_destext", popup.goods_cate + popup.amount);
    SetProgress(root, popup.after_progress);
}

// Each call stores an already-showing test and an opener that hands arguments 0, 1 and 2 to Show
// as its show, OK and close actions.
void RegisterExchangePopupKinds() {
    ExChangeMain::RegisterKind(PopType::ExChangeMain);
    ExChangeVideo::RegisterKind(PopType::ExChangeVideo);
    ExChangeTag::RegisterKind(PopType::ExChangeTag);
    ExChangeStar::RegisterKind(PopType::ExChangeStar);
    ExChangevideoResult::RegisterKind(PopType::ExChangevideoResult);
}

} // namespace lumora
