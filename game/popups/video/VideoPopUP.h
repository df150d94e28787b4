#pragma once
// The reward dialog: coins (and their money value) for a rewarded video. An
// earned video sends the reward request; the server's answer comes back as a
// second request that refills the open dialog with the doubling offer
// ("DOUBEL") or the collect page ("COLLECT"); the success popup flies the
// coins. It also serves the new-player gift ("newflag") and the withdrawal
// rebate ("WithDrawRebates").
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Timer.h"
#include "game/base/DecimalText.h"
#include "game/data/FirstTimeFlag.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/popups/core/PopupRecords.h"
#include "game/server/RewardRecords.h"
#include "game/server/UserRecords.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"

namespace lumora {

class WithdrawalProgressCard;

class CanvasGroup;
class CountingNumber;
class Object;
class Text;

class VideoPopUP : public PopUp, public PopUpClass<VideoPopUP> {
public:
    static constexpr const char* kClassName = "VideoPopUP";
    static constexpr const char* kResourcePath = "PopUpWeb/PremPopUPViewRP";
    static constexpr const char* kCompound = "Compound";
    static constexpr const char* kNewFlag = "newflag";
    static constexpr const char* kWithDrawRebates = "WithDrawRebates";
    static constexpr const char* kDouble = "DOUBEL";
    static constexpr const char* kCollect = "COLLECT";
    static constexpr float kServerRebackSeconds = 10.0f;
    static constexpr int kLoadWaitSeconds = 10;
    static constexpr float kCloseButtonDelaySeconds = 2.0f;
    static constexpr float kCountSeconds = 1.5f;

    enum class Panel { None, Collect, Video, Doubling, NewPlayer };

    // Nullptr (logged) while the online-earning switch is off. An open dialog
    // takes the new data and is refreshed; otherwise the view is created.
    static VideoPopUP* Show(const VideoPopUpShowData& videoPopUpShowData);
    static void RegisterKind();

    // Consumes the first-video mark: false once it was read, or while the
    // user is flagged new; otherwise the negation of first_reward_bool_video.
    [[nodiscard]] static bool IsFirstFree();
    // A stored withdrawal order returned coins and this is the rebate offer.
    [[nodiscard]] static bool isWithdrawRebates();
    // Sends the saved reward request again (after a passed human check).
    static void RunSavedCoinReward();

    // Class-wide state, one set for the whole process.
    inline static std::string s_video_position;
    inline static std::string m_random;
    inline static bool m_collect = false;
    inline static std::optional<PremData> m_jsonData;
    inline static int m_maxCoin = 0;             // coins shown: start of the next count
    inline static DecimalText m_RP_maxCoin;      // money shown, exact
    inline static bool m_openvideopop = false;
    inline static double ad_value = 0.0;         // revenue of the last rewarded video
    inline static std::string ad_currency;
    inline static const std::string firstVideoStr = "firstVideo";
    inline static std::int64_t lastVideoPop = 0; // Unix seconds of the last refresh or close

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    void RefreshUI();
    void SetActiveServerRebackLoading(bool active);

    // Buttons.
    void OnClick_AdOpen();
    void OnClick_NoThanks();
    void OnClick_Collect();
    void OnClick_AdDouble();
    void OnClick_NoThankOnDouble();
    void OnClick_NewPlayer_FirstFree_Claim();
    // Advert continuations.
    void ShowAd_Ok(const std::string& text);
    void ShowAD_Ok_AfterLoad(const std::string& text);
    void ShowAd_Double(const std::string& text);
    void ShowAd_Double_AfterLoad(const std::string& text);
    void AdSuccess_Ok();
    void AdSuccess_Double();

    // What the view shows, for tests and probes.
    [[nodiscard]] Panel CurrentPanel() const { return m_panel; }
    [[nodiscard]] const std::string& Style() const { return style; }
    [[nodiscard]] int MaxCoin() const { return maxcoin; }
    [[nodiscard]] int TimeCount() const { return timecount; }
    [[nodiscard]] bool IsNewPage() const { return isNewPage; }
    [[nodiscard]] bool WaitingForServer() const { return timerWaitServerReback.IsActive(); }

private:

    static FirstTimeFlag FirstVideoMark() { return FirstTimeFlag(firstVideoStr); }
    // The user-info manager's state that this dialog reads and clears.
    [[nodiscard]] static UseInfo StoredUserRecord();
    [[nodiscard]] static int RebateGoodsId();
    static void ClearRebateGoodsId();
    [[nodiscard]] static bool UserNewFlag();
    // return_coin of the stored withdrawal order; 0 without one.
    [[nodiscard]] static int ReturnedCoins();

    void FindViewElements();
    void ClearState();
    void OnTimerOut_LoadAd();
    void StartLoadWait(std::function<void(const std::string&)> afterLoad, const char* logLine);
    void EndLoadWait();
    Routine LoadWait();
    void PlayRewardVideo(std::function<void()> reward);
    void SendCoinReward(std::string eventId, std::string random, double value, std::string currency, int extraId,
                        std::string scene);
    void CloseWithReward();

    void ShowCollectPanel();
    void ShowVideoPanel();
    void ShowDoublingPanel();
    void ShowNewPlayerPanel();
    void SetOkButton(const char* key, bool videoIcon, std::function<void()> action);
    void SetCloseButton(const char* key, bool shown, std::function<void()> action);
    void SetBox(bool open);
    void SetAddtionText();
    void HnadleAdditionSDK();
    void ShowWithDrawRebates();
    void PlayAni_BoxFly();
    void ShowCoinToMoneyLater();
    // Counts the money and coin labels from the figures shown to the answer's.
    void CountShownFigures(const DecimalText& cash, int coins);

    // Money text of coins at the coin2cash rate in the cash format of the user record.
    [[nodiscard]] std::string CashOfCoins(std::int64_t coins, const DecimalText& rate) const;
    [[nodiscard]] std::string Symbol() const;
    [[nodiscard]] CashFormat MoneyFormat() const;
    [[nodiscard]] std::string CashText(const DecimalText& value) const;
    [[nodiscard]] static std::string WholeText(std::int64_t value);

    UseInfo m_useInfoData;
    std::string style = "coin";
    int maxcoin = 0;
    bool isNewPage = true;
    int timecount = 0;
    TimerHandle timerWaitServerReback;
    TimerHandle closeButtonDelay;
    TimerHandle coinToMoneyDelay;
    RoutineHandle loadWait;
    VelquinCurrentcyAdSingle m_currAdSingle;
    inline static std::function<void()> actionSavedCoinReward;
    Panel m_panel = Panel::None;

    Ref<Object> btnOK;
    Ref<Text> cptTextOfOkBtn;
    Ref<Object> okVideoIcon;
    Ref<Object> tipsX2OnBtnDouble;
    Ref<Object> btnClose;
    Ref<Text> textOfCloseBtn;
    Ref<Text> cptTextCoin;
    Ref<Text> cptTextMoney;
    Ref<Object> coinGroup;
    Ref<Object> moneyGroup;
    Ref<Text> textCoinToMoney;
    Ref<Text> tipsMax;
    Ref<Object> imgMax;
    Ref<Object> m_loadToast;
    Ref<Object> waitServerReback;
    Ref<Object> goCloseBg;
    Ref<Object> imgCloseBox;
    Ref<Object> goOpenBg;
    Ref<Text> m_additionText;
    Ref<Text> m_additionText_Value;
    Ref<Object> compoundFlyBox;
    Ref<CanvasGroup> canvasGroupMain;
    Ref<CanvasGroup> canvasGroupBg;
    Ref<Object> withdrawProgressCard;
    [[nodiscard]] WithdrawalProgressCard* ProgressCard() const;
    Ref<CountingNumber> countingNumber;  // the money label's count
    Ref<CountingNumber> countingNumber2; // the coin label's count
};

} // namespace lumora
