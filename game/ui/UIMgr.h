#pragma once
// The shared constants of the UI, on the UI root: the dark mask behind
// panels, the notice time and the text colours; and the advert-loading panel.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Panel;

class UIMgr : public Component {
public:
    static constexpr float maskAlpha = 0.705f;
    static constexpr float maskAlphaDuration = 0.3f;
    static constexpr float notceTime = 3.0f;
    static constexpr std::string_view hexColorBlue = "00DAFF";
    static constexpr std::string_view hexColorGreen = "65c101";
    static constexpr std::string_view hexColorYellow = "ffb400";

    Ref<Panel> panelAdLoading;

    // The live one on the UI root, or null.
    [[nodiscard]] static UIMgr* Instance();

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
