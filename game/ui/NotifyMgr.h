#pragma once
// The toast service: one self-hiding hint `noticeUI` (a CptHint with a text
// label among its children) on the UI root. The live one is reached through
// Instance(); with none, a toast is an error line.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class CptHint;
class Text;

class NotifyMgr : public Component {
public:
    static constexpr const char* kLoadAdFailText = "Ads loading failed. Please try again later.";
    static constexpr float kSecondsPerCharacter = 0.1f;
    static constexpr float kConstantSeconds = 999.0f;

    Ref<CptHint> noticeUI;

    [[nodiscard]] static NotifyMgr* Instance();
    // The hint's object as a template names it; its CptHint is taken on waking
    // (a template builds a parent's components before its children's).
    void BindNotice(const Ref<Object>& notice) { m_Notice = notice; }

    void SetOpen(const std::string& noticeStr, float duration);
    // Shown for 0.1 s per character as a reader counts them (grapheme clusters), so a
    // notice lasts as long in every language; counting UTF-8 bytes made a Thai or Russian
    // notice stay two to three times as long as its English twin.
    void SetOpen(const std::string& noticeStr);
    // Shown until closed.
    void SetOpen_Constant(const std::string& noticeStr);
    void SetClose();
    void SetLoadAdFail();

    // The hint's text as shown now (empty when hidden or missing).
    [[nodiscard]] std::string ShownText() const;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    [[nodiscard]] Text* Label() const;

    Ref<Object> m_Notice;
};

} // namespace lumora
