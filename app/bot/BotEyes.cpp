/*
 * Turns live game objects into what the bot may act on: tap points, label texts and a plain copy
 * of the board. Popups are read by part name through TapPoint, ShownLabel and Shown, while for a
 * drop SeeBoard's copy goes to ChooseDropX and the chosen world x comes back through FrameXOf as a
 * pixel. An empty result means there is nothing to act on in this frame.
 */
#include "app/bot/BotEyes.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycaster.h"
#include "game/fruit/Fruit.h"
#include "game/fruit/FruitManager.h"
#include "game/fruit/GameManager.h"
#include "game/fruit/board/BoxGeometry.h"

namespace lumora::app {
namespace {

// Walks up the parents; an object counts as within itself, and a null object is within nothing.
bool Within(const Object* object, const Object* ancestor) {
    for (; object != nullptr; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

} // namespace

std::optional<Vec2> TapPoint(Object* button) {
    if (button == nullptr || button->IsDestroyed() || !button->ActiveInHierarchy()) return std::nullopt;
    const Button* clickable = button->GetComponent<Button>();
    const RectTransform* rect = button->GetComponent<RectTransform>();
    if (clickable == nullptr || rect == nullptr || !clickable->IsInteractable()) return std::nullopt;
    const Vec2 middle = rect->ScreenRect().Center();
    const Graphic* hit = UIRaycaster::Raycast(middle);
    // The ray may hit a child of the button, such as its label, which still counts; a hit on
    // anything outside the button means it is covered there.
    if (hit == nullptr || !Within(&hit->GetObject(), button)) return std::nullopt;
    // Flips y from a bottom-left to a top-left origin: on a screen 1920 high, a middle at y 500
    // becomes 1420.
    return Vec2{middle.x, static_cast<float>(Screen::Height()) - middle.y};
}

std::optional<Vec2> TapPoint(Object& view, const std::string& name) { return TapPoint(view.FindDescendant(name)); }

// Empty is also the answer for a missing part or one without a Text, so it does not prove that the
// label is hidden.
std::string ShownLabel(const Object& view, const std::string& name) {
    const Object* part = view.FindDescendant(name);
    if (part == nullptr || !part->ActiveInHierarchy()) return {};
    const Text* text = part->GetComponent<Text>();
    return text != nullptr ? text->GetText() : std::string();
}

bool Shown(const Object& view, const std::string& name) {
    const Object* part = view.FindDescendant(name);
    return part != nullptr && part->ActiveInHierarchy();
}

std::optional<SeenBoard> SeeBoard() {
    GameManager& game = GameManager::Instance();
    const FruitManager* fruits = game.M_FruitManager();
    const Object* world = game.WorldTrans();
    if (fruits == nullptr || world == nullptr) return std::nullopt;
    const Fruit* held = fruits->CurFruit();
    // Once the held fruit has been let go there is nothing to aim, so no board is given until
    // another is held.
    if (held == nullptr || held->IsDestroyed() || fruits->m_IsFalled) return std::nullopt;
    const std::optional<BoxGeometry> box = MeasureBox(*world);
    if (!box) return std::nullopt;
    SeenBoard board;
    board.left = box->innerLeft;
    board.right = box->innerRight;
    board.floor = box->floorTop;
    board.heldType = static_cast<int>(held->FruitType());
    board.heldRadius = held->GetRadiusByScale();
    for (const auto& ref : fruits->M_FruitList()) {
        const Fruit* fruit = ref.Get();
        // The held fruit and those not yet marked as fallen are left out, so the aim never counts
        // the held fruit as something to land on.
        if (fruit == nullptr || fruit == held || fruit->IsDestroyed() || !fruit->M_fall()) continue;
        const Vec3 p = fruit->GetObject().Position();
        board.fallen.push_back({static_cast<int>(fruit->FruitType()), p.x, p.y, fruit->GetRadiusByScale()});
    }
    return board;
}

float FrameXOf(const float worldX) {
    const Camera* camera = Camera::Main();
    // Without a camera the answer is the middle of the screen, 540 on a width of 1080.
    if (camera == nullptr) return static_cast<float>(Screen::Width()) * 0.5f;
    return camera->WorldToScreenPointTopLeft({worldX, 0.0f, 0.0f}).x;
}

} // namespace lumora::app
