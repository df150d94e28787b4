/*
 * Packs pictures into ARGB texels and indexes each row by alpha. ToArgb reorders the channels, the
 * constructor checks the size and takes the texels, and IndexRuns then fills one flat list of runs
 * plus a table of where each row starts. Runs cuts a row out of that list through the table.
 */
#include "engine/backends/sdl/ArgbImage.h"

#include <algorithm>
#include <utility>

namespace lumora {
namespace {

// Shorter clear or opaque stretches stay in a mixed run: a run costs more to
// start than testing a few texels.
constexpr int kShortestRun = 8;

AlphaRun::Kind KindOf(const std::uint32_t texel) {
    const std::uint32_t a = texel >> 24;
    return a == 0 ? AlphaRun::Kind::Clear : a == 255 ? AlphaRun::Kind::Opaque : AlphaRun::Kind::Mixed;
}

} // namespace

ArgbImage::ArgbImage(const int width, const int height, std::vector<std::uint32_t> pixels) {
    // A refused picture keeps its zero size and has no run table, so Runs must not be called on
    // it. Widening before the multiplication avoids int overflow.
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        return;
    }
    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(pixels);
    IndexRuns();
}

void ArgbImage::IndexRuns() {
    m_RowRuns.reserve(static_cast<std::size_t>(m_Height) + 1);
    for (int y = 0; y < m_Height; ++y) {
        m_RowRuns.push_back(static_cast<std::uint32_t>(m_Runs.size()));
        const std::uint32_t* row = Row(y);
        int x = 0;
        while (x < m_Width) {
            const AlphaRun::Kind kind = KindOf(row[x]);
            int end = x + 1;
            while (end < m_Width && KindOf(row[end]) == kind) ++end;
            // With 3 clear, 20 opaque and 2 half-clear texels, the row becomes Mixed [0, 3),
            // Opaque [3, 23), Mixed [23, 25).
            const AlphaRun::Kind kept = kind != AlphaRun::Kind::Mixed && end - x < kShortestRun ? AlphaRun::Kind::Mixed : kind;
            // The size test makes sure that the last run belongs to this row; without it, a mixed
            // run ending the row above would be stretched into this one.
            const bool joins = m_Runs.size() > m_RowRuns.back() && kept == AlphaRun::Kind::Mixed &&
                               m_Runs.back().kind == AlphaRun::Kind::Mixed;
            if (joins) {
                m_Runs.back().end = end;
            } else {
                m_Runs.push_back({x, end, kept});
            }
            x = end;
        }
    }
    // The closing entry lets Runs find the end of the last row in the same way as the others.
    m_RowRuns.push_back(static_cast<std::uint32_t>(m_Runs.size()));
}

// `y` must be a row of the picture; it is not checked.
std::span<const AlphaRun> ArgbImage::Runs(const int y) const {
    const auto row = static_cast<std::size_t>(y);
    return {m_Runs.data() + m_RowRuns[row], m_RowRuns[row + 1] - m_RowRuns[row]};
}

ArgbImage ToArgb(const PixelImage& image) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(std::max(0, image.Width())) *
                                      static_cast<std::size_t>(std::max(0, image.Height())));
    const Rgba8* src = image.Data();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Rgba8 p = src[i];
        // Alpha goes on top and colours are not multiplied by it: r 12, g 34, b 56, a FF in hex
        // gives 0xFF123456.
        pixels[i] = (std::uint32_t{p.a} << 24) | (std::uint32_t{p.r} << 16) | (std::uint32_t{p.g} << 8) | p.b;
    }
    return {image.Width(), image.Height(), std::move(pixels)};
}

} // namespace lumora
