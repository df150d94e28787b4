#pragma once
// The more-games entry and its red dot: the dot shows while the online
// "GET_MOREGAMES" value is above the one stored at the last click
// ("GMS_FLAG"), so it returns only when the online value rises again.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class Object;

class MoreGameManager {
public:
    static constexpr const char* kFlagKey = "GMS_FLAG";

    [[nodiscard]] static MoreGameManager& Instance();

    // Decided on the first ask only.
    [[nodiscard]] bool BoolRedPodShow();
    void OnClick(Object* red);
    void InitRedpot();
    void RedClick();
    // Forgets the decision (a new run).
    void Reset();

private:
    bool showFlg = false;
    bool initFlg = false;
    int m_Remote = 0;
};

// The more-games button: hidden whenever it is enabled, its red dot set from the manager.
class MoreGameButton : public Component {
public:
    Ref<Object> red;
    TemplateLinks links;

    void Awake() override { links.Resolve(); }

    void Start() override;
    void OnEnable() override;
    void OnClick();
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
