#pragma once
// The star rating asked for after a withdrawal: the top star starts the
// store's review flow; any rating, or a close without one, is reported once.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/popups/core/PopUp.h"
#include "game/popups/core/PopUpClass.h"

namespace lumora {

class Object;
class Text;
class Toggle;
class StarRowClip;

class StarReviewPopup : public PopUp, public PopUpClass<StarReviewPopup> {
public:
    static constexpr const char* kClassName = "StarReviewPopup";
    static constexpr const char* kResourcePath = "PopUpWeb/StarReviewPopup";
    // Encrypted marks.
    static constexpr const char* kRatedKey = "StarReviewPopup";
    static constexpr const char* kClosedAtKey = "timeStamp";
    static constexpr int kRatedValue = 100;

    enum StarType { Unrated = 0, Top = 1, Lower = 2, ClosedWithoutRating = 3 };

    static StarReviewPopup* Show();
    static void RegisterKind();

    [[nodiscard]] std::string TypeName() const override { return std::string(kPopUpTypePrefix) + kClassName; }
    void Awake() override;
    void OnOK();
    void OnClose() override;
    void OnDestroy() override;

    [[nodiscard]] int GetStarType() const { return starType; }
    [[nodiscard]] const std::vector<Ref<Toggle>>& Stars() const { return m_ToggleGroup; }

private:
    static void Report(int value);

    Ref<Text> DesText;
    Ref<Object> m_CloseButton;
    Ref<Object> m_CliamButton;
    Ref<StarRowClip> m_Animatio;
    std::vector<Ref<Toggle>> m_ToggleGroup;
    int starType = Unrated;
};

} // namespace lumora
