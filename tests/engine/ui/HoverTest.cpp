// Enter events under a pointer that stays where it is: the enter handler under
// it is looked up again only when the hierarchy changes, so a handler that
// comes or is enabled there must still hear of the pointer.
#include <gtest/gtest.h>

#include "engine/ui/PointerEvents.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace lumora {
namespace {

class EnterCounter : public Component, public IPointerEnterHandler {
public:
    void OnPointerEnter(const PointerEventData& /*event*/) override { ++enters; }
    int enters = 0;
};

class EnterUnderStillPointer : public test::UiScene {
protected:
    void Frames(const int n) {
        for (int i = 0; i < n; ++i) m_Scene.Frame(1.0f / 60.0f);
    }
};

TEST_F(EnterUnderStillPointer, AHandlerThatComesOrIsEnabledUnderItHearsTheEnter) {
    Image& panel = Picture("panel", {400, 400});
    Picture("button", {100, 100}, {}, &panel.GetObject());
    Input::FeedMove(540.0f, 960.0f);
    Frames(3);
    auto& counter = panel.GetObject().AddComponent<EnterCounter>();
    Frames(3);
    EXPECT_EQ(counter.enters, 1) << "a handler added under the still pointer";
    counter.SetEnabled(false);
    Frames(2);
    counter.SetEnabled(true);
    Frames(2);
    EXPECT_EQ(counter.enters, 2) << "a handler enabled again under the still pointer";
}

} // namespace
} // namespace lumora
