#pragma once
// The end of a granted reward: the coins (and, in the new layout, their money
// value) as the server granted them, a burst of coins towards the balance,
// a fresh user record, then the popup closes by itself.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/RewardRecords.h"

namespace lumora {

class Object;
class Text;
class UICurrencyCollect;

class PremPopUPSuccess : public PopUp, public PopUpClass<PremPopUPSuccess> {
public:
    static constexpr const char* kClassName = "PremPopUPSuccess";
    static constexpr const char* kCoinResource = "PopUpWeb/PremPopUPSuccess";
    static constexpr const char* kCashResource = "PopUpWeb/PremPopUPSuccessRP";
    static constexpr float kBurstDelaySeconds = 0.5f;
    static constexpr float kAfterBurstSeconds = 1.5f;
    static constexpr int kClaimBurstCount = 10;

    // Nullptr when it is already showing. Built from the cash layout only when
    // use_new_ui is on and the reward is not a withdrawal rebate.
    static PremPopUPSuccess* Show(const PremData& jsonData);
    static void RegisterKind();
    // The template the reward is shown with.
    [[nodiscard]] static const char* ResourceFor(const PremData& jsonData);

    inline static std::shared_ptr<PremData> m_jsonData;
    inline static int m_resultNumber = 0;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    void OnOK();

private:
    Routine Display();
    void Burst(int count);

    Ref<Text> ResultNumber;
    Ref<Text> RPResultNumber;
    Ref<Object> m_CliamButton;
    Ref<Object> m_iamButton;
    Ref<UICurrencyCollect> uICurrencyCollect;
};

} // namespace lumora
