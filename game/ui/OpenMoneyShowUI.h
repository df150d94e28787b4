#pragma once
// Put on any element that exists only while online earning is on: the
// element follows the stored switch `OnlineEarningSwitch` live.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace lumora {

class OpenMoneyShowUI : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    void OnSwitchChanged(bool on);

private:
    std::optional<Event<bool>::Token> m_Token;
};

} // namespace lumora
