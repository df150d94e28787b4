#pragma once
// Toasts and small notices the stand-in shows over the game (a toast fades
// after about two seconds), as the phone would.
#include <string>
#include <vector>

namespace lumora::desktop {

struct ScreenNotice {
    std::string text;
    double remaining = 0.0;
    // Opacity 0..1: full until the last half second, then fading.
    [[nodiscard]] float Alpha() const;
};

class ScreenNotices {
public:
    static constexpr double kToastSeconds = 2.0;

    void Show(std::string text, double seconds = kToastSeconds);
    void Tick(double dt);
    [[nodiscard]] const std::vector<ScreenNotice>& Shown() const { return m_Shown; }

private:
    std::vector<ScreenNotice> m_Shown;
};

} // namespace lumora::desktop
