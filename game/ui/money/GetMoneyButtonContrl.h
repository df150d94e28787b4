#pragma once
// The balance on the main screen's cash-out button. The old layout shows
// coins and counts up to a new balance; the new layout (online switch
// "use_new_ui") shows cash with its currency symbol, counts it up after a
// coin change's plus-sign clip "GetMoneyAni", and shows the coin change as
// "+ " and the difference. The cash label follows the server's own text
// ("PRNumberStr") and its currency ("PRSymbol"), so the balance shown is
// exactly the server's.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/base/DecimalText.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class CountingNumber;
class Image;
class Text;

class GetMoneyButtonContrl : public Component {
public:
    static constexpr const char* kClipName = "GetMoneyAni";
    // Seconds of a count and of the wait for the plus-sign clip before the cash count.
    static constexpr float kCountSeconds = 1.5F;
    static constexpr float kClipWaitSeconds = 0.1F;
    // The plus-sign clip: a rise with a fade, then hidden.
    static constexpr float kClipSeconds = 1.0F;
    static constexpr float kClipRise = 60.0F;

    Ref<Image> goldImage;
    Ref<Image> moneyImage;
    Ref<CountingNumber> countingNumber;
    Ref<Text> coinNumber;
    Ref<Text> PRNumber;
    Ref<Text> aniText;
    TemplateLinks links;

    void Awake() override { links.Resolve(); }
    void Start() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

    // The layout of the online switch "use_new_ui".
    void UpdateUI();
    void OnValueChanged();
    void PRChanged();
    void LoadFinshOnChanged(int value);
    // A new currency with the same balance repaints the cash label.
    void SymbolChanged();

    [[nodiscard]] int CoinN() const { return coinN; }
    [[nodiscard]] const DecimalText& Prn() const { return PRN; }
    [[nodiscard]] bool ClipPlaying() const { return m_Clip.IsPlaying(); }

private:
    [[nodiscard]] static bool NewLayout();
    [[nodiscard]] static DecimalText StoredCash();
    void PlayClip();
    void ShowCash(bool animate);
    Routine CountCashAfterClip();

    int coinN = 0;
    DecimalText PRN;
    struct Tokens {
        Event<int>::Token coinNumber = 0;
        Event<std::string>::Token prNumber = 0;
        Event<std::string>::Token prSymbol = 0;
        Event<int>::Token loadFinish = 0;
    };
    std::optional<Tokens> m_Tokens;
    TweenHandle m_Clip;
    float m_ClipRestY = 0.0F;
};

} // namespace lumora
