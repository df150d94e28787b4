#pragma once
// A choice among texts: the caption shows the chosen option's label; a tap
// opens the list of options over the whole canvas (an object named
// "Dropdown List", made from the dropdown's list template when it names
// one), with a blocker behind it; tapping an option chooses it and closes
// the list, tapping beside the list only closes it.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Selectable.h"

namespace lumora {

class Text;

class Dropdown : public Selectable, public IPointerClickHandler {
public:
    static constexpr const char* kListName = "Dropdown List";

    // Looks of the list.
    std::string listTemplate; // resource path of the list's root; empty: a plain panel
    SpritePtr listSprite;
    SpritePtr itemSprite;
    float itemHeight = 110.0f;
    int itemFontSize = 44;
    Color itemTextColor{0.42f, 0.23f, 0.09f, 1.0f};

    [[nodiscard]] const std::vector<std::string>& Options() const { return m_Options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& labels);
    // -1 while nothing is chosen.
    [[nodiscard]] int Value() const { return m_Value; }
    // Chooses an option (its label in the caption); raises OnValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void SetCaption(Text* caption);
    // The caption's object; its Text is looked up when used.
    void SetCaptionObject(Object* caption) { m_Caption = Ref<Object>(caption); }
    [[nodiscard]] Text* Caption() const;
    void SetArrow(Object* arrow) { m_Arrow = Ref<Object>(arrow); }
    [[nodiscard]] Object* Arrow() const { return m_Arrow.Get(); }
    [[nodiscard]] Event<int>& OnValueChanged() { return m_OnValueChanged; }

    void Show();
    void Hide();
    [[nodiscard]] bool IsExpanded() const { return static_cast<bool>(m_List); }
    // The open list's root (for its own components and tests).
    [[nodiscard]] Object* List() const { return m_List.Get(); }

    void OnPointerClick(const PointerEventData& event) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Choose(int index);

    std::vector<std::string> m_Options;
    int m_Value = -1;
    Ref<Object> m_Caption;
    Ref<Object> m_Arrow;
    Ref<Object> m_List;
    Ref<Object> m_Blocker;
    Event<int> m_OnValueChanged;
};

// On a dropdown's open list: the dropdown that opened it.
class DropdownList : public Component {
public:
    Ref<Dropdown> owner;
    [[nodiscard]] bool WantsUpdate() const override { return false; }
};

} // namespace lumora
