#pragma once
// The slot's result, and the game's general message popup: a won symbol
// (or the country's payment picture for a cash win) with its count, claimed
// when the popup closes; in its message form (success false) a text alone,
// or "NetError" when the caller had none.
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "game/popups/core/PopArgs.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"
#include "game/server/RewardRecords.h"

namespace lumora {

class Image;
class Object;
class Text;

class LuckTimeResult : public PopUp, public PopUpClass<LuckTimeResult> {
public:
    static constexpr const char* kClassName = "LuckTimeResult";
    static constexpr const char* kResourcePath = "PopUpWeb/LuckTimeResult";
    // The result index of a cash win (the withdraw symbol).
    static constexpr int luckwithdraw = 2;
    static constexpr float kCountryPictureWidth = 337.0f;
    static constexpr float kCountryPictureHeight = 201.0f;

    // Nullptr when one is already showing. Opened through the popup
    // manager's ShowLuckTimeResult.
    static LuckTimeResult* Show(bool success, const std::string& scenceText, int result, int number,
                                PopAction _callback, const std::string& text);
    // Registers the kind: its arguments are those of Show, in order.
    static void RegisterKind();

    // The slot answer whose win closing the result claims (its token goes
    // back with "luck_slots"); the slot popup keeps it here before it opens
    // the result.
    inline static std::optional<SlotsData> s_slotAnswer;

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnOK();

    // What the open popup shows (for probes and tests).
    [[nodiscard]] static bool Success() { return m_success; }
    [[nodiscard]] static const std::string& MessageText() { return m_destext; }
    [[nodiscard]] static int Result() { return m_result; }

private:
    void ShowWin();
    void ShowMessage();
    void ClaimWin() const;

    inline static bool m_success = false;
    inline static std::string m_scenceText;
    inline static int m_result = -1;
    inline static int m_number = -1;
    inline static std::string m_destext;
    inline static PopAction s_callback;

    Ref<Object> ResultItems;
    Ref<Image> ResultImage;
    Ref<Text> ResultNumber;
    Ref<Text> ResultLose;
    Ref<Object> m_CloseButton;
    Ref<Object> m_CliamButton;
    Ref<Object> m_title;
};

} // namespace lumora
