#pragma once
// How far the player is from the next goods, inside the reward dialog: the
// coins against the goods' price on a bar, the goods' name, and about how
// many more doubled videos it takes (or its money price in the new layout).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/server/UserRecords.h"

namespace lumora {

class Slider;
class Text;

class WithdrawalProgressCard : public Component {
public:
    static constexpr const char* kClassName = "WithdrawalProgressCard";

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    void SetActive(bool active);
    // maxCoin: the most coins one doubled video may give.
    void SetValue(const UseInfo& userInfo, int maxCoin);
    void UpdateDescribeText(const UseInfo& userInfo, bool decimal);
    // The videos the describing line names: half the rounds still needed
    // above three, else one.
    [[nodiscard]] static int VideosToGo(int userCoin, int goodsCoin, int maxCoin);

private:
    void Resolve();

    bool m_Resolved = false;
    Ref<Text> m_DescribeText;
    Ref<Text> m_ProgressText;
    Ref<Text> m_CardText;
    Ref<Slider> m_ProgressSlider;
};

} // namespace lumora
