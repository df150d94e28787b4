#pragma once
// The video offer for slot progress: a rewarded video adds slotAdAddProgress
// to the slot bar (and, when that fills it, the next invitation says so).
#include <string>

#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class SlotAdPopUp : public PopUp, public PopUpClass<SlotAdPopUp> {
public:
    static constexpr const char* kClassName = "SlotAdPopUp";
    static constexpr const char* kResourcePath = "PopUpWeb/SlotAdPopUp";

    static SlotAdPopUp* Show(PopAction _successAdCallback, PopAction _closeCallBack);
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnVideo();
    // The video granted its reward.
    void AdSuccess();

private:
    inline static PopAction s_successAdCallback;
    inline static PopAction s_closeCallBack;
};

} // namespace lumora
