// The scenario's hands on the forms: typing into a text field and choosing
// a dropdown option of the top popup, and the fields' state for the probe.
#include <string>
#include <vector>

#include "app/scenario/PopupScenario.h"
#include "app/scenario/ScenarioRunner.h"
#include "engine/core/Object.h"
#include "engine/input/TextInput.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/base/PaymentMask.h"

namespace lumora::app {
namespace {

// The named parts T of the view on screen, in view order.
template <typename T>
std::vector<T*> PartsOnScreen(const Object& view, const std::string& name = {}) {
    std::vector<T*> parts;
    view.GetComponentsInChildren(parts, false);
    // An empty name keeps all the active parts, which is how AddFormState asks for them; otherwise
    // the object's name must match exactly.
    std::erase_if(parts, [&](const T* part) {
        return !part->GetObject().ActiveInHierarchy() || (!name.empty() && part->GetObject().Name() != name);
    });
    return parts;
}

// Finds the part a "type" or "pick" line means: among the top popup's parts on screen with this
// name, the one at index, counted from 0 and taken as 0 when left out. With two fields of the same
// name, index 1 is the second and index 2 fails with an error. The parameter what only words that
// error.
template <typename T>
T* NamedPart(const ScenarioLine& line, const char* what, std::string& error) {
    Object* view = TopPopupView(error);
    if (view == nullptr) return nullptr;
    const std::string name = line.body["name"].get<std::string>();
    // Both actions declare index with the bounds 0 and 100. A negative number would become a huge
    // one in this cast and fail the size check below.
    const std::size_t index = static_cast<std::size_t>(line.body.value("index", 0));
    const std::vector<T*> parts = PartsOnScreen<T>(*view, name);
    if (index >= parts.size()) {
        error = "the top popup has no " + std::string(what) + " " + name + " number " + std::to_string(index) + " on screen";
        return nullptr;
    }
    return parts[index];
}

} // namespace

// Adds "fields" and "dropdowns" to value only when the view shows some, so whoever reads the probe
// must take a missing key to mean none.
void AddFormState(const Object& view, nlohmann::json& value) {
    nlohmann::json fields = nlohmann::json::array();
    for (const InputField* field : PartsOnScreen<InputField>(view)) {
        const Object* placeholder = field->Placeholder();
        // The text goes through MaskPayment before it is reported, so it need not equal what was
        // typed. Any other output of a field's text should go the same way.
        fields.push_back({{"name", field->GetObject().Name()},
                          {"text", MaskPayment(field->GetText())},
                          {"placeholder", placeholder != nullptr && placeholder->ActiveInHierarchy()}});
    }
    nlohmann::json dropdowns = nlohmann::json::array();
    for (const Dropdown* dropdown : PartsOnScreen<Dropdown>(view)) {
        // A dropdown without a caption object is reported with an empty caption rather than left
        // out.
        const Text* caption = dropdown->Caption();
        dropdowns.push_back({{"name", dropdown->GetObject().Name()},
                             {"caption", caption != nullptr ? caption->GetText() : std::string()},
                             {"options", dropdown->Options()}});
    }
    if (!fields.empty()) value["fields"] = fields;
    if (!dropdowns.empty()) value["dropdowns"] = dropdowns;
}

void RegisterFormScenario(ScenarioRunner& runner) {
    runner.AddAction("type",
                     LineFields{{StringField("name", true), StringField("text", true), IntegerField("index", false, 0, 100),
                                 BooleanField("clear", false)},
                                {}},
                     [](const ScenarioLine& line, std::string& error) {
        InputField* field = NamedPart<InputField>(line, "text field", error);
        if (field == nullptr) return false;
        // Checked before the field is activated or cleared, so a refused line leaves its text as
        // it was.
        if (!field->IsInteractable()) {
            error = "the text field " + line.body["name"].get<std::string>() + " takes no typing now";
            return false;
        }
        // FeedText is not told which field to fill, so the field has to be activated first.
        // Clearing comes before feeding, or it would wipe the new text: with clear set, a field
        // holding "abc" is emptied before "xy" is fed.
        field->ActivateInputField();
        if (line.body.value("clear", false)) field->SetText("");
        TextInput::FeedText(line.body["text"].get<std::string>());
        return true;
    });
    runner.AddAction("pick",
                     LineFields{{StringField("name", true), StringField("option", true), IntegerField("index", false, 0, 100)},
                                {}},
                     [](const ScenarioLine& line, std::string& error) {
        Dropdown* dropdown = NamedPart<Dropdown>(line, "dropdown", error);
        if (dropdown == nullptr) return false;
        const std::string option = line.body["option"].get<std::string>();
        const std::vector<std::string>& options = dropdown->Options();
        // SetValue takes a position, so the option's text is looked up first. The match is exact
        // and the first one wins: for the options A, B, B, picking B sets 1, and the last B cannot
        // be reached by this action.
        for (std::size_t i = 0; i < options.size(); ++i) {
            if (options[i] == option) {
                dropdown->SetValue(static_cast<int>(i));
                return true;
            }
        }
        error = "the dropdown " + line.body["name"].get<std::string>() + " has no option " + option;
        return false;
    });
}

} // namespace lumora::app
