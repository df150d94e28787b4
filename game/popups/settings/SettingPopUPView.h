#pragma once
// The settings popup: vibration and music switches that persist, the two
// legal documents, and the exchange rules while the economy is on.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Object;
class Toggle;

class SettingPopUPView : public PopUp, public PopUpClass<SettingPopUPView> {
public:
    static constexpr const char* kClassName = "SettingPopUPView";
    static constexpr const char* kResourcePath = "PopUpWeb/SettingPopUPView";

    static SettingPopUPView* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    void ShockOnChanged(bool on);
    void MusicOnChanged(bool on);

private:
    void ApplyOnlineEarning(bool on);

    Ref<Object> m_CloseGameButton;
    Ref<Toggle> ShockToggle;
    Ref<Toggle> MusicToggle;
    Ref<Object> m_preButton;
    Ref<Object> m_userButton;
    Ref<Object> m_slotsButton;
    std::uint64_t m_SwitchToken = 0;
};

} // namespace lumora
