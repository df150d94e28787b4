/*
 * Scrolls a picture without end by moving two copies that stay one width apart. Awake() takes over
 * existing children or lets Init() build them, and Update() then calls Move() each frame. Both
 * steps share the child references, and Move() does nothing while either is empty.
 */
#include "game/widgets/CptLunBo.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace lumora {
namespace {

Image& MakeCopy(Object& parent, const char* name, const SpritePtr& sprite, const Vec2 pivot) {
    Object& copy = Object::Create(name, &parent);
    Image& image = copy.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    image.SetRaycastTarget(false);
    RectTransform& rect = image.Rect();
    rect.SetPivot(pivot);
    // With anchors and pivot at the same point, x = 0 lays the copy's edge on the parent's
    // matching edge: the right one for toRight, the left one otherwise.
    rect.SetAnchors(pivot, pivot);
    image.SetNativeSize();
    return image;
}

} // namespace

void CptLunBo::Awake() {
    Object& self = GetObject();
    if (Object* a = self.FindChild("child01"), *b = self.FindChild("child02"); a != nullptr && b != nullptr) {
        child01 = a;
        child02 = b;
        img01 = a->GetComponent<Image>();
        img02 = b->GetComponent<Image>();
        return;
    }
    if (sprite) Init();
}

void CptLunBo::Init() {
    // Removes the copies still referenced, so a repeated Init() doesn't pile up children.
    Clear();
    const bool right = dir == DirType::toRight;
    const Vec2 pivot = right ? Vec2{1.0f, 0.5f} : Vec2{0.0f, 0.5f};
    Image& first = MakeCopy(GetObject(), "child01", sprite, pivot);
    Image& second = MakeCopy(GetObject(), "child02", sprite, pivot);
    child01 = &first.GetObject();
    child02 = &second.GetObject();
    img01 = &first;
    img02 = &second;
    const float width = second.Rect().Size().x;
    first.Rect().SetAnchoredPosition({right ? -width : 0.0f, 0.0f});
    second.Rect().SetAnchoredPosition({right ? 0.0f : width, 0.0f});
}

void CptLunBo::Clear() {
    if (Object* a = child01.Get()) Object::Destroy(a);
    if (Object* b = child02.Get()) Object::Destroy(b);
    child01.Reset();
    child02.Reset();
    img01.Reset();
    img02.Reset();
}

void CptLunBo::Move() {
    Object* a = child01.Get();
    Object* b = child02.Get();
    if (a == nullptr || b == nullptr) return;
    const float sizeX = RectTransform::Ensure(*a).Size().x;
    const float step = static_cast<float>(speed);
    const bool right = dir == DirType::toRight;
    for (Object* copy : {a, b}) {
        RectTransform& rect = RectTransform::Ensure(*copy);
        Vec2 p = rect.AnchoredPosition();
        p.x += right ? step : -step;
        // Subtracting two widths, not setting a fixed start, keeps the overshoot and so the
        // spacing. With width 100 and step 30, a copy at 90 reaches 120 and lands on -80 while the
        // other moves from -10 to 20, still 100 apart.
        if (right && p.x >= sizeX) p.x -= 2.0f * sizeX;
        if (!right && p.x <= -sizeX) p.x += 2.0f * sizeX;
        rect.SetAnchoredPosition(p);
    }
}

} // namespace lumora
