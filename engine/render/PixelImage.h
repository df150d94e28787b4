#pragma once
// A CPU picture: RGBA, 8 bits per channel, straight (not premultiplied) alpha,
// rows top to bottom. Textures are made from it; PixelCanvas paints on it.
#include <cstdint>
#include <vector>

namespace lumora {

struct Rgba8 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

class PixelImage {
public:
    PixelImage() = default;
    PixelImage(int width, int height, Rgba8 fill = {});

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] bool Empty() const { return m_Width <= 0 || m_Height <= 0; }
    // Out-of-range reads answer transparent black; out-of-range writes are ignored.
    [[nodiscard]] Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 pixel);
    [[nodiscard]] const Rgba8* Data() const { return m_Pixels.data(); }
    [[nodiscard]] Rgba8* Data() { return m_Pixels.data(); }
    // Bytes per row (always Width() * 4).
    [[nodiscard]] int Pitch() const { return m_Width * 4; }

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<Rgba8> m_Pixels;
};

} // namespace lumora
