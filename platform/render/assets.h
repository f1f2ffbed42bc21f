#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/image.h"
#include "platform/render/texture.h"

namespace engine {

class DrawList;
class Display;
class PictureWorkers;

/// The game's pictures, looked up by name. A picture is either uploaded at once from an image, or
/// declared with its size and the function that draws it: its sprite exists (and lays out) at once, and
/// the picture is drawn on a worker thread when asked for and made ready for the display there (the
/// rasteriser's texels made, the drawn pixels freed), then taken as its texture on the main thread. Until
/// then the sprite draws nothing. On a display that draws nothing a declared picture is never drawn.
class Assets {
public:
    using Draw = std::function<Image()>;

    explicit Assets(Display& display);
    ~Assets();

    /// Uploads the image and names a sprite covering all of it.
    const Sprite& AddSprite(const std::string& name, const Image& image, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100);
    /// Names a sprite of a picture `width` x `height` pixels that `draw` makes when first asked for.
    /// `draw` runs on a worker thread: it must touch nothing the main thread changes.
    const Sprite& AddPicture(const std::string& name, int width, int height, Draw draw,
                             Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    /// A sprite of a picture that arrived at run time (a download), covering all of it. Its texture
    /// lives as long as the returned pointer: the widgets showing it keep it.
    std::shared_ptr<const Sprite> CreateSprite(const Image& image, Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);
    /// The function that draws the sprite's declared picture, for a copy made apart from its texture
    /// (a file to keep); empty for an uploaded image. It may run on any thread.
    Draw DrawingOf(const Sprite& sprite) const;
    /// The named sprite, or null when there is none.
    const Sprite* sprite(const std::string& name) const;
    /// Same, but a missing name is a programmer error.
    const Sprite& Get(const std::string& name) const;

    /// Starts drawing the sprite's picture, after those asked for before it. Nothing happens for a
    /// picture already asked for, an uploaded image, or on a display that draws nothing.
    void Request(const Sprite& sprite);
    /// Asks for the declared pictures that the list draws but that are not drawn yet: their first use.
    void RequestDrawnBy(const DrawList& list);
    /// Lets go of a declared picture's texture, for a picture that will not be shown for long (that of a
    /// screen gone for good); it is drawn again when next asked for, and left out of the frames until
    /// then. Nothing happens for an uploaded image, which could not be drawn again, nor for a picture
    /// still being drawn.
    void Release(const Sprite& sprite);
    /// Main thread, once a frame: turns drawn pictures into textures, taking about `budgetMs` at most
    /// (at least one picture).
    void Update(double budgetMs);
    /// Waits for every picture asked for and uploads it: for a frame that must show them all.
    void FinishRequested();
    /// Pictures asked for whose textures are not made yet.
    int pendingCount() const { return m_pending; }
    bool IsReady(const Sprite& sprite) const { return sprite.texture && sprite.texture->native; }

private:
    struct Picture {
        Texture texture;
        Sprite sprite;
        Draw draw;
        bool requested = false;
    };
    void RequestPictureOf(const Texture* texture);
    /// Uploads one picture the workers have drawn, if there is one.
    bool UploadFinished();

    Display& m_display;
    std::vector<std::unique_ptr<Texture>> m_textures;  // uploaded from images
    std::vector<std::unique_ptr<Picture>> m_pictures;  // declared; a sprite points into its picture
    std::unordered_map<const Texture*, int> m_pictureOfTexture;
    std::unordered_map<std::string, const Sprite*> m_sprites;
    std::vector<std::unique_ptr<Sprite>> m_imageSprites;
    std::unique_ptr<PictureWorkers> m_workers;  // started by the first request
    int m_pending = 0;
};

}  // namespace engine
