#pragma once
// The new-fruit dialog: the unlocked fruit shown large, the progress towards
// the next goods and coins for a rewarded video. Taking the offer sends the
// reward request (or, the first time and while the first reward is free, the
// free unlock claim) and closes at once; the server's answer then goes the
// ordinary reward way. Every path closes, none waits for the server.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Timer.h"
#include "game/base/DecimalText.h"
#include "game/data/FirstTimeFlag.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/popups/core/PopupRecords.h"
#include "game/server/UserRecords.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/userinfo/UnlockFruitMgr.h"

namespace lumora {

class CountingNumber;
class Image;
class Slider;
class Text;

class UnlockFruitPopUP : public PopUp, public PopUpClass<UnlockFruitPopUP>, public UnlockFruitPopUPArgs {
public:
    static constexpr const char* kClassName = "UnlockFruitPopUP";
    static constexpr const char* kResourcePath = "PopUpWeb/UnlockFruitViewRp";
    static constexpr int kLoadWaitSeconds = 10;
    static constexpr float kCloseButtonDelaySeconds = 2.0f;
    static constexpr float kCountSeconds = 1.5f;

    // Nullptr (logged) while online earning is off or one is open.
    static UnlockFruitPopUP* Show(const UnluckFruit_VideoPopUpShowData& videoPopUpShowData);
    static void RegisterKind();

    // The first-video mark shared with the reward dialog.
    [[nodiscard]] static bool firstVideo();
    static void SetFirstVideo(bool value);

    // Class-wide state copied from the argument record (the rest in UnlockFruitPopUPArgs).
    inline static std::optional<PremData> m_jsonData;
    inline static const std::string firstVideoStr = "firstVideo";

    // One picture per fruit kind, by kind (set in the template).
    std::vector<std::string> fruitSprites;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnOK();
    void NoThanks();
    void OnOkAction(const std::string& text);

    [[nodiscard]] const std::string& Style() const { return style; }
    [[nodiscard]] int MaxCoin() const { return maxcoin; }
    [[nodiscard]] int TimeCount() const { return timecount; }
    [[nodiscard]] bool IsNook() const { return Isnook; }

    // The description's figure: a rough count of offers still needed to reach the goods.
    [[nodiscard]] static int VideosToGoods(std::int64_t coinsShort, int maxcoin);

private:
    void FindViewElements();
    void ShowFruit();
    void ShowProgress();
    void ShowOffer();
    void ShowMoneyLines(bool newUi);
    void EndLoadWait();
    Routine LoadWait();
    void AdSuccess();
    [[nodiscard]] std::string Symbol() const;
    [[nodiscard]] CashFormat MoneyFormat() const;
    [[nodiscard]] static std::string WholeText(std::int64_t value);

    UseInfo m_useInfoData;
    std::string style = "coin";
    int maxcoin = 0;
    int timecount = 0;
    bool Isnook = true;
    VelquinCurrentcyAdSingle m_currAdSingle;
    RoutineHandle loadWait;
    TimerHandle closeButtonDelay;

    Ref<Text> textTitle;
    Ref<Image> imgFruitIcon;
    Ref<Text> m_CardText;
    Ref<Text> m_ProgressText;
    Ref<Slider> m_ProgressSlider;
    Ref<Text> m_CoinText;
    Ref<Text> m_rpCoinText;
    Ref<Text> m_CoinrpText;
    Ref<Text> m_DescribeText;
    Ref<Text> m_maxtext;
    Ref<Object> m_VideoButton;
    Ref<Text> m_okbtnText;
    Ref<Object> m_firstVideosp;
    Ref<Object> m_CloseButton;
    Ref<Text> m_onbtnText;
    Ref<Object> m_loadButton;
    Ref<Object> m_cardbg;
    Ref<CountingNumber> m_coinCount;
};

} // namespace lumora
