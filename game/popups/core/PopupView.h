#pragma once
// The small message box of the rewarded-advert flow: a text, an optional
// close button, and one confirm button or a confirm and cancel pair. It is
// not a managed popup: it takes no part in the open-popup list or "Pop".
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace lumora {

class Object;
class Text;

class PopupView : public Component {
public:
    static constexpr const char* kResourcePath = "Velquin/PopupView";

    // Shows the box (created once, reused while it lives) with the text and
    // buttons asked for; the confirm button closes it, then runs callback.
    // False (and one error line) when the box cannot be made.
    static bool Show(std::function<void()> callback, bool withCloseButton, const std::string& descriptionStr,
                     bool signleBtn);
    [[nodiscard]] static PopupView* Instance() { return s_instance.Get(); }

    // Confirm: closes, then runs the stored callback. Close: only closes.
    void OnOK();
    void Close();

    [[nodiscard]] const std::string& Description() const;

    void Awake() override;
    void OnDestroy() override;
    [[nodiscard]] bool WantsUpdate() const override { return false; }

private:
    void Apply(bool withCloseButton, const std::string& descriptionStr, bool signleBtn);
    void PlayOpen();

    inline static Ref<PopupView> s_instance;
    inline static std::function<void()> s_callback;

    Ref<Object> m_Panel;
    Ref<Object> m_CloseButton;
    Ref<Object> m_SingleButtons;
    Ref<Object> m_PairButtons;
    Ref<Text> m_Description;
};

} // namespace lumora
