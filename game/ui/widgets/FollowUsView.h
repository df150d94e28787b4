#pragma once
// The follow-us dialog of the main screen: a link to the maker's page and an
// OK button that closes it. Not one of the managed popups.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Object;

class FollowUsView : public Component {
public:
    static constexpr const char* kResourcePath = "Velquin/FollowUsView";

    // Creates the view (scale 1) unless one is showing.
    static void Show();
    [[nodiscard]] static bool IsShowing();

    void Awake() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    inline static Ref<Object> s_popup;
};

} // namespace lumora
