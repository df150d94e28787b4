#pragma once
// The payout form of coin goods: one or two payout channels as toggles, the
// rows of the chosen channel as the server describes them, Send enabled
// once every row is filled. Sending closes the form and asks the server for
// the payout with the rows as one JSON object, in row order. A channel whose
// minimum is above the goods' cash shows its remark and moves to the other
// channel or closes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class Button;
class InputFieldItem;
class Object;
class Text;
class Toggle;

class WithdrawalPhone : public PopUp, public PopUpClass<WithdrawalPhone> {
public:
    static constexpr const char* kClassName = "WithdrawalPhone";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalPhone";
    // The row templates (m_Inputitem, m_Inputdropdownitem).
    static constexpr const char* m_Inputitem = "PopUpWeb/Withdrawal/InputItem";
    static constexpr const char* m_Inputdropdownitem = "PopUpWeb/Withdrawal/InputDropdownItem";
    static constexpr float kRowHeight = 230.0f;

    static WithdrawalPhone* Show(const WithDrawalGoodsData& goodsdata);
    static void RegisterKind();

    inline static std::shared_ptr<WithDrawalGoodsData> m_goodsdata;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();
    void End_Value(const std::string& value);
    void onChangeValuePhone(bool ison);
    // Every row has a text (a form without rows counts as filled).
    [[nodiscard]] bool Input_Value() const;

    // The extra JSON the rows make now (as OnOK sends it).
    [[nodiscard]] std::string ExtraJson();
    [[nodiscard]] const std::vector<Ref<InputFieldItem>>& Rows() const { return inputList; }
    [[nodiscard]] int SelectedChannel() const { return index; }
    [[nodiscard]] bool PixPath() const { return IsPix; }

private:
    void SetInputItem(bool ison);
    void SetinputItem();
    void PopUPMaxEnouch();
    void AddExtraJson();
    void SetSendEnabled(bool enabled);
    [[nodiscard]] const WithDrawalPhoneData* Channel(int at) const;
    void ShowRemark(const std::string& text);

    Ref<Toggle> m_Toggle;
    Ref<Toggle> m_Toggle1;
    Ref<Text> m_paytag1;
    Ref<Text> m_paytag2;
    Ref<Object> m_CliamButton;
    Ref<Object> m_CloseButton;
    Ref<Object> m_InputParent;
    std::vector<Ref<InputFieldItem>> inputList;
    std::optional<WithDrawalfactoriesData> m_factor;
    int index = 0;
    bool IsPix = false;
    nlohmann::ordered_json extrajson = nlohmann::ordered_json::object();
};

} // namespace lumora
