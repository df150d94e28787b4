#pragma once
// One row of the payout form, built from the server's description of it: a
// title, a text field with its hint or the value the server remembered, and
// on a choice row a dropdown of the options beside the field.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/server/WithdrawalRecords.h"

namespace lumora {

class Dropdown;
class InputField;
class Text;

enum class InputType { select = 0, text = 1 };

class InputFieldItem : public Component {
public:
    static constexpr const char* kClassName = "InputFieldItem";
    // Taken from a remembered text of a choice row.
    static constexpr const char* kRememberedPrefix = "text_";

    InputType m_InputType = InputType::text;

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
    void SetData(const WithDrawalTagLineData& data);

    [[nodiscard]] const std::string& Type() const { return type; }
    void SetType(std::string value) { type = std::move(value); }
    [[nodiscard]] const std::string& Field() const { return field; }
    void SetField(std::string value) { field = std::move(value); }
    [[nodiscard]] const WithDrawalTagLineData& InputFieldItemData() const { return m_data; }
    void SetInputFieldItemData(WithDrawalTagLineData data) { m_data = std::move(data); }

    [[nodiscard]] InputField* Input() const;
    [[nodiscard]] Dropdown* DropdownPart() const;
    [[nodiscard]] std::string Text() const;
    // The remembered option's position, or -1.
    [[nodiscard]] int RememberedIndex() const { return index; }

private:
    void Resolve();
    void SetTextField(const WithDrawalDropDownData& f, bool stripPrefix);

    bool m_Resolved = false;
    Ref<InputField> m_Input;
    Ref<lumora::Text> desText;
    Ref<lumora::Text> defaultText;
    Ref<Dropdown> dpd_Test;
    WithDrawalTagLineData m_data;
    std::string type;
    std::string field;
    int index = -1;
};

} // namespace lumora
