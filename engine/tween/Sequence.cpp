/*
 * Turns chained calls into start times and hands the parts to the SequenceCore, which sorts,
 * stores and plays them.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenRunner.h"

namespace lumora {

// The core joins the current scene's runner at once, so even a sequence still being filled is
// already scheduled to play.
Sequence::Sequence() : TweenSettings<Sequence>(std::make_shared<detail::SequenceCore>()) {
    TweenRunner::ForCurrentScene().Add(m_Core);
}

Sequence& Sequence::Append(const TweenHandle& part) {
    Timeline().Insert(Timeline().Duration(), part.Core());
    return *this;
}

// After a 0.3 s part and AppendInterval(3), the last start is 0.3, so Join places its part at the
// beginning of the gap.
Sequence& Sequence::Join(const TweenHandle& part) {
    Timeline().Insert(Timeline().LastStart(), part.Core());
    return *this;
}

Sequence& Sequence::Insert(const float at, const TweenHandle& part) {
    Timeline().Insert(at, part.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(const float seconds) {
    Timeline().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Timeline().InsertCallback(Timeline().Duration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(const float at, std::function<void()> callback) {
    Timeline().InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace lumora
