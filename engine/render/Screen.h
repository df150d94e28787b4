#pragma once
// The logical screen in pixels: the frame the game draws into. Set by the
// host from --screen WxH (default: the 1080 x 1920 portrait reference); a
// window shows this frame scaled and letterboxed.
#include <optional>
#include <string_view>

namespace lumora {

struct ScreenSize {
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
};

class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    [[nodiscard]] static int Width() { return s_Width; }
    [[nodiscard]] static int Height() { return s_Height; }
    // Sizes below 1 pixel are refused (false, error line).
    static bool SetSize(int width, int height);
    // "1080x1920" (also "1080X1920"); empty for anything else.
    [[nodiscard]] static std::optional<ScreenSize> Parse(std::string_view text);

private:
    static inline int s_Width = kReferenceWidth;
    static inline int s_Height = kReferenceHeight;
};

} // namespace lumora
