#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/image.h"
#include "platform/render/texture.h"

namespace engine {

class GraphicsDevice;

/// The game's pictures, uploaded once at start-up and looked up by name.
class Assets {
public:
    explicit Assets(GraphicsDevice& device) : m_device(device) {}
    ~Assets();

    /// Uploads the image and names a sprite covering all of it.
    const Sprite& AddSprite(const std::string& name, const Image& image, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100);
    /// A sprite of a picture that arrived at run time (a download), covering all of it. Its texture
    /// lives as long as the returned pointer: the widgets showing it keep it.
    std::shared_ptr<const Sprite> CreateSprite(const Image& image, Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);
    /// The named sprite, or null when there is none.
    const Sprite* sprite(const std::string& name) const;
    /// Same, but a missing name is a programmer error.
    const Sprite& Get(const std::string& name) const;

private:
    GraphicsDevice& m_device;
    std::vector<std::unique_ptr<Texture>> m_textures;
    std::unordered_map<std::string, std::unique_ptr<Sprite>> m_sprites;
};

}  // namespace engine
