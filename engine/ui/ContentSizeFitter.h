#pragma once
// Sizes its element to the preferred size of the label on the same object,
// per axis, after every frame; derived fitters hear each change of the
// element's size (OnRectSizeChanged) and may stop the fitting.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace lumora {

class Text;

enum class FitMode { Unconstrained, PreferredSize };

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Fits now and reports a size change.
    void SetLayout();
    void Start() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

protected:
    virtual void OnRectSizeChanged() {}
    // The next SetLayout reports a change even when the size stays.
    void ForceSizeCheck() { m_HasSize = false; }

private:
    Vec2 m_LastSize{};
    bool m_HasSize = false;
};

} // namespace lumora
