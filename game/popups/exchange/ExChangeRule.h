#pragma once
// The exchange rules, opened from the settings: one text and a close button.
#include <string>

#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class ExChangeRule : public PopUp, public PopUpClass<ExChangeRule> {
public:
    static constexpr const char* kClassName = "ExChangeRule";
    static constexpr const char* kResourcePath = "Exchange/ExChangeRule";

    static ExChangeRule* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
};

} // namespace lumora
