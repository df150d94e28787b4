/*
 * Fills one form row from a server record. SetData looks up the row's widgets through Resolve,
 * keeps the record and then takes one of two paths by m_InputType: a text row uses the first list
 * entry for its text field, a choice row the first for its dropdown and the second for its text
 * field. The type and field members come from the entry that feeds the text field, so they
 * describe what Text() returns.
 */
#include "game/popups/withdrawal/InputFieldItem.h"

#include "engine/core/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/popups/core/ViewLookup.h"

namespace lumora {
namespace {

std::string WithoutPrefix(std::string text, const std::string& prefix) {
    // Removes the prefix wherever it occurs, not just in front: "text_12text_3" becomes "123". The
    // prefix must not be empty, or the loop would never end.
    for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at)) text.erase(at, prefix.size());
    return text;
}

} // namespace

void InputFieldItem::Awake() { Resolve(); }

void InputFieldItem::Resolve() {
    // The form fills a row as soon as it is made, before the row has woken.
    if (m_Resolved) return;
    m_Resolved = true;
    Object& root = GetObject();
    m_Input = view::Find<InputField>(root, kClassName, "m_Input");
    desText = view::Find<lumora::Text>(root, kClassName, "desText");
    defaultText = view::Find<lumora::Text>(root, kClassName, "defaultText");
    // The lookup runs once, so m_InputType has to be set before it; a row switched to select later
    // would have no dropdown.
    if (m_InputType == InputType::select) dpd_Test = view::Find<Dropdown>(root, kClassName, "dpd_Test");
}

InputField* InputFieldItem::Input() const { return m_Input.Get(); }

Dropdown* InputFieldItem::DropdownPart() const { return dpd_Test.Get(); }

std::string InputFieldItem::Text() const {
    const InputField* input = m_Input.Get();
    return input != nullptr ? input->GetText() : std::string();
}

void InputFieldItem::SetTextField(const WithDrawalDropDownData& f, const bool stripPrefix) {
    if (f.remember.empty()) {
        view::SetLabel(defaultText, f.edit_hint);
    } else if (InputField* input = m_Input.Get()) {
        input->SetTextWithoutNotify(stripPrefix ? WithoutPrefix(f.remember, kRememberedPrefix) : f.remember);
    }
}

void InputFieldItem::SetData(const WithDrawalTagLineData& data) {
    Resolve();
    m_data = data;
    const WithDrawalDropDownData none;
    // An empty record stands in for a missing entry, so short lists need no further checks below.
    const WithDrawalDropDownData& first = data.list.empty() ? none : data.list[0];
    if (m_InputType == InputType::text) {
        SetTextField(first, false);
        view::SetLabel(desText, data.title);
        type = first.type;
        field = first.field;
        return;
    }
    const WithDrawalDropDownData& second = data.list.size() > 1 ? data.list[1] : none;
    if (Dropdown* dropdown = dpd_Test.Get()) {
        dropdown->ClearOptions();
        std::vector<std::string> labels;
        index = -1;
        for (const auto& [key, label] : first.select) {
            // The labels added so far give the position: with keys a, b, c and b remembered, index
            // becomes 1. A duplicate key leaves the last position, no match -1.
            if (key == first.remember) index = static_cast<int>(labels.size());
            labels.push_back(label);
        }
        dropdown->AddOptions(labels);
        if (!first.remember.empty()) {
            dropdown->SetValueWithoutNotify(index);
            // The caption names the remembered key's label even when the
            // key is not among the options.
            for (const auto& [key, label] : first.select) {
                if (key == first.remember && dropdown->Caption() != nullptr) dropdown->Caption()->SetText(label);
            }
        }
    }
    SetTextField(second, true);
    view::SetLabel(desText, data.title);
    type = second.type;
    field = second.field;
}

} // namespace lumora
