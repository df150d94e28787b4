/*
 * Makes textures from given pixels, a decoded file or an empty image to be filled later by Update,
 * which replaces the pixels inside the same object, so its holders and its id stay valid.
 */
#include "engine/render/Texture.h"

#include "engine/render/ImageCodec.h"

namespace lumora {
namespace {
std::uint64_t s_NextTextureId = 0;
}

// The counter is raised before it is read, so the first texture gets id 1.
Texture::Texture(PixelImage pixels, std::string name, const TextureFilter filter)
    : m_Id(++s_NextTextureId), m_Name(std::move(name)), m_Filter(filter), m_Pixels(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    auto pixels = ImageCodec::Decode(path);
    if (!pixels) return nullptr;
    return std::make_shared<Texture>(std::move(*pixels), path);
}

std::shared_ptr<Texture> Texture::FromPixels(PixelImage pixels, std::string name) {
    return std::make_shared<Texture>(std::move(pixels), std::move(name));
}

std::shared_ptr<Texture> Texture::Pending(std::string name) {
    auto texture = std::make_shared<Texture>(PixelImage(), std::move(name));
    texture->m_Pending = true;
    return texture;
}

void Texture::Update(PixelImage pixels) {
    m_Pixels = std::move(pixels);
    m_Pending = false;
    ++m_Version;
}

} // namespace lumora
