#pragma once
// A label that counts from one number to another over a duration: whole
// numbers (coins) in whole format with the instance's easing, cash amounts
// with a prefix (the currency symbol) in cash format with the floating
// ease-in. A cash count steps through exact decimal amounts and its last
// frame writes exactly the target it was given.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/DecimalText.h"
#include "game/ui/money/ChangeType.h"

namespace lumora {

class Text;

class CountingNumber : public Component {
public:
    ChangeType changeType = ChangeType::Easein;

    // Counts whole numbers on the label; the label changes from the next frame on.
    void ChangeTo(Text& label, int start, int target, float seconds);
    // Counts a cash amount with a prefix; keepDecimals is the cash format's flag.
    void ChangeTo(const std::string& prefix, Text& label, const DecimalText& start, const DecimalText& target,
                  float seconds, bool keepDecimals);

    [[nodiscard]] bool IsRunning() const { return isStartChange; }
    // The whole number and the cash amount shown now.
    [[nodiscard]] int Current() const { return currTime; }
    [[nodiscard]] const DecimalText& CurrentCash() const { return currTimeF; }

    void Update() override;

private:
    void Write();
    void Finish();

    Ref<Text> mText;
    int startNum = 0;
    int targetNum = 0;
    int currTime = 0;
    DecimalText startNumF;
    DecimalText targetNumF;
    DecimalText currTimeF;
    float duration = 0.0F;
    float time = 0.0F;
    bool isStartChange = false;
    bool floatBool = false;
    bool decimalBool = false;
    std::string firstStr;
    std::unique_ptr<ChangeTypeBase> changeText;
    std::optional<EaseinTypeF> changeTextF;
    // The exact span of a cash count: its step is a count of these units.
    DecimalText spanF;
};

} // namespace lumora
