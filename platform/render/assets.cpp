/*
 * Uploads images as textures through the graphics device and hands out sprites that point at them.
 * Named sprites and their textures are owned by this object, while a sprite from CreateSprite owns
 * its own texture; either way the device must still exist when the textures are destroyed.
 */
#include "platform/render/assets.h"

#include "platform/core/log.h"
#include "platform/render/graphics_device.h"

namespace engine {

Assets::~Assets() {
    for (auto& t : m_textures) m_device.DestroyTexture(*t);
}

const Sprite& Assets::AddSprite(const std::string& name, const Image& image, Vector2 pivot,
                                float pixelsPerUnit) {
    m_textures.push_back(m_device.CreateTexture(image));
    auto sprite = std::make_unique<Sprite>(Sprite{
        m_textures.back().get(), {0, 0, float(image.width), float(image.height)}, pivot, pixelsPerUnit});
    Sprite& ref = *sprite;
    // Reusing a name destroys the former sprite, so no reference to it may still be in use.
    m_sprites[name] = std::move(sprite);
    return ref;
}

std::shared_ptr<const Sprite> Assets::CreateSprite(const Image& image, Vector2 pivot, float pixelsPerUnit) {
    // The sprite owns its texture; both go when the last widget lets go of the sprite.
    struct OwningSprite {
        OwningSprite(GraphicsDevice& d, std::unique_ptr<Texture> t) : device(d), texture(std::move(t)) {}
        // This body runs before the members are destroyed, so the texture still exists when the
        // device releases it.
        ~OwningSprite() { device.DestroyTexture(*texture); }
        GraphicsDevice& device;
        std::unique_ptr<Texture> texture;
        Sprite sprite;
    };
    auto owner = std::make_shared<OwningSprite>(m_device, m_device.CreateTexture(image));
    owner->sprite = {
        owner->texture.get(), {0, 0, float(image.width), float(image.height)}, pivot, pixelsPerUnit};
    // Points at the sprite but shares ownership of the whole owner, which keeps the texture alive
    // too.
    return std::shared_ptr<const Sprite>(owner, &owner->sprite);
}

const Sprite* Assets::sprite(const std::string& name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : it->second.get();
}

const Sprite& Assets::Get(const std::string& name) const {
    static const Sprite kMissing{};  // draws as a flat square: visible, never a crash
    const Sprite* s = sprite(name);
    if (!s) LogError("missing sprite " + name);
    return s ? *s : kMissing;
}

}  // namespace engine
