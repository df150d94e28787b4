#pragma once
// The player's past withdrawals, newest as the server lists them: time in
// the device's local time, amount and status as the server wrote them.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Object;
class Text;

// One row of the history.
class HistoryItem : public Component {
public:
    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
    void SetData(const std::string& time, const std::string& coin, const std::string& des);

private:
    void Resolve();
    bool m_Resolved = false;
    Ref<Text> DesText;
    Ref<Text> DesText1;
    Ref<Text> DesText2;
};

class WithdrawalHistory : public PopUp, public PopUpClass<WithdrawalHistory> {
public:
    static constexpr const char* kClassName = "WithdrawalHistory";
    static constexpr const char* kResourcePath = "PopUpWeb/Withdrawal/WithdrawalHistory";
    // The row template (m_ItemTransform).
    static constexpr const char* m_ItemTransform = "PopUpWeb/Withdrawal/HistoryItem";
    static constexpr float kRowHeight = 130.0f;

    static WithdrawalHistory* Show();
    static void RegisterKind();
    // "yyyy/MM/dd HH:mm:ss" of Unix seconds at a zone offset.
    [[nodiscard]] static std::string TimeText(std::int64_t unixSeconds, int offsetSeconds);

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();

private:
    Ref<Text> DesText;
    Ref<Object> m_CloseButton;
    Ref<Object> m_Content;
};

} // namespace lumora
