#pragma once
// The cash-out catalogue: the coin and durian balances with the coins' money
// value, the goods as tiles in two lists (coin goods, and six gift-card
// tiles), a hand pointing a new player at the first goods within reach, the
// PIX purse drawer and the withdrawal history. While it is up the match is
// frozen ("withdrawalMainPop").
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class CoinItemButton;
class Image;
class Object;
class RectTransform;
class Text;

class WithdrawalMain : public PopUp, public PopUpClass<WithdrawalMain> {
public:
    static constexpr const char* kClassName = "WithdrawalMain";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalMain";
    // The tile every list is made of (m_ItemTransform).
    static constexpr const char* m_ItemTransform = "PopUpWeb/Withdrawal/CoinItem";
    static constexpr int kGiftCardTiles = 6;
    static constexpr float kPixClosedX = 424.0f;
    static constexpr float kPixOpenX = 230.0f;
    static constexpr int kShowAniOpen = 100;
    static constexpr float kHandDelaySeconds = 0.5f;
    static constexpr float kHandDrop = 67.0f;
    static constexpr const char* kShowAniMark = "ShowAni";
    static constexpr const char* kDrawGuideMark = "draw_guide";

    static WithdrawalMain* Show();
    static void RegisterKind();

    inline static std::shared_ptr<WithDrawalData> m_jsonData;
    // The open screen's refresh (run by a tile whose countdown ran out and
    // by the results of a withdrawal).
    inline static std::function<void()> m_OnBuyRefresh;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();

    // Fills the tiles again from the latest goods answer.
    void OnBuyRefresh();
    // The PIX drawer's toggle.
    void ShowAni();
    void ShowWithdrawalPIX();
    void GetHistory();
    // The goods' requirements all hold (the last check is kept in the flags).
    bool IsTutorial(const WithDrawalGoodsData& goods);

    [[nodiscard]] const std::vector<Ref<CoinItemButton>>& CoinTiles() const { return m_itemButton; }
    [[nodiscard]] const std::vector<Ref<CoinItemButton>>& GiftCardTiles() const { return m_itemcardButton; }
    // The clip the drawer played last ("showPixButton", "ClosePixButton").
    [[nodiscard]] const std::string& LastClip() const { return m_LastClip; }

    bool guide = true;
    bool coinALL = false;
    bool LiuLianALL = false;
    bool DayALL = false;
    bool MaxALL = false;

private:
    void OnCreatitem();
    void itemOneable();
    void SetBalances();
    void SetPixShown();
    void SetNewUI();
    void LayOutTiles(const Ref<Object>& content, const std::vector<Ref<CoinItemButton>>& tiles) const;
    Routine Hand(Ref<Object> tile);
    CoinItemButton* MakeTile(Object& parent);

    Ref<Text> DesText;
    Ref<Text> DesSmallText;
    Ref<Text> DesAmazonText;
    Ref<Text> RPDesText;
    Ref<Text> RPDesSmallText;
    Ref<Object> AmazonBG;
    Ref<Object> m_CloseButton;
    Ref<Object> m_PixButton;
    Ref<Object> m_PixShowButton;
    Ref<Object> m_historyButton;
    Ref<Object> m_PixAni;
    Ref<Object> m_ContentTransform;
    Ref<Object> m_amazonContentTransform;
    Ref<Object> m_tutorial;
    SpritePtr m_openPix;
    SpritePtr m_closePix;
    Ref<Object> m_RPimage;
    Ref<Object> m_Coinimage;
    std::vector<Ref<CoinItemButton>> m_itemButton;
    std::vector<Ref<CoinItemButton>> m_itemcardButton;
    std::string m_LastClip;
    RoutineHandle m_HandRoutine;
};

} // namespace lumora
