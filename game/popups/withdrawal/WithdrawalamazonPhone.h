/*
 * Declares the popup that collects a gift-card account for one goods. Callers go through Show,
 * which refuses a second form while one is open, and the button and input handlers do the rest.
 */
#pragma once
// The gift-card form: the account the card goes to; Send is enabled once
// something was typed.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class InputField;
class Object;

class WithdrawalamazonPhone : public PopUp, public PopUpClass<WithdrawalamazonPhone> {
public:
    static constexpr const char* kClassName = "WithdrawalamazonPhone";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalamazonPhone";

    static WithdrawalamazonPhone* Show(const WithDrawalGoodsData& goodsdata);
    static void RegisterKind();

    // Shared by the class rather than held by one popup: Show replaces it, and OnOK takes its own
    // pointer before closing.
    inline static std::shared_ptr<WithDrawalGoodsData> m_goodsdata;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();
    // Only ever enables the button.
    void End_Value(const std::string& value);

private:
    Ref<InputField> m_Input;
    Ref<Object> m_CliamButton;
    Ref<Object> m_CloseButton;
};

} // namespace lumora
