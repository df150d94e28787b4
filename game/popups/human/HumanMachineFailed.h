#pragma once
// A reward refused because the human check failed, with another try left
// (type 0; type 1 for the device check): the reward dialog closes, the
// chest waits, and a support link sends a request to the support team.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/widgets/HyperlinkText_Support.h"

namespace lumora {

class Object;
class Text;

class HumanMachineFailed : public PopUp, public PopUpClass<HumanMachineFailed>, public ISupportLinkHost {
public:
    static constexpr const char* kClassName = "HumanMachineFailed";
    static constexpr const char* kResourcePath = "PopUpWeb/HumanMachineFailed";
    static constexpr float kSupportToastSeconds = 0.5f;

    static HumanMachineFailed* Show(int type);
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void BtnSupport() override;

    [[nodiscard]] int ShowType() const { return showType; }

private:
    Routine SupportToast();

    inline static int s_type = 0;
    int showType = 0;
    Ref<Text> DesText;
    Ref<Object> m_CloseButton;
    RoutineHandle timerShowSupportToast;
};

} // namespace lumora
