#pragma once
// The two one-shot animations: a loading spinner and the chest opening. The
// animated element (`skeleton`) plays its animation "animation" once as our
// own tween clip and is hidden when the clip ends.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/ui/TemplateLinks.h"

namespace lumora {

class OneShotAnimation : public Component {
public:
    static constexpr const char* kAnimationName = "animation";

    Ref<Object> skeleton;
    TemplateLinks links;

    void Awake() override { links.Resolve(); }

    virtual void StartAnimation() = 0;
    // The clip's end: the animated element is hidden.
    void OnEnd(const std::string& trackEntry);

    [[nodiscard]] bool IsPlaying() const { return m_Clip.IsPlaying(); }
    [[nodiscard]] bool WantsUpdate() const override { return false; }

protected:
    // Shows the widget and its animated element; whether that element is now shown.
    bool ShowSkeleton();
    void PlayClip();
    // The clip of this widget on the animated element.
    virtual TweenHandle BuildClip(Object& element) = 0;

private:
    TweenHandle m_Clip;
};

// A spinner: one turn with a pulse.
class LoadingAnimation : public OneShotAnimation {
public:
    static constexpr float kSeconds = 1.2F;
    void StartAnimation() override;

protected:
    TweenHandle BuildClip(Object& element) override;
};

// The chest opening: a shake, a swell and a fade. A still picture stands
// in when the animated element cannot be shown.
class OpenBoxAnimation : public OneShotAnimation {
public:
    static constexpr float kSeconds = 1.0F;
    Ref<Object> fallbackImage;
    void StartAnimation() override;

protected:
    TweenHandle BuildClip(Object& element) override;
};

} // namespace lumora
