/*
 * Tests the software drawing of textured quads against slower or simpler ways to get the same
 * pixels. A test picture and a patterned frame feed BlitQuad and MappedQuad; the fast path must
 * match the per-pixel path bit for bit, over a table of cases and over random quads. Further tests
 * pin down the mapping, the blending, the alpha runs of a picture and the worker threads. The last
 * ones put these together: BandedSurface queues quads and draws them in bands on Flush, and the
 * software target has to keep call order and the pixels as they were at each draw.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backends/sdl/ArgbImage.h"
#include "engine/backends/sdl/BandWorkers.h"
#include "engine/backends/sdl/BandedSurface.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/backends/sdl/SurfaceBlitter.h"

namespace lumora::test {
namespace {

constexpr int kFrameW = 96;
constexpr int kFrameH = 80;

// Every texel its own colour, so that a wrong texel shows. Columns 0-9 are
// clear, 10-29 opaque (but for a few half-clear dots), 30-39 of varying
// alpha, and row 5 is clear throughout: long runs, short ones and mixed ones.
ArgbImage TestPicture() {
    constexpr int w = 40;
    constexpr int h = 24;
    std::vector<std::uint32_t> pixels(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = 255;
            if (x < 10 || y == 5) {
                a = 0;
            } else if (x >= 30) {
                // Gives many alphas without long equal stretches: in row 0, x = 30 gives 1110 %
                // 256 = 86 and x = 31 gives 123.
                a = static_cast<std::uint32_t>((x * 37 + y * 11) % 256);
            } else if ((x + y) % 9 == 0) {
                // The dots lie nine apart in a row and shift with y. Row 0 has them at x = 18 and
                // 27, which leaves opaque stretches of 8, 8 and 2 texels.
                a = 128;
            }
            // Red tells the column and green the row; the largest values, 39 * 6 = 234 and 23 * 10
            // = 230, still fit in a byte.
            const auto r = static_cast<std::uint32_t>(x * 6);
            const auto g = static_cast<std::uint32_t>(y * 10);
            pixels[static_cast<std::size_t>(y * w + x)] = (a << 24) | (r << 16) | (g << 8) | 0x5Au;
        }
    }
    return {w, h, std::move(pixels)};
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A frame with a background that differs from pixel to pixel (and is not
// opaque everywhere), so that blending shows every rounding.
Surface Background() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888));
    for (int y = 0; y < kFrameH; ++y) {
        // Rows are pitch bytes apart, which may be more than 4 * width, so the step is made on
        // bytes before the cast to pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < kFrameW; ++x) {
            const auto a = static_cast<std::uint32_t>(x < 8 ? 200 : 255);
            row[x] = (a << 24) | (static_cast<std::uint32_t>(x * 2) << 16) | (static_cast<std::uint32_t>(y * 3) << 8) |
                     static_cast<std::uint32_t>((x * y) % 256);
        }
    }
    return s;
}

// Copies row by row without the padding, so pixel (x, y) is at y * w + x and two frames can be
// compared as plain vectors.
std::vector<std::uint32_t> PixelsOf(const SDL_Surface& s) {
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s.h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        out.insert(out.end(), row, row + s.w);
    }
    return out;
}

// One row of the table. Rows are filled by position and may leave out trailing fields, so a new
// field must go last or the existing rows change their meaning. With the default pivot (0.5, 0.5),
// position is the quad's centre.
struct QuadCase {
    std::string name;
    Vec2 position;
    Vec2 size;
    float rotation = 0.0f;
    bool flipX = false;
    bool flipY = false;
    Color tint{1, 1, 1, 1};
    RectF source{};
    SDL_Rect clip{0, 0, kFrameW, kFrameH};
    Vec2 pivot{0.5f, 0.5f};
};

QuadDraw ToQuad(const QuadCase& c) {
    QuadDraw q;
    q.position = c.position;
    q.size = c.size;
    q.rotation = c.rotation;
    q.flipX = c.flipX;
    q.flipY = c.flipY;
    q.tint = c.tint;
    q.source = c.source;
    q.pivot = c.pivot;
    return q;
}

// Upright, turned, flipped, scaled, tinted, faded, cut by the clip and by the
// frame's edges, part of the picture, positions between pixels.
std::vector<QuadCase> Cases() {
    // Names must stay different after line breaks, spaces and signs turn into _, because they
    // become test names. As an example of the placing, the case over the left and top edges is
    // centred on (5, 3) and spans x from -15 to 25 and y from -9 to 15.
    return {
        {"at its own size", {30, 20}, {40, 24}},
        {"at its own size between pixels", {30.3f, 20.7f}, {40, 24}},
        {"mirrored", {50, 40}, {40, 24}, 0, true, false},
        {"upside down", {50, 40}, {40, 24}, 0, false, true},
        {"mirrored both ways", {50, 40}, {40, 24}, 0, true, true},
        {"half a turn", {48, 40}, {40, 24}, 180},
        {"quarter turn", {48, 40}, {40, 24}, 90},
        {"three quarter turn mirrored", {48, 40}, {40, 24}, 270, true},
        {"turned 37 degrees", {48, 40}, {40, 24}, 37},
        {"turned 37 degrees mirrored", {48, 40}, {40, 24}, 37, true, false},
        {"turned -123 degrees upside down", {48, 40}, {60, 30}, -123, false, true},
        {"twice as large", {48, 40}, {80, 48}},
        {"half as large", {48, 40}, {20, 12}},
        {"stretched unevenly", {48, 40}, {70, 15}},
        {"stretched and turned", {48, 40}, {70, 15}, 200.5f},
        {"tinted", {48, 40}, {40, 24}, 0, false, false, {0.9f, 0.4f, 0.2f, 1}},
        {"faded", {48, 40}, {40, 24}, 0, false, false, {1, 1, 1, 0.45f}},
        {"tinted, faded and turned", {48, 40}, {50, 40}, 37, false, false, {0.3f, 0.8f, 1, 0.6f}},
        {"faded and mirrored at twice the size", {48, 40}, {80, 48}, 0, true, false, {1, 1, 1, 0.7f}},
        {"part of the picture", {48, 40}, {30, 30}, 0, false, false, {1, 1, 1, 1}, {12, 3, 15, 15}},
        {"a fractional part of the picture", {48, 40}, {33, 21}, 0, false, false, {1, 1, 1, 1}, {10.5f, 2.25f, 19.5f, 13.4f}},
        {"a fractional part, turned", {48, 40}, {33, 21}, 61, false, false, {1, 1, 1, 1}, {10.5f, 2.25f, 19.5f, 13.4f}},
        {"clipped to a window", {48, 40}, {80, 60}, 0, false, false, {1, 1, 1, 1}, {}, {20, 25, 30, 17}},
        {"turned and clipped", {48, 40}, {80, 60}, 37, false, false, {1, 1, 1, 1}, {}, {20, 25, 30, 17}},
        {"over the left and top edges", {5, 3}, {40, 24}},
        {"over the right and bottom edges", {90, 77}, {40, 24}, 15},
        {"larger than the frame, turned", {48, 40}, {300, 200}, 10},
        {"pivot at the top-left corner", {10, 10}, {40, 24}, 45, false, false, {1, 1, 1, 1}, {}, {0, 0, kFrameW, kFrameH}, {0, 0}},
        {"clip wider than the frame", {48, 40}, {100, 30}, 0, false, false, {1, 1, 1, 1}, {}, {-20, -20, 200, 200}},
    };
}

class BlitterTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(BlitterTest, EveryFastWayGivesThePixelsOfThePerPixelDefinition) {
    const ArgbImage picture = TestPicture();
    const QuadDraw quad = ToQuad(GetParam());
    Surface fast = Background();
    Surface reference = Background();
    // The same quad goes onto two equal frames, once by the fastest way and once pixel by pixel;
    // the results must be equal to the bit, with no tolerance.
    const bool drewFast = BlitQuad(fast.get(), GetParam().clip, picture, quad, BlitPath::Fastest);
    const bool drewReference = BlitQuad(reference.get(), GetParam().clip, picture, quad, BlitPath::PerPixel);
    EXPECT_EQ(drewFast, drewReference);
    EXPECT_EQ(PixelsOf(*fast), PixelsOf(*reference));
    // Without this, two ways that both draw nothing would pass.
    EXPECT_NE(PixelsOf(*fast), PixelsOf(*Background())) << "the case should draw something";
}

TEST_P(BlitterTest, ABandOfRowsShowsExactlyWhatTheWholeQuadGivesIt) {
    const ArgbImage picture = TestPicture();
    MappedQuad mapped;
    // The frame given to Map is a temporary and gone after this line, so Draw must rely only on
    // the frame it is handed.
    ASSERT_TRUE(mapped.Map(*Background(), GetParam().clip, picture, ToQuad(GetParam())));
    Surface whole = Background();
    mapped.Draw(*whole, 0, kFrameH);
    Surface banded = Background();
    int from = 0;
    // Each band is [from, cut), so every row is drawn once; a row drawn twice would blend its
    // half-clear texels twice. The cuts give bands of a single row (7 to 8, 31 to 32, 32 to 33)
    // beside larger ones.
    for (const int cut : {7, 8, 31, 32, 33, 50, kFrameH}) {
        mapped.Draw(*banded, from, cut);
        from = cut;
    }
    EXPECT_EQ(PixelsOf(*banded), PixelsOf(*whole));
}

INSTANTIATE_TEST_SUITE_P(Quads, BlitterTest, ::testing::ValuesIn(Cases()), [](const auto& param) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here. The cast is needed because
    // isalnum is undefined for negative char values.
    for (const char c : param.param.name) name += std::isalnum(static_cast<unsigned char>(c)) != 0 ? c : '_';
    return name;
});

// Thousands of quads of any kind and place: rows whose span edge falls
// exactly on a texel edge are rare, and a span found one pixel off shows only there.
TEST(BlitterSweep, QuadsOfEveryKindAndPlaceMatchThePerPixelDefinition) {
    const ArgbImage picture = TestPicture();
    // A fixed seed gives the same quads on each run with the same standard library, so the index
    // in a failure message can be found again.
    std::mt19937 random(20240611u);
    const auto uniform = [&](const float lo, const float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    const auto chance = [&](const int percent) { return std::uniform_int_distribution<int>(0, 99)(random) < percent; };
    for (int i = 0; i < 2000; ++i) {
        QuadDraw quad;
        quad.position = {uniform(-20, kFrameW + 20), uniform(-20, kFrameH + 20)};
        quad.size = {uniform(2, 90), uniform(2, 70)};
        if (chance(30)) quad.size = {40, 24};
        // About 40 % are upright, 12 % at quarter turns (20 % of the other 60 %), and the rest at
        // any angle.
        quad.rotation = chance(40) ? 0.0f : chance(20) ? 90.0f * static_cast<float>(i % 4) : uniform(-360, 360);
        quad.flipX = chance(30);
        quad.flipY = chance(30);
        quad.pivot = {uniform(0, 1), uniform(0, 1)};
        if (chance(30)) quad.tint = {uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0, 1)};
        if (chance(30)) quad.source = {uniform(0, 30), uniform(0, 20), uniform(1, 30), uniform(1, 20)};
        // The cast may give a width or height of 0, and a quad may miss the frame, so drawing
        // nothing is a valid result here and only equality is checked.
        const SDL_Rect clip = chance(30) ? SDL_Rect{static_cast<int>(uniform(-10, 60)), static_cast<int>(uniform(-10, 50)),
                                                    static_cast<int>(uniform(0, 80)), static_cast<int>(uniform(0, 70))}
                                         : SDL_Rect{0, 0, kFrameW, kFrameH};
        Surface fast = Background();
        Surface reference = Background();
        BlitQuad(fast.get(), clip, picture, quad, BlitPath::Fastest);
        BlitQuad(reference.get(), clip, picture, quad, BlitPath::PerPixel);
        ASSERT_EQ(PixelsOf(*fast), PixelsOf(*reference))
            << "quad " << i << " at " << quad.position.x << "," << quad.position.y << " size " << quad.size.x << "x"
            << quad.size.y << " turned " << quad.rotation;
    }
}

TEST(BlitterMapping, AQuarterTurnCounterClockwiseTakesTheTopEdgeToTheLeft) {
    // Top-left red, top-right green, bottom-left blue, bottom-right white.
    const ArgbImage corners(2, 2, {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu});
    Surface frame = Background();
    QuadDraw quad;
    // The quad spans 30 to 50 both ways and each texel fills 10 x 10 pixels, so samples at 35 and
    // 45 sit in the middle of a texel.
    quad.position = {40, 40};
    quad.size = {20, 20};
    quad.rotation = 90;
    ASSERT_TRUE(BlitQuad(frame.get(), {0, 0, kFrameW, kFrameH}, corners, quad));
    const auto at = [&](const int x, const int y) { return PixelsOf(*frame)[static_cast<std::size_t>(y * kFrameW + x)]; };
    EXPECT_EQ(at(35, 45), 0xFFFF0000u); // bottom-left: the top-left corner
    EXPECT_EQ(at(35, 35), 0xFF00FF00u);
    EXPECT_EQ(at(45, 45), 0xFF0000FFu);
    EXPECT_EQ(at(45, 35), 0xFFFFFFFFu);
}

TEST(BlitterMapping, APictureAtItsOwnSizeOnWholePixelsIsCopiedTexelForTexel) {
    const ArgbImage picture = TestPicture();
    Surface frame = Background();
    const std::vector<std::uint32_t> before = PixelsOf(*frame);
    QuadDraw quad;
    quad.position = {7, 9};
    // Pivot (0, 0) makes position the top-left corner, so texel (x, y) must land on pixel (x + 7,
    // y + 9).
    quad.pivot = {0, 0};
    quad.size = {40, 24};
    BlitQuad(frame.get(), {0, 0, kFrameW, kFrameH}, picture, quad);
    const std::vector<std::uint32_t> after = PixelsOf(*frame);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const std::uint32_t texel = picture.Row(y)[x];
            const auto i = static_cast<std::size_t>((y + 9) * kFrameW + x + 7);
            const std::uint32_t expected = texel >> 24 == 0 ? before[i] : texel >> 24 == 255 ? texel : BlendOver(before[i], texel);
            ASSERT_EQ(after[i], expected) << x << "," << y;
        }
    }
}

TEST(BlitterMapping, ASourceRectangleReachingPastThePictureShowsOnlyThePicturesOwnTexels) {
    const ArgbImage red(4, 4, std::vector<std::uint32_t>(16, 0xFFFF0000u));
    Surface frame = Background();
    const std::uint32_t untouched = PixelsOf(*frame)[static_cast<std::size_t>(15 * kFrameW + 30)];
    QuadDraw quad;
    quad.position = {0, 0};
    quad.pivot = {0, 0};
    quad.size = {40, 40};
    // 8 texels over 40 pixels make 5 pixels each, so the picture's 4 end at 20: pixel (15, 15) is
    // inside it, (30, 15) is past it.
    quad.source = {0, 0, 8, 8}; // the picture's 4 x 4 texels fill the top-left quarter
    BlitQuad(frame.get(), {0, 0, kFrameW, kFrameH}, red, quad);
    EXPECT_EQ(PixelsOf(*frame)[static_cast<std::size_t>(15 * kFrameW + 15)], 0xFFFF0000u);
    EXPECT_EQ(PixelsOf(*frame)[static_cast<std::size_t>(15 * kFrameW + 30)], untouched);
}

TEST(BlitterMapping, ATinyPictureStretchedAcrossAWideFrameReachesBothEdges) {
    // A flat colour is a 1 x 1 picture drawn across the screen: the step
    // through it must not run past its one texel before the last column.
    const ArgbImage white(1, 1, std::vector<std::uint32_t>(1, 0xFFFFFFFFu));
    for (const int width : {1000, 1080, 1200, 2160}) {
        Surface frame(SDL_CreateRGBSurfaceWithFormat(0, width, 4, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_NE(frame, nullptr);
        SDL_FillRect(frame.get(), nullptr, 0xFF000000u);
        QuadDraw quad;
        quad.position = {0, 0};
        quad.pivot = {0, 0};
        quad.size = {static_cast<float>(width), 4};
        BlitQuad(frame.get(), {0, 0, width, 4}, white, quad);
        const std::vector<std::uint32_t> pixels = PixelsOf(*frame);
        EXPECT_EQ(pixels[0], 0xFFFFFFFFu) << width;
        EXPECT_EQ(pixels[static_cast<std::size_t>(width - 1)], 0xFFFFFFFFu) << width;
    }
}

TEST(BlitterMapping, QuadsOfUnusableNumbersDrawNothing) {
    const ArgbImage picture = TestPicture();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::uint32_t> background = PixelsOf(*Background());
    // The rows hold NaN or infinity, a position too large for an int, a width so small that the
    // texels per pixel become huge, and a finite place far outside the frame. Converting an
    // out-of-range float to int is undefined in C++, so such numbers have to be caught before any
    // cast. The frame is compared as well as the result.
    for (const auto& [position, size, rotation] : std::vector<std::tuple<Vec2, Vec2, float>>{
             {{nan, 10}, {10, 10}, 0}, {{10, 10}, {inf, 10}, 0}, {{10, 10}, {10, 10}, nan}, {{1e30f, 0}, {10, 10}, 0},
             {{10, 10}, {1e-30f, 10}, 0}, {{-1e9f, -1e9f}, {10, 10}, 0}}) {
        QuadDraw quad;
        quad.position = position;
        quad.size = size;
        quad.rotation = rotation;
        Surface frame = Background();
        EXPECT_FALSE(BlitQuad(frame.get(), {0, 0, kFrameW, kFrameH}, picture, quad)) << position.x << " " << size.x;
        EXPECT_EQ(PixelsOf(*frame), background) << position.x << " " << size.x;
    }
}

TEST(BlitterBlend, EachChannelIsRoundedOnceToTheNearest) {
    const auto expected = [](const std::uint32_t s, const std::uint32_t d, const std::uint32_t a) {
        // With n the sum, (2n + 255) / 510 is n / 255 + 1/2 rounded down. For s = 1, d = 0, a =
        // 128 it is 511 / 510 = 1; for a = 127 it is 509 / 510 = 0. As 255 is odd, an exact half
        // never occurs.
        return (2 * (s * a + d * (255 - a)) + 255) / 510; // round((s a + d (255 - a)) / 255)
    };
    for (std::uint32_t a = 1; a < 255; ++a) {
        for (std::uint32_t s = 0; s < 256; ++s) {
            for (const std::uint32_t d : {0u, 1u, 77u, 128u, 200u, 254u, 255u}) {
                // The channels get different mixes of s and d, so a carry or a mix-up between
                // neighbouring channels shows in the result.
                const std::uint32_t texel = (a << 24) | (s << 16) | ((255 - s) << 8) | s;
                const std::uint32_t frame = (d << 24) | (d << 16) | ((255 - d) << 8) | (s ^ d);
                const std::uint32_t out = BlendOver(frame, texel);
                // Alpha blends as if the texel's alpha channel held 255, so a frame alpha of 255
                // stays 255.
                ASSERT_EQ(out >> 24, expected(255, d, a)) << a << " " << s << " " << d;
                ASSERT_EQ((out >> 16) & 0xFF, expected(s, d, a));
                ASSERT_EQ((out >> 8) & 0xFF, expected(255 - s, 255 - d, a));
                ASSERT_EQ(out & 0xFF, expected(s, s ^ d, a));
            }
        }
    }
}

TEST(ArgbImageRuns, LongClearAndOpaqueStretchesBecomeRunsAndShortOnesStayMixed) {
    const std::uint32_t c = 0x00000000u;
    const std::uint32_t o = 0xFF102030u;
    const std::uint32_t h = 0x80102030u;
    std::vector<std::uint32_t> row;
    row.insert(row.end(), 9, c);  // long clear
    row.insert(row.end(), 2, h);  // partial
    row.insert(row.end(), 3, o);  // short opaque: mixed
    row.insert(row.end(), 12, o); // (joined with the 3 above) long opaque
    row.insert(row.end(), 1, h);
    row.insert(row.end(), 4, c); // short clear at the end: mixed
    const ArgbImage image(static_cast<int>(row.size()), 1, row);
    const auto runs = image.Runs(0);
    // The expected ends add up the lengths: 9, 9 + 2 = 11, 11 + 3 + 12 = 26, then 26 + 1 + 4 = 31;
    // end is one past the last texel. The last half-clear texel and the short clear stretch join
    // into one Mixed run.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].kind, AlphaRun::Kind::Clear);
    EXPECT_EQ(runs[0].end, 9);
    EXPECT_EQ(runs[1].kind, AlphaRun::Kind::Mixed);
    EXPECT_EQ(runs[1].end, 11);
    EXPECT_EQ(runs[2].kind, AlphaRun::Kind::Opaque);
    EXPECT_EQ(runs[2].end, 26);
    EXPECT_EQ(runs[3].kind, AlphaRun::Kind::Mixed);
    EXPECT_EQ(runs[3].end, static_cast<int>(row.size()));
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_EQ(runs[i].begin, runs[i - 1].end);
}

TEST(ArgbImageRuns, PixelsThatDoNotMatchTheSizeMakeAnEmptyPicture) {
    EXPECT_TRUE(ArgbImage(4, 4, std::vector<std::uint32_t>(15)).Empty());
    // Zero pixels do match 0 x 4 here, yet a picture without width is empty too.
    EXPECT_TRUE(ArgbImage(0, 4, {}).Empty());
}

TEST(BandWorkersTest, EveryJobOfEveryRunIsDoneOnceBeforeRunReturns) {
    BandWorkers workers(3);
    EXPECT_EQ(workers.Threads(), 4);
    for (int run = 0; run < 200; ++run) {
        // 1 to 37 jobs, so there are runs with fewer jobs than threads and runs with many more.
        const int jobs = 1 + run % 37;
        std::vector<std::atomic<int>> done(static_cast<std::size_t>(jobs));
        workers.Run(jobs, [&](const int job) { done[static_cast<std::size_t>(job)].fetch_add(1); });
        // Read right after Run with no further waiting: a job not yet done would show as 0, one
        // handed out twice as 2. A late job would also write into a vector that is gone.
        for (int j = 0; j < jobs; ++j) ASSERT_EQ(done[static_cast<std::size_t>(j)].load(), 1) << run << " " << j;
    }
}

TEST(BandWorkersTest, WithoutHelpersTheCallerDoesEveryJobInOrder) {
    BandWorkers workers(0);
    std::vector<int> order;
    // order is filled without a lock, which works only because the jobs all run on the calling
    // thread.
    workers.Run(5, [&](const int job) { order.push_back(job); });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Every case of the table at once, overlapping, after a clear.
void QueueAllCases(BandedSurface& queue, const ArgbImage& picture) {
    queue.Clear(0xFF203040u);
    // Each quad here is a temporary that ends with the call, so whatever waits for Flush has to be
    // kept in the queue itself.
    for (const QuadCase& c : Cases()) queue.Add(picture, ToQuad(c), c.clip);
}

TEST(BandedSurfaceTest, AFrameDrawnInBandsOnSeveralThreadsEqualsOneDrawnWhole) {
    const ArgbImage picture = TestPicture();
    Surface single = Background();
    // No workers and one band: the plain form of the queue, checked below against direct blits
    // before it serves as the reference for the banded runs.
    BandedSurface one(single.get(), nullptr);
    QueueAllCases(one, picture);
    one.Flush(1);

    // The same quads one by one, straight into a cleared frame.
    Surface sequential = Background();
    SDL_FillRect(sequential.get(), nullptr, 0xFF203040u);
    for (const QuadCase& c : Cases()) BlitQuad(sequential.get(), c.clip, picture, ToQuad(c));
    EXPECT_EQ(PixelsOf(*single), PixelsOf(*sequential));

    BandWorkers workers(3);
    // 3, 7 and 13 do not divide the 80 rows, so the bands cannot all be equally high; kFrameH asks
    // for as many bands as rows.
    for (const int bands : {2, 3, 7, 13, kFrameH}) {
        Surface banded = Background();
        BandedSurface many(banded.get(), &workers);
        QueueAllCases(many, picture);
        many.Flush(bands);
        EXPECT_EQ(PixelsOf(*banded), PixelsOf(*single)) << bands << " bands";
    }
}

class SoftwareTargetQueueTest : public ::testing::Test {
protected:
    SoftwareTargetQueueTest() : m_Target(SdlSoftwareTarget::Create(40, 20, 2)) {}
    static TexturePtr Solid(const Rgba8 colour) { return Texture::FromPixels(PixelImage(4, 4, colour), "solid"); }
    // The quad fills the 40 x 20 frame. It holds a bare pointer, so the texture must still be
    // alive when DrawQuad is called.
    static QuadDraw Covering(const Texture* texture) {
        QuadDraw q;
        q.texture = texture;
        q.position = {0, 0};
        q.pivot = {0, 0};
        q.size = {40, 20};
        return q;
    }
    std::unique_ptr<SdlSoftwareTarget> m_Target;
};

TEST_F(SoftwareTargetQueueTest, QuadsAndSdlDrawsLandInCallOrder) {
    const TexturePtr red = Solid({255, 0, 0, 255});
    IRenderer& r = m_Target->Renderer();
    r.BeginFrame({0, 0, 0, 1});
    r.DrawQuad(Covering(red.get()));
    // Had quads waited until the end of the frame, red would cover this green; had they all gone
    // first, the blue below would cover the right-hand quad.
    r.FillRect({0, 0, 10, 20}, {0, 1, 0, 1});
    QuadDraw right = Covering(red.get());
    right.position = {30, 0};
    right.size = {10, 20};
    r.FillRect({30, 0, 10, 20}, {0, 0, 1, 1});
    r.DrawQuad(right);
    r.EndFrame();
    const PixelImage frame = m_Target->Capture();
    EXPECT_EQ(frame.At(5, 5), (Rgba8{0, 255, 0, 255}));   // the fill after the quad
    EXPECT_EQ(frame.At(20, 5), (Rgba8{255, 0, 0, 255}));  // the quad
    EXPECT_EQ(frame.At(35, 5), (Rgba8{255, 0, 0, 255}));  // the quad after the fill
}

TEST_F(SoftwareTargetQueueTest, APictureChangedOrReleasedWithinTheFrameShowsAsItWasWhenDrawn) {
    TexturePtr changing = Solid({255, 0, 0, 255});
    TexturePtr released = Solid({0, 0, 255, 255});
    IRenderer& r = m_Target->Renderer();
    r.BeginFrame({0, 0, 0, 1});
    QuadDraw left = Covering(changing.get());
    left.size = {20, 20};
    r.DrawQuad(left);
    // The left quad has already been asked for with red pixels, so the update may change only the
    // draws after it.
    changing->Update(PixelImage(4, 4, {0, 255, 0, 255}));
    QuadDraw right = Covering(changing.get());
    right.position = {20, 0};
    right.size = {20, 10};
    r.DrawQuad(right);
    QuadDraw bottom = Covering(released.get());
    bottom.position = {20, 10};
    bottom.size = {20, 10};
    r.DrawQuad(bottom);
    // Drops the test's own reference before the frame ends, so a draw still waiting must keep the
    // pixels by itself.
    released.reset();
    r.EndFrame();
    const PixelImage frame = m_Target->Capture();
    EXPECT_EQ(frame.At(5, 5), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(frame.At(30, 5), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(frame.At(30, 15), (Rgba8{0, 0, 255, 255}));
}

TEST_F(SoftwareTargetQueueTest, ATintedGlyphSizedPictureDrawsAsTintingWhileDrawingWould) {
    // Tinted copies are kept for small pictures: the first few tints use them, later ones tint as they draw.
    PixelImage image(4, 4, {200, 100, 50, 180});
    const TexturePtr texture = Texture::FromPixels(std::move(image), "glyph");
    const ArgbImage plain = ToArgb(texture->Pixels());
    IRenderer& r = m_Target->Renderer();
    for (int i = 0; i < 6; ++i) {
        // Red runs from 0.2 to 0.7, so each of the six frames brings a new tint.
        const Color tint{0.2f + 0.1f * static_cast<float>(i), 0.5f, 0.9f, 0.8f};
        r.BeginFrame({0.1f, 0.2f, 0.3f, 1});
        QuadDraw quad = Covering(texture.get());
        quad.tint = tint;
        r.DrawQuad(quad);
        r.EndFrame();

        Surface expected(SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888));
        // The clear colour above as bytes: 0.1 * 255 = 25.5 gives 0x1A, 0.2 * 255 = 51 gives 0x33,
        // 0.3 * 255 = 76.5 gives 0x4D.
        SDL_FillRect(expected.get(), nullptr, 0xFF1A334Du);
        BlitQuad(expected.get(), {0, 0, 40, 20}, plain, quad);
        const PixelImage frame = m_Target->Capture();
        const std::uint32_t want = PixelsOf(*expected)[5 * 40 + 5];
        const Rgba8 got = frame.At(5, 5);
        EXPECT_EQ((std::uint32_t{got.a} << 24) | (std::uint32_t{got.r} << 16) | (std::uint32_t{got.g} << 8) | got.b, want) << i;
    }
}

} // namespace
} // namespace lumora::test
