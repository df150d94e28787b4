/*
 * Keeps a picture's pixels in one row-by-row block and guards single-pixel reads and writes with a
 * bounds check.
 */
#include "engine/render/PixelImage.h"

#include <cstddef>

namespace lumora {

// The pixel count comes from the clamped members, which are declared before m_Pixels and so are
// set first; a negative size gives an empty image.
PixelImage::PixelImage(const int width, const int height, const Rgba8 fill)
    : m_Width(width > 0 ? width : 0), m_Height(height > 0 ? height : 0),
      m_Pixels(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), fill) {}

Rgba8 PixelImage::At(const int x, const int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return {};
    // In a picture 4 wide, (1, 2) is index 2 * 4 + 1 = 9.
    return m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)];
}

void PixelImage::Set(const int x, const int y, const Rgba8 pixel) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    m_Pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width) + static_cast<std::size_t>(x)] = pixel;
}

} // namespace lumora
