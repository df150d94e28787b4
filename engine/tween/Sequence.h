#pragma once
// A sequence of tweens, intervals and callbacks. Making a Sequence makes a
// new empty one that plays from the next tween tick of the current scene;
// parts are added before it starts (in the same frame).
//
//   Sequence seq;
//   seq.Append(Tween::Scale(chest, 1.2f, 0.3f)).Join(Tween::MoveY(chest, 20.0f, 0.3f))
//      .AppendInterval(3.0f).AppendCallback([] { ... }).SetLoops(kEndlessLoops);
//
// A component that controls a sequence later keeps it as a TweenHandle
// member (an empty handle until assigned), since making a Sequence starts one.
//
// Append places a part at the current end, Join at the start of the part added
// last, Insert at a given time. A part that is already playing, or already in
// a sequence, is refused with an error line.
#include <functional>
#include <memory>

#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenHandle.h"

namespace lumora {

class Sequence : public TweenSettings<Sequence> {
public:
    Sequence();

    Sequence& Append(const TweenHandle& part);
    Sequence& Join(const TweenHandle& part);
    Sequence& Insert(float at, const TweenHandle& part);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

    [[nodiscard]] std::size_t PartCount() const { return Timeline().PartCount(); }

private:
    [[nodiscard]] detail::SequenceCore& Timeline() const { return static_cast<detail::SequenceCore&>(*m_Core); }
};

} // namespace lumora
