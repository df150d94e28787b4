#pragma once
// The server's answer to a withdrawal, as the server wrote it. It asks for
// the goods again (reopening the catalogue), offers the rebate video when
// the order returned coins, and then may ask for a store rating.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class Object;
class Text;

class WithdrawalSuccess : public PopUp, public PopUpClass<WithdrawalSuccess> {
public:
    static constexpr const char* kClassName = "WithdrawalSuccess";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalSuccess";

    static WithdrawalSuccess* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();

private:
    std::optional<WithdrawResult> m_jsonData;
    Ref<Text> DesText;
    Ref<Object> m_CliamButton;
    Ref<Object> m_CloseButton;
};

} // namespace lumora
