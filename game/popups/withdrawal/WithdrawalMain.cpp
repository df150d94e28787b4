/*
 * Runs the withdrawal screen: balances, tiles for coin goods and gift cards, and the PIX drawer.
 * Awake copies the goods record into m_jsonData, OnCreatitem makes the tiles hidden, and
 * itemOneable fills, shows and places those the record needs. Later changes come through the
 * static m_OnBuyRefresh, which takes the new record, hides the tiles and fills them again, so no
 * tile is made after Awake. SetNewUI copies texts out of the labels and therefore has to follow
 * SetBalances.
 */
#include "game/popups/withdrawal/WithdrawalMain.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteCache.h"
#include "engine/resources/Resources.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "game/base/MoneyFormat.h"
#include "game/data/GameDataMgr.h"
#include "game/data/online/StaticOnlineParams.h"
#include "game/popups/core/PlainPopKind.h"
#include "game/popups/core/PopManager.h"
#include "game/popups/core/ViewLookup.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/sdk/VelquinUtils.h"
#include "game/server/GameInterfaceSceneConst.h"
#include "game/ui/goods/CoinItemButton.h"
#include "game/userinfo/UserInfoManager.h"

namespace lumora {
namespace {

// LayOutTiles centres the tiles by subtracting 1 from the column, which fits three columns only;
// change both together.
constexpr int kTileColumns = 3;
constexpr float kTileWidth = 300.0f;
constexpr float kTileHeight = 330.0f;
constexpr float kTileGap = 24.0f;
constexpr float kDrawerSeconds = 0.3f;

// Both categories share the coin list. Goods that are neither these nor "draw_gift_card" get no
// tile.
bool IsCoinCategory(const std::string& category) { return category == "draw_cash" || category == "draw_countdown"; }

} // namespace

WithdrawalMain* WithdrawalMain::Show() { return ShowPlainPopUp<WithdrawalMain>(); }

void WithdrawalMain::RegisterKind() { RegisterPlainPopKind<WithdrawalMain>(PopType::WithdrawalMain); }

void WithdrawalMain::Awake() {
    PopUp::Awake();
    SetInstance(this);
    PopManager::withdrawalMainPop().SetValue(true);
    Object& root = GetObject();
    DesText = view::Find<Text>(root, kClassName, "DesText");
    DesSmallText = view::Find<Text>(root, kClassName, "DesSmallText");
    DesAmazonText = view::Find<Text>(root, kClassName, "DesAmazonText");
    RPDesText = view::Find<Text>(root, kClassName, "RPDesText");
    RPDesSmallText = view::Find<Text>(root, kClassName, "RPDesSmallText");
    AmazonBG = view::Find<Object>(root, kClassName, "AmazonBG");
    m_CloseButton = view::Find<Object>(root, kClassName, "m_CloseButton");
    m_PixButton = view::Find<Object>(root, kClassName, "m_PixButton");
    m_PixShowButton = view::Find<Object>(root, kClassName, "m_PixShowButton");
    m_historyButton = view::Find<Object>(root, kClassName, "m_historyButton");
    m_PixAni = view::Find<Object>(root, kClassName, "m_PixAni");
    m_ContentTransform = view::Find<Object>(root, kClassName, "m_ContentTransform");
    m_amazonContentTransform = view::Find<Object>(root, kClassName, "m_amazonContentTransform");
    m_tutorial = view::Find<Object>(root, kClassName, "m_tutorial");
    m_RPimage = view::Find<Object>(root, kClassName, "m_RPimage");
    m_Coinimage = view::Find<Object>(root, kClassName, "m_Coinimage");
    m_openPix = SpriteCache::Get("Withdrawal/PixOpen");
    m_closePix = SpriteCache::Get("Withdrawal/PixClose");
    // Stays hidden until Hand has placed it over a tile.
    view::SetActive(m_tutorial, false);

    view::OnClick(m_historyButton, [this] { GetHistory(); });
    view::OnClick(m_CloseButton, [this] { OnClose(); });
    view::OnClick(m_PixButton, [this] { ShowAni(); });
    view::OnClick(m_PixShowButton, [this] { ShowWithdrawalPIX(); });

    // Opening the screen is enough to set this mark, whether or not the hand is shown.
    Prefs::Secure().SetInt(kDrawGuideMark, 1);
    GameDataManager::Instance().firstAchievement.SetValue(false);
    const auto& goods = UserInfoManager::Instance().M_WithDrawalData();
    // A copy of its own, so a new answer in the manager changes nothing here before OnBuyRefresh.
    // Without a record an empty one is used, because the methods below read m_jsonData without a
    // null check.
    m_jsonData = goods ? std::make_shared<WithDrawalData>(*goods) : std::make_shared<WithDrawalData>();
    SetBalances();
    view::SetLabel(DesAmazonText, "X " + MoneyFormat::Whole(m_jsonData->durian));
    OnCreatitem();
    // Static, so that tiles and the reward popup can refresh the screen without holding it. It
    // captures this and must not outlive the view.
    m_OnBuyRefresh = [this] { OnBuyRefresh(); };
    SetPixShown();

    // With no mark stored yet, kShowAniOpen is the default. The toggle is put in place at once
    // here; only ShowAni slides it.
    const bool open = Prefs::Secure().GetInt(kShowAniMark, kShowAniOpen) >= 1;
    if (Object* toggle = m_PixButton.Get()) {
        if (auto* rect = toggle->GetComponent<RectTransform>()) {
            rect->SetAnchoredPosition({open ? kPixOpenX : kPixClosedX, rect->AnchoredPosition().y});
        }
        if (auto* picture = toggle->GetComponent<Image>()) picture->SetSprite(open ? m_closePix : m_openPix);
    }
    SetNewUI();
}

void WithdrawalMain::SetBalances() {
    view::SetLabel(DesText, "X " + MoneyFormat::Whole(m_jsonData->coin));
    view::SetLabel(DesSmallText, "≈ " + m_jsonData->coin2currency);
}

void WithdrawalMain::SetPixShown() {
    // The purse entry must exist and be on, and the online parameter must allow the button too.
    const bool purse = m_jsonData->pix_purse.has_value() && m_jsonData->pix_purse->on != 0;
    view::SetActive(m_PixAni, purse && VelquinUtils::On(StaticOnlineParams::PixButtonShow));
}

void WithdrawalMain::SetNewUI() {
    if (VelquinUtils::On(StaticOnlineParams::use_new_ui)) {
        view::SetActive(m_RPimage, true);
        view::SetActive(m_Coinimage, false);
        // The two texts trade places: the new layout puts the money value in RPDesText and the
        // coins in RPDesSmallText. A missing source label gives an empty text.
        view::SetLabel(RPDesText, DesSmallText ? DesSmallText->GetText() : std::string());
        view::SetLabel(RPDesSmallText, DesText ? DesText->GetText() : std::string());
    } else {
        view::SetActive(m_Coinimage, true);
        view::SetActive(m_RPimage, false);
    }
}

CoinItemButton* WithdrawalMain::MakeTile(Object& parent) {
    Object* tile = Resources::Instantiate(m_ItemTransform, &parent);
    if (tile == nullptr) return nullptr;
    tile->SetLocalPosition({});
    tile->SetLocalRotation(0.0f);
    tile->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Inactive until itemOneable fills it; LayOutTiles passes over tiles left this way.
    tile->SetActive(false);
    CoinItemButton* item = tile->GetComponentInChildren<CoinItemButton>(true);
    if (item == nullptr) Log::Error("WithdrawalMain: the tile template has no CoinItemButton");
    return item;
}

void WithdrawalMain::OnCreatitem() {
    Object* coins = m_ContentTransform.Get();
    Object* cards = m_amazonContentTransform.Get();
    if (coins == nullptr || cards == nullptr) return;
    // Counts all goods, gift cards included, so some coin tiles may be spare and stay hidden. Gift
    // cards get a fixed number of tiles instead.
    for (std::size_t i = 0; i < m_jsonData->goods.size(); ++i) {
        if (CoinItemButton* tile = MakeTile(*coins)) m_itemButton.emplace_back(tile);
    }
    for (int i = 0; i < kGiftCardTiles; ++i) {
        if (CoinItemButton* tile = MakeTile(*cards)) m_itemcardButton.emplace_back(tile);
    }
    itemOneable();
}

// True when the balances reach all three needs and the goods are not disabled. With 500 coins and
// 3 active days, goods asking for 400 coins and 5 days set coinALL true and DayALL false, so the
// result is false. The four members keep the findings for the goods checked last.
bool WithdrawalMain::IsTutorial(const WithDrawalGoodsData& goods) {
    coinALL = m_jsonData->coin >= goods.coin;
    LiuLianALL = m_jsonData->durian >= goods.durian;
    DayALL = m_jsonData->active_days >= goods.active_days;
    MaxALL = goods.disable != 1;
    return coinALL && LiuLianALL && DayALL && MaxALL;
}

void WithdrawalMain::itemOneable() {
    std::size_t i = 0;
    std::size_t k = 0;
    bool handPlaced = false;
    // The tiles share this record, so it lives on while one of them holds it, even after
    // OnBuyRefresh has replaced m_jsonData.
    const std::shared_ptr<const WithDrawalData> balances = m_jsonData;
    const auto fill = [&](CoinItemButton& tile, const WithDrawalGoodsData& goods, const WithDrawGoodsType type) {
        tile.userData = balances;
        // Reads the static at the time of the call instead of keeping a copy, so a tile that calls
        // after the screen is gone finds it empty and does nothing.
        tile.m_OnBuyRefresh = [] {
            if (m_OnBuyRefresh) m_OnBuyRefresh();
        };
        tile.GetObject().SetActive(true);
        tile.SetData(goods, type);
    };
    for (const WithDrawalGoodsData& goods : m_jsonData->goods) {
        if (IsCoinCategory(goods.category)) {
            // A later answer with more coin goods than tiles has no tile for them.
            if (i >= m_itemButton.size() || !m_itemButton[i]) continue;
            CoinItemButton& tile = *m_itemButton[i];
            fill(tile, goods, WithDrawGoodsType::draw_cash);
            // One hand per fill, on the first coin goods the player can claim. IsTutorial comes
            // last in the test, so its members are left alone once the hand is placed or when
            // guide is off.
            if (!handPlaced && guide && IsTutorial(goods)) {
                m_HandRoutine = StartRoutine(Hand(Ref<Object>(&tile.GetObject())));
                tile.SetHideTutorial(m_tutorial.Get());
                handPlaced = true;
            }
            ++i;
        } else if (goods.category == "draw_gift_card") {
            if (k >= m_itemcardButton.size() || !m_itemcardButton[k]) continue;
            fill(*m_itemcardButton[k], goods, WithDrawGoodsType::draw_gift_card);
            ++k;
        }
    }
    // k is the number of gift cards filled; with none, their background goes as well.
    view::SetActive(AmazonBG, k > 0);
    LayOutTiles(m_ContentTransform, m_itemButton);
    LayOutTiles(m_amazonContentTransform, m_itemcardButton);
}

void WithdrawalMain::LayOutTiles(const Ref<Object>& content, const std::vector<Ref<CoinItemButton>>& tiles) const {
    Object* list = content.Get();
    if (list == nullptr) return;
    int shown = 0;
    for (const Ref<CoinItemButton>& tile : tiles) {
        if (!tile || !tile->GetObject().ActiveSelf()) continue;
        auto* rect = tile->GetObject().GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        // The place comes from the tiles shown so far, not from the index in the list, so hidden
        // tiles leave no holes.
        const int column = shown % kTileColumns;
        const int row = shown / kTileColumns;
        // Columns 0, 1 and 2 come to x -324, 0 and 324.
        const float x = (static_cast<float>(column) - 1.0f) * (kTileWidth + kTileGap);
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // The first row's y is -24 - 165 = -189, the second 354 lower at -543.
        rect->SetAnchoredPosition({x, -kTileGap - kTileHeight / 2 - static_cast<float>(row) * (kTileHeight + kTileGap)});
        ++shown;
    }
    // The list grows with its rows, so the scroll view can reach the last.
    const int rows = (shown + kTileColumns - 1) / kTileColumns;
    if (auto* rect = list->GetComponent<RectTransform>()) {
        // The row count is rounded up: 4 tiles give (4 + 2) / 3 = 2 rows and a height of 24 + 2 *
        // 354 = 732. With no tiles only the gap of 24 is left.
        rect->SetSizeDelta({rect->SizeDelta().x, kTileGap + static_cast<float>(rows) * (kTileHeight + kTileGap)});
    }
}

Routine WithdrawalMain::Hand(Ref<Object> tile) {
    // Both objects are looked up after the wait, as either may be gone by then. The wait also lets
    // itemOneable finish, which lays out the tiles after it has started this routine.
    co_await WaitSeconds{kHandDelaySeconds};
    Object* hand = m_tutorial.Get();
    const Object* target = tile.Get();
    if (hand == nullptr || target == nullptr) co_return;
    const Vec3 at = target->Position();
    // The drop is multiplied by the tile's world scale, so the hand keeps its place on the tile at
    // other screen scales.
    hand->SetPosition({at.x, at.y - kHandDrop * target->LossyScale().y, at.z});
    hand->SetActive(true);
}

void WithdrawalMain::OnBuyRefresh() {
    const auto& goods = UserInfoManager::Instance().M_WithDrawalData();
    // Without a new record the old one stays, and the screen is filled from it again.
    if (goods) m_jsonData = std::make_shared<WithDrawalData>(*goods);
    // All tiles are hidden first, because the new record may hold fewer goods and itemOneable only
    // switches tiles on.
    for (const Ref<CoinItemButton>& tile : m_itemButton) {
        if (tile) tile->GetObject().SetActive(false);
    }
    for (const Ref<CoinItemButton>& tile : m_itemcardButton) {
        if (tile) tile->GetObject().SetActive(false);
    }
    itemOneable();
    SetBalances();
    SetPixShown();
    SetNewUI();
}

void WithdrawalMain::ShowAni() {
    IKeyValueStore& marks = Prefs::Secure();
    // A mark above 0 means the drawer is open; each tap stores the opposite state, even when the
    // toggle itself is missing.
    const bool closed = marks.GetInt(kShowAniMark, kShowAniOpen) <= 0;
    m_LastClip = closed ? "showPixButton" : "ClosePixButton";
    marks.SetInt(kShowAniMark, closed ? kShowAniOpen : 0);
    Object* toggle = m_PixButton.Get();
    if (toggle == nullptr) return;
    // The picture shows what the next tap will do: an open drawer carries m_closePix.
    if (auto* picture = toggle->GetComponent<Image>()) picture->SetSprite(closed ? m_closePix : m_openPix);
    // The clip slides the drawer out (or back) under the toggle.
    if (auto* rect = toggle->GetComponent<RectTransform>()) UiTween::AnchorPosX(*rect, closed ? kPixOpenX : kPixClosedX, kDrawerSeconds);
}

void WithdrawalMain::ShowWithdrawalPIX() { PopManager::Instance().ShowWithdrawalPIX("", OpenPixType::Main, nullptr); }

void WithdrawalMain::GetHistory() {
    VelquinCurrentcyAdSingle sdk;
    // Only the loading popup is opened here. WithdrawalHistory reads its record once, in its
    // Awake, so showing it before the answer would list the old entries.
    PopManager::Instance().Show(PopType::PopLoadingView, {});
    sdk.queryWithdrawList(GameInterfaceSceneConst::interfaceSceneQueryWithdrawListWithdrawalHistory);
}

void WithdrawalMain::OnClose() {
    if (ClosedAlready()) return;
    PopUp::OnClose();
    Log::Info("OnClose");
    PopManager::withdrawalMainPop().SetValue(false);
}

void WithdrawalMain::OnOK() {
    Log::Info("onclick");
    OnClose();
}

void WithdrawalMain::OnDestroy() {
    if (Instance() == this) {
        ClearInstance();
        // The callback captured this view, so a call after its destruction would reach a dead
        // object. Only the registered view empties it, which leaves a newer screen's callback in
        // place.
        m_OnBuyRefresh = nullptr;
    }
    // A view taken down with its scene was never closed: the match must not stay frozen.
    PopManager::withdrawalMainPop().SetValue(false);
}

} // namespace lumora
