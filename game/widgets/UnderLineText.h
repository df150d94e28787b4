#pragma once
// Underlines an ordinary label with a repeated mark ("_" at the bottom, "-"
// through the middle): a copy of the label named "Underline" laid over it,
// with as many marks as fit the label's preferred width.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace lumora {

enum class UnderLineType { Bottom = 0, Center = 1 };

class UnderLineText : public Component {
public:
    Ref<Text> linkText;
    UnderLineType underLineType = UnderLineType::Bottom;
    bool autoLink = true;
    std::string underLineText = "_";

    // Builds the underline of `text` (nothing without one); a tap on it runs onClickBtn when given.
    void CreateLink(Text* text, const std::function<void()>& onClickBtn);

    void Awake() override;
    void Start() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
