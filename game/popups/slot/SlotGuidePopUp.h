#pragma once
// The invitation to spin once the slot bar is full; its one button opens the
// slot machine. After a slot video filled the bar it also tells what the
// video added, once.
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Text;

class SlotGuidePopUp : public PopUp, public PopUpClass<SlotGuidePopUp> {
public:
    static constexpr const char* kClassName = "SlotGuidePopUp";
    static constexpr const char* kResourcePath = "PopUpWeb/SlotGuidePopUp";

    // Nullptr (logged) while online earning is off or one is open.
    static SlotGuidePopUp* Show();
    static void RegisterKind();

    // Set when a slot video filled the bar: the next invitation says so.
    inline static bool showSlotAd = false;
    inline static PopAction s_callback;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnDestroy() override;
    // The slot button: close, the callback, then the slot machine.
    void OnSlot();
};

} // namespace lumora
