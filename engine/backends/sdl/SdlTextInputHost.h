#pragma once
// The window's typing through SDL: text input (and so the input method and,
// on a phone, the on-screen keyboard) on only while a field has the focus,
// the candidate window placed at the field, the system clipboard.
#include "engine/input/TextInput.h"

namespace lumora {

class SdlTextInputHost final : public TextInputHost {
public:
    // frameHeight turns the field's bottom-left rectangle into SDL's top-left one.
    explicit SdlTextInputHost(int frameHeight);
    void Start(const TextFieldRect& fieldRect) override;
    void Stop() override;
    [[nodiscard]] std::string ClipboardText() override;

private:
    int m_FrameHeight;
};

} // namespace lumora
