#pragma once
// No more rewards today: the day's limit was reached (type 1, "1030") or the
// last human check failed (type 2). The reward dialog closes and the chest
// waits until the popup closes.
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Object;
class Text;

class HumanMachineFailed_Tomorrow : public PopUp, public PopUpClass<HumanMachineFailed_Tomorrow> {
public:
    static constexpr const char* kClassName = "HumanMachineFailed_Tomorrow";
    static constexpr const char* kResourcePath = "PopUpWeb/HumanMachineFailed_Tomorrow";

    static HumanMachineFailed_Tomorrow* Show(int type);
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    inline static int s_type = 0;
    Ref<Text> DesText;
    Ref<Object> m_CloseButton;
};

} // namespace lumora
