#pragma once
// The easings of a counting label: each gives the offset from the start
// number after `time` seconds of a count over `duration`.
#include <memory>

namespace lumora {

enum class ChangeType { Linear = 0, Easein = 1, Easeout = 2 };

class ChangeTypeBase {
public:
    ChangeTypeBase(const int start, const int target, const float seconds)
        : startNum(start), targetNum(target), duration(seconds) {}
    virtual ~ChangeTypeBase() = default;
    ChangeTypeBase(const ChangeTypeBase&) = delete;
    ChangeTypeBase& operator=(const ChangeTypeBase&) = delete;

    // Truncated toward zero, so a count never shows a number past its target.
    [[nodiscard]] virtual int ChangeText(float time) const = 0;

    const int startNum;
    const int targetNum;
    const float duration;

protected:
    [[nodiscard]] float Progress(float time) const;
    [[nodiscard]] double Delta() const { return static_cast<double>(targetNum) - static_cast<double>(startNum); }
};

class LinearType final : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    [[nodiscard]] int ChangeText(float time) const override;
};

class EaseinType final : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    [[nodiscard]] int ChangeText(float time) const override;
};

class EaseoutType final : public ChangeTypeBase {
public:
    using ChangeTypeBase::ChangeTypeBase;
    [[nodiscard]] int ChangeText(float time) const override;
};

// The ease-in of a floating count: u × (Δ × u) in single precision.
class EaseinTypeF {
public:
    EaseinTypeF(const float start, const float target, const float seconds)
        : startNum(start), targetNum(target), duration(seconds) {}
    [[nodiscard]] float ChangeText(float time) const;

    const float startNum;
    const float targetNum;
    const float duration;
};

// The easing object of a type (Linear, Easein, Easeout; anything else eases in).
[[nodiscard]] std::unique_ptr<ChangeTypeBase> MakeChangeType(ChangeType type, int start, int target, float duration);

} // namespace lumora
