#pragma once
// A picture in the software target's pixel format (0xAARRGGBB, straight
// alpha), rows packed. Each row's long runs of clear and of opaque texels are
// found once, when the picture is made, so that drawing it at its own size
// skips and copies them whole instead of testing every texel.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/PixelImage.h"

namespace lumora {

struct AlphaRun {
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };
    int begin = 0; // texel columns [begin, end)
    int end = 0;
    Kind kind = Kind::Mixed;
};

class ArgbImage {
public:
    ArgbImage() = default;
    // `pixels` holds width x height texels, rows packed; a size that does not match makes an empty picture.
    ArgbImage(int width, int height, std::vector<std::uint32_t> pixels);

    [[nodiscard]] int Width() const { return m_Width; }
    [[nodiscard]] int Height() const { return m_Height; }
    [[nodiscard]] bool Empty() const { return m_Pixels.empty(); }
    [[nodiscard]] const std::vector<std::uint32_t>& Pixels() const { return m_Pixels; }
    [[nodiscard]] const std::uint32_t* Row(const int y) const {
        return m_Pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_Width);
    }
    // Row `y` from left to right as runs; together they cover the row.
    [[nodiscard]] std::span<const AlphaRun> Runs(int y) const;

private:
    void IndexRuns();

    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint32_t> m_Pixels;
    std::vector<AlphaRun> m_Runs;
    std::vector<std::uint32_t> m_RowRuns; // index of each row's first run, then the total
};

[[nodiscard]] ArgbImage ToArgb(const PixelImage& image);

} // namespace lumora
