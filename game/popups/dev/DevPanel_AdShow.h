#pragma once
// Developer panel: shows a rewarded video or an interstitial on demand and
// writes the last status each one answered.
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Text;

class DevPanel_AdShow : public PopUp, public PopUpClass<DevPanel_AdShow> {
public:
    static constexpr const char* kClassName = "DevPanel_AdShow";
    static constexpr const char* kResourcePath = "PopUpWeb/dev/devPanel_AdShow";

    static DevPanel_AdShow* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnDestroy() override;

    void ShowVideo();
    void ShowInterstitial();

private:
    // The status reaches a panel that may have closed meanwhile.
    static void Write(Ref<Text> label, std::string_view status);

    Ref<Text> m_VideoStatus;
    Ref<Text> m_InterStatus;
};

} // namespace lumora
