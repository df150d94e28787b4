#pragma once
// Lossless PNG files of a drawn frame, written for speed. A frame is opaque, so
// it is kept as 8-bit RGB (a quarter less to compress than RGBA), compressed at
// zlib's fastest level after the Sub filter, which keeps the files close to
// SDL_image's size at several times its speed.
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Surface;

namespace lumora {

struct RgbFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // rows top to bottom, 3 bytes a pixel, no padding
};

namespace RgbPng {

// The surface's pixels as RGB (any SDL pixel format); an empty frame when it cannot be read.
[[nodiscard]] RgbFrame Copy(SDL_Surface* surface);
// Writes the frame; false with `error` set when the file cannot be written.
bool Write(const std::string& path, const RgbFrame& frame, std::string& error);

} // namespace RgbPng
} // namespace lumora
