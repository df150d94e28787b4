#pragma once
// Developer panel: a native card placeholder that the SDK's native advert
// is placed over, shown and hidden on demand, with the rectangle sent.
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class NativeAd;
class Text;

class DevPanel_AdNative : public PopUp, public PopUpClass<DevPanel_AdNative> {
public:
    static constexpr const char* kClassName = "DevPanel_AdNative";
    static constexpr const char* kResourcePath = "PopUpWeb/dev/devPanel_AdNative";

    static DevPanel_AdNative* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;

    void ShowCard();
    void HideCard();
    [[nodiscard]] NativeAd* Card() const { return m_NativeCard.Get(); }

private:
    Ref<NativeAd> m_NativeCard;
    Ref<Text> m_RectText;
};

} // namespace lumora
