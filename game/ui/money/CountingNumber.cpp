/*
 * Steps a label towards a target number, frame by frame. Either ChangeTo overload sets up a count,
 * replacing one under way, and floatBool tells Update, Write and Finish whether the whole-number
 * or the cash fields apply. Update asks the easing for an offset from the start and writes only
 * changed values, until Finish writes the target.
 */
#include "game/ui/money/CountingNumber.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/base/MoneyFormat.h"

namespace lumora {

void CountingNumber::ChangeTo(Text& label, const int start, const int target, const float seconds) {
    floatBool = false;
    mText = &label;
    // The current value begins at the start number, and Update skips equal values, so the label
    // keeps its old text until the count first moves.
    currTime = start;
    targetNum = target;
    startNum = start;
    duration = seconds;
    time = 0.0F;
    isStartChange = true;
    changeTextF.reset();
    changeText = MakeChangeType(changeType, start, target, seconds);
}

void CountingNumber::ChangeTo(const std::string& prefix, Text& label, const DecimalText& start,
                              const DecimalText& target, const float seconds, const bool keepDecimals) {
    firstStr = prefix;
    mText = &label;
    startNumF = start;
    targetNumF = target;
    currTimeF = start;
    duration = seconds;
    time = 0.0F;
    floatBool = true;
    decimalBool = keepDecimals;
    isStartChange = true;
    changeText.reset();
    const std::optional<DecimalText> span = target.Minus(start);
    if (!span) {
        // Too far apart to step exactly: the count shows its target at once.
        Log::Error("CountingNumber: cash count from " + start.ToString() + " to " + target.ToString() +
                   " cannot be stepped; shown at once");
        // With a zero duration the next Update goes straight to Finish, which writes the target
        // without using the empty span.
        duration = 0.0F;
    }
    spanF = span.value_or(DecimalText());
    changeTextF.emplace(0.0F, static_cast<float>(spanF.Units()), duration);
}

void CountingNumber::Update() {
    if (!isStartChange) return;
    time += Time::DeltaTime();
    if (time >= duration) {
        Finish();
        return;
    }
    if (floatBool) {
        // The easing runs over whole units of the span. For 100 units with two decimals, half the
        // time gives 0.5 × (100 × 0.5) = 25 units, so 0.25 is added to the start.
        const auto step = static_cast<std::int64_t>(std::llround(changeTextF->ChangeText(time)));
        const std::optional<DecimalText> units = DecimalText::FromUnits(step, spanF.Decimals());
        const std::optional<DecimalText> value = units ? startNumF.Plus(*units) : std::nullopt;
        if (!value || *value == currTimeF) return;
        currTimeF = *value;
    } else {
        const int value = startNum + changeText->ChangeText(time);
        if (value == currTime) return;
        currTime = value;
    }
    Write();
}

void CountingNumber::Write() {
    Text* const label = mText.Get();
    // The count itself goes on without a label, so IsRunning still turns false at the end.
    if (label == nullptr) return; // the label went with its screen
    if (floatBool) {
        label->SetText(firstStr + MoneyFormat::Cash(currTimeF, decimalBool));
    } else {
        label->SetText(MoneyFormat::Whole(currTime));
    }
}

void CountingNumber::Finish() {
    if (floatBool) {
        // The target is copied rather than computed, so rounding in the easing cannot affect the
        // final amount.
        currTimeF = targetNumF;
        startNumF = targetNumF;
        changeTextF.reset();
    } else {
        currTime = targetNum;
        startNum = targetNum;
        changeText.reset();
    }
    Write();
    time = 0.0F;
    isStartChange = false;
}

} // namespace lumora
