#pragma once
// The invitation a "slots" push opens after loading: OK opens the slot
// machine (as a push spin), close only closes.
#include <string>

#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class PushResult : public PopUp, public PopUpClass<PushResult> {
public:
    static constexpr const char* kClassName = "PushResult";
    static constexpr const char* kResourcePath = "PopUpWeb/PushResult";

    static PushResult* Show(PopAction show, PopAction ok, PopAction close);
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnDestroy() override;
    void OnOK();
    void OnCloseButton();

private:
    inline static PopAction s_okCallBack;
    inline static PopAction s_closeCallBack;
};

} // namespace lumora
