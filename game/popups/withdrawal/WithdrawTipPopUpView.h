#pragma once
// The notice that goods have become claimable: the goods' name; OK leads to
// the withdrawal screen. Opening it marks the goods as announced, so goods
// whose notice was refused or is still waiting are announced again.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class Object;
class Text;

class WithdrawTipPopUpView : public PopUp, public PopUpClass<WithdrawTipPopUpView> {
public:
    static constexpr const char* kClassName = "WithdrawTipPopUpView";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawTipPopUpView";

    static WithdrawTipPopUpView* Show(const WithDrawalGoodsData& data, PopAction okCallBack);
    static void RegisterKind();
    // The plain mark of goods already announced (keyed by the goods' name).
    [[nodiscard]] static bool Announced(const WithDrawalGoodsData& goods);

    inline static std::shared_ptr<WithDrawalGoodsData> m_jsonData;
    inline static PopAction s_okCallBack;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();

private:
    Ref<Text> m_MoneyText;
    Ref<Object> m_OkButton;
    Ref<Object> m_CloseButton;
};

} // namespace lumora
