#pragma once
// A picture that can be drawn. The pixels stay on the CPU side; each renderer
// uploads a texture the first time it draws it (and again after Update), and
// drops its copy once the Texture is gone. So textures can be made before a
// window exists, and in tests with no renderer at all.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PixelImage.h"

namespace lumora {

enum class TextureFilter { Linear, Nearest };

class Texture {
public:
    explicit Texture(PixelImage pixels, std::string name = {}, TextureFilter filter = TextureFilter::Linear);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A texture from a picture file (PNG) through the registered image codec;
    // nullptr and an error line when it cannot be read.
    [[nodiscard]] static std::shared_ptr<Texture> Load(const std::string& path);
    [[nodiscard]] static std::shared_ptr<Texture> FromPixels(PixelImage pixels, std::string name = {});
    // A texture whose pixels come later (a picture still to be painted): it has
    // none until Update gives it its picture, and renderers draw it as nothing.
    [[nodiscard]] static std::shared_ptr<Texture> Pending(std::string name = {});

    // Unique for the process; renderers key their uploads on it.
    [[nodiscard]] std::uint64_t Id() const { return m_Id; }
    // Bumped by Update, so renderers re-upload.
    [[nodiscard]] std::uint64_t Version() const { return m_Version; }
    [[nodiscard]] const std::string& Name() const { return m_Name; }
    [[nodiscard]] int Width() const { return m_Pixels.Width(); }
    [[nodiscard]] int Height() const { return m_Pixels.Height(); }
    [[nodiscard]] TextureFilter Filter() const { return m_Filter; }
    [[nodiscard]] const PixelImage& Pixels() const { return m_Pixels; }
    // True from Pending until the first Update.
    [[nodiscard]] bool IsPending() const { return m_Pending; }
    void Update(PixelImage pixels);

private:
    std::uint64_t m_Id;
    std::uint64_t m_Version = 1;
    std::string m_Name;
    TextureFilter m_Filter;
    PixelImage m_Pixels;
    bool m_Pending = false;
};

using TexturePtr = std::shared_ptr<Texture>;

} // namespace lumora
