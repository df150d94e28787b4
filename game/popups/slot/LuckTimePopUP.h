#pragma once
// The slot machine: asks the server for the spin's result and for the
// progress reward, runs the three reels and stops them left to right on the
// symbol of the answer, then hands over to the result popup. An error answer,
// a symbol the game does not know, or no answer at all closes it with a toast
// (nothing is claimed).
#include <array>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Timer.h"
#include "game/base/SlotTypes.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "engine/core/Event.h"
#include "game/sdk/VelquinCurrentcyAdSingle.h"
#include "game/server/RewardRecords.h"

namespace lumora {

class LuckTimeItem;

class LuckTimePopUP : public PopUp, public PopUpClass<LuckTimePopUP> {
public:
    static constexpr const char* kClassName = "LuckTimePopUP";
    static constexpr const char* kResourcePath = "PopUpWeb/LuckTimePopUP";
    static constexpr const char* kSlotsCountKey = "Slots";
    // The slot request is answered within this, or the machine closes.
    static constexpr float kAnswerGuardSeconds = 10.0f;

    // Opened through the popup manager's ShowLuckTimePopUP; nullptr while one is open.
    static LuckTimePopUP* Show(PushSlotType type);
    static void RegisterKind();

    // The stop position of a symbol name, or -1 for a name the game does not know.
    [[nodiscard]] static float SlotsReward(const std::string& reward);

    inline static std::optional<SlotsData> m_jsonData;
    inline static PushSlotType m_pushType = PushSlotType::slots;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnDestroy() override;

    // The slot answer.
    void StopItemLuck(const std::string& json);
    // A reel has settled.
    void ItemStop();

    std::array<Ref<LuckTimeItem>, 3> luckTimeItems;

private:
    Routine StartReels();
    void CloseWithToast(const std::string& reason);

    VelquinCurrentcyAdSingle m_currAdSingle;
    RoutineHandle m_reelStart;
    TimerHandle m_answerGuard;
    Event<const std::string&>::Token m_slotsToken = 0;
    bool m_answered = false;
};

} // namespace lumora
