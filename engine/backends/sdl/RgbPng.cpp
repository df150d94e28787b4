/*
 * Turns an SDL surface into packed RGB bytes and streams such bytes to disk as a PNG through
 * libpng. Copy and Write share no state beyond the RgbFrame passed between them: Copy fills it,
 * Write checks it, opens the file and hands both to Encode. A libpng failure jumps back into
 * Encode and returns as false plus a message in the sink; Write then closes the file and builds
 * the caller's error text.
 */
#include "engine/backends/sdl/RgbPng.h"

#include <SDL.h>
#include <png.h>
#include <zlib.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace lumora::RgbPng {
namespace {

// libpng reports errors by longjmp; this frame holds nothing with a destructor,
// so the jump skips no clean-up. The message is kept for the caller.
struct PngErrorSink {
    char message[256] = {};
};

// libpng requires that this handler never returns, so it ends by jumping to the setjmp in Encode.
// Messages over 255 characters are cut.
void OnPngError(png_structp png, const png_const_charp message) {
    auto* const sink = static_cast<PngErrorSink*>(png_get_error_ptr(png));
    std::snprintf(sink->message, sizeof sink->message, "%s", message);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

bool Encode(std::FILE* const file, const RgbFrame& frame, PngErrorSink& sink) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &sink, &OnPngError, &OnPngWarning);
    if (png == nullptr) {
        std::snprintf(sink.message, sizeof sink.message, "out of memory");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp gives 0 at first; an error in a libpng call below lands here again with a nonzero
    // value, so this one branch frees both structs for every later failure.
    if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_compression_level(png, Z_BEST_SPEED);
    png_write_info(png, info);
    const auto stride = static_cast<std::size_t>(frame.width) * 3;
    for (int y = 0; y < frame.height; ++y) {
        png_write_row(png, frame.rgb.data() + stride * static_cast<std::size_t>(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

RgbFrame Copy(SDL_Surface* const surface) {
    RgbFrame frame;
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0) return frame;
    frame.width = surface->w;
    frame.height = surface->h;
    // Widened before multiplying, so a large frame does not overflow int. Write tests the same
    // product.
    frame.rgb.resize(static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 3);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const int result = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                         surface->pitch, SDL_PIXELFORMAT_RGB24, frame.rgb.data(), frame.width * 3);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (result != 0) return RgbFrame{};
    return frame;
}

bool Write(const std::string& path, const RgbFrame& frame, std::string& error) {
    // Encode reads width * 3 bytes for each row without a bounds check, so the buffer must match
    // exactly: a 4 x 2 frame needs 24 bytes.
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.rgb.size() != static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height) * 3) {
        error = "no frame to write";
        return false;
    }
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    PngErrorSink sink;
    const bool encoded = Encode(file, frame, sink);
    // Closing flushes buffered bytes, so a full disk may show up only here; it runs after a failed
    // encode too.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        error = "cannot write " + path + ": " + (encoded ? std::strerror(errno) : sink.message);
        // No half-written picture left behind; a device or pipe named as the file stays.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
        return false;
    }
    return true;
}

} // namespace lumora::RgbPng
