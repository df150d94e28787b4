/*
 * Keeps option labels and a chosen index, and builds the open list on demand under the root
 * canvas. A click toggles between Show and Hide; a click on a row goes through Choose, which
 * closes the list and then sets the value. m_List and m_Blocker hold what is open, and Hide
 * destroys and resets both, so closing, disabling and destroying all end there.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace lumora {

// Index -1 means no choice, so picking option 0 afterwards counts as a change. The caption keeps
// its old text and no event fires.
void Dropdown::ClearOptions() {
    m_Options.clear();
    m_Value = -1;
}

void Dropdown::AddOptions(const std::vector<std::string>& labels) {
    m_Options.insert(m_Options.end(), labels.begin(), labels.end());
}

// Compares the value before and after, so an index that is out of range or already chosen raises
// no event.
void Dropdown::SetValue(const int index) {
    const int before = m_Value;
    SetValueWithoutNotify(index);
    if (m_Value != before) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown::SetValueWithoutNotify(const int index) {
    if (index < 0 || index >= static_cast<int>(m_Options.size())) return;
    m_Value = index;
    if (Text* caption = Caption()) caption->SetText(m_Options[static_cast<std::size_t>(index)]);
}

void Dropdown::SetCaption(Text* caption) { SetCaptionObject(caption != nullptr ? &caption->GetObject() : nullptr); }

Text* Dropdown::Caption() const {
    const Object* caption = m_Caption.Get();
    return caption != nullptr ? caption->GetComponent<Text>() : nullptr;
}

void Dropdown::OnPointerClick(const PointerEventData& /*event*/) {
    if (!IsInteractable()) return;
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    // A second list would overwrite the references Hide needs to remove the first.
    if (IsExpanded() || m_Options.empty()) return;
    Canvas* canvas = Canvas::RootOf(GetObject());
    const RectTransform* own = GetObject().GetComponent<RectTransform>();
    if (canvas == nullptr || own == nullptr) {
        Log::Error("Dropdown " + GetObject().Name() + ": not on a canvas, no list");
        return;
    }
    Object& root = canvas->GetObject();
    // The blocker covers the canvas: a tap beside the list closes it.
    Image& blocker = UiFactory::CreateImage("Blocker", root, nullptr, {0.0f, 0.0f});
    blocker.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    if (auto* rect = blocker.GetObject().GetComponent<RectTransform>()) rect->Stretch();
    blocker.GetObject().AddComponent<Button>().OnClick().Subscribe([this] { Hide(); });
    m_Blocker = Ref<Object>(&blocker.GetObject());

    Object* list = listTemplate.empty() ? nullptr : Resources::Instantiate(listTemplate, &root);
    if (list == nullptr) {
        list = &UiFactory::CreateElement(kListName, root).GetObject();
        list->AddComponent<Image>().SetSprite(listSprite);
    }
    list->SetName(kListName);
    list->AddComponent<DropdownList>().owner = Ref<Dropdown>(this);
    m_List = Ref<Object>(list);

    // Under the dropdown, as wide as it, one row per option.
    const UiRect field = own->Rect();
    const float rows = static_cast<float>(m_Options.size());
    RectTransform& listRect = RectTransform::Ensure(*list);
    // The field's place and size in the canvas's own units.
    const Vec3 offset = GetObject().Position() - root.Position();
    const Vec3 rootScale = root.LossyScale();
    // Converts the dropdown's units to the root's: with lossy x scales of 1 and 0.5 the ratio is
    // 2, so a field 200 wide gives a list 400 wide. A zero root scale cannot be divided by and
    // falls back to 1.
    const float scale = rootScale.x != 0.0f ? GetObject().LossyScale().x / rootScale.x : 1.0f;
    const Vec2 centre{rootScale.x != 0.0f ? offset.x / rootScale.x : 0.0f,
                      rootScale.y != 0.0f ? offset.y / rootScale.y : 0.0f};
    listRect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // With the pivot on the top edge, more rows lengthen the list downwards.
    listRect.SetPivot({0.5f, 1.0f});
    listRect.SetSizeDelta({field.width * scale, rows * itemHeight + 20.0f});
    listRect.SetAnchoredPosition({centre.x, centre.y - field.height * scale / 2.0f});
    for (std::size_t i = 0; i < m_Options.size(); ++i) {
        // Row centres count from the list's middle, inside 10 units of padding: three rows of 60
        // make a height of 200 and centres at 60, 0 and -60.
        const float y = listRect.SizeDelta().y / 2.0f - 10.0f - itemHeight * (static_cast<float>(i) + 0.5f);
        Button& item = UiFactory::CreateButton("Item " + std::to_string(i), *list, itemSprite,
                                               {field.width * scale - 20.0f, itemHeight - 8.0f}, {0.0f, y});
        Text& label = UiFactory::CreateText("Item Label", item.GetObject(), m_Options[i], itemFontSize,
                                            {field.width * scale - 60.0f, itemHeight - 16.0f});
        label.SetColor(itemTextColor);
        label.SetAlignment(TextAnchor::MiddleLeft);
        label.SetRaycastTarget(false);
        label.SetBestFit(true);
        label.SetBestFitRange(18, itemFontSize);
        const int index = static_cast<int>(i);
        item.OnClick().Subscribe([this, index] { Choose(index); });
    }
}

// Closes first, so listeners to the value change run with m_List already reset and may open the
// list again.
void Dropdown::Choose(const int index) {
    Hide();
    SetValue(index);
}

void Dropdown::Hide() {
    if (Object* list = m_List.Get()) Object::Destroy(list);
    if (Object* blocker = m_Blocker.Get()) Object::Destroy(blocker);
    m_List.Reset();
    m_Blocker.Reset();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

// Click handlers on the blocker and the rows hold a plain this pointer, so those objects must go
// when the dropdown does.
void Dropdown::OnDestroy() { Hide(); }

} // namespace lumora
