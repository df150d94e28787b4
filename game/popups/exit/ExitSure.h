#pragma once
// The exit confirmation the back key raises: OK quits the application, the
// close button returns to the game and lets the next back key ask again.
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Object;
class Text;

class ExitSure : public PopUp, public PopUpClass<ExitSure> {
public:
    static constexpr const char* kClassName = "ExitSure";
    static constexpr const char* kResourcePath = "PopUpWeb/ExitSure";

    static ExitSure* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnOK();
    void OnClose() override;
    void OnDestroy() override;

private:
    Ref<Text> DesText;
    Ref<Object> m_CloseButton;
    Ref<Object> m_CliamButton;
};

} // namespace lumora
