/*
 * Forwards picture reading and writing to two process-wide callbacks that a backend registers.
 * Decode and EncodePng turn a missing callback, a failed call or an empty picture into one logged
 * error and an empty or false result, so callers need only test the result.
 */
#include "engine/render/ImageCodec.h"

#include "engine/core/Log.h"

namespace lumora {
namespace {
// A static inside the function is built on first use, so registration works even while other
// globals are still being initialised.
ImageCodec::Decoder& DecoderSlot() {
    static ImageCodec::Decoder decoder;
    return decoder;
}
ImageCodec::Encoder& EncoderSlot() {
    static ImageCodec::Encoder encoder;
    return encoder;
}
} // namespace

void ImageCodec::SetDecoder(Decoder decoder) { DecoderSlot() = std::move(decoder); }
void ImageCodec::SetEncoder(Encoder encoder) { EncoderSlot() = std::move(encoder); }
bool ImageCodec::HasDecoder() { return static_cast<bool>(DecoderSlot()); }

std::optional<PixelImage> ImageCodec::Decode(const std::string& path) {
    if (!DecoderSlot()) {
        Log::Error("ImageCodec: no picture decoder installed, cannot read " + path);
        return std::nullopt;
    }
    auto image = DecoderSlot()(path);
    if (!image || image->Empty()) {
        Log::Error("ImageCodec: cannot read picture " + path);
        return std::nullopt;
    }
    return image;
}

bool ImageCodec::EncodePng(const std::string& path, const PixelImage& image) {
    if (!EncoderSlot()) {
        Log::Error("ImageCodec: no picture encoder installed, cannot write " + path);
        return false;
    }
    if (image.Empty() || !EncoderSlot()(path, image)) {
        Log::Error("ImageCodec: cannot write picture " + path);
        return false;
    }
    return true;
}

} // namespace lumora
