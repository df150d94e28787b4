#pragma once
// A timeline of tweens, intervals and callbacks placed at start times. Parts
// are visited in time order (insertion order on ties), so a part that starts
// when another ends sees that one finished; playing backwards (yoyo) visits
// them in reverse.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace lumora::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0.0f, Ease::Linear) {}

    // False (and an error line) when the part cannot join: already started,
    // already in a sequence, this sequence itself, or this one already started.
    bool Insert(float at, const std::shared_ptr<TweenCore>& part);
    void InsertCallback(float at, Callback callback);
    void AppendInterval(float seconds);
    // Start time of the last part added: where Join places the next one.
    [[nodiscard]] float LastStart() const { return m_LastStart; }
    [[nodiscard]] std::size_t PartCount() const { return m_Parts.size(); }
    [[nodiscard]] bool Alive() const override;
    void Release() override;

protected:
    void Render(float from, float to) override;
    void RewindContent() override;

private:
    struct Part {
        float at = 0.0f;
        std::shared_ptr<TweenCore> tween; // or else a callback
        Callback callback;
    };
    void Place(Part part);
    void RenderForward(float from, float to);
    void RenderBackward(float from, float to);
    [[nodiscard]] bool RefuseChanges() const;

    std::vector<Part> m_Parts; // sorted by start time, insertion order on ties
    float m_LastStart = 0.0f;
};

} // namespace lumora::detail
