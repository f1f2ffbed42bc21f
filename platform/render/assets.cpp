/*
 * Owns sprites and their textures, and has pictures drawn on worker threads when they are first
 * needed. AddPicture only records a size and a drawing function, so the sprite is usable at once
 * while its texture waits. A request hands the drawing to the workers; Update or FinishRequested
 * later uploads the result through UploadFinished. The requested flag keeps a picture from being
 * queued twice, and m_pending counts those submitted but not yet uploaded.
 */
#include "platform/render/assets.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/log.h"
#include "platform/render/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/private/picture_workers.h"

namespace engine {

namespace {
// Drawn pictures waiting for the main thread hold at most this much beside the textures.
constexpr size_t kMaxPicturesInFlightBytes = size_t(8) << 20;

int WorkerThreads() {
    // Leave a core to the main thread; a handful of threads draws the whole catalogue in a blink.
    const int cores = int(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which still gives one thread; 8 cores give 4.
    return std::clamp(cores - 1, 1, 4);
}
}  // namespace

Assets::Assets(Display& display) : m_display(display) {}

Assets::~Assets() {
    m_workers.reset();  // no picture lands after this
    for (auto& t : m_textures) m_display.DestroyTexture(*t);
    for (auto& p : m_pictures) m_display.DestroyTexture(p->texture);
}

const Sprite& Assets::AddSprite(const std::string& name, const Image& image, Vector2 pivot,
                                float pixelsPerUnit) {
    m_textures.push_back(m_display.CreateTexture(image));
    m_imageSprites.push_back(std::make_unique<Sprite>(Sprite{
        m_textures.back().get(), {0, 0, float(image.width), float(image.height)}, pivot, pixelsPerUnit}));
    // A repeated name points to the newer sprite, while the older one stays alive for those who
    // hold a reference.
    m_sprites[name] = m_imageSprites.back().get();
    return *m_imageSprites.back();
}

const Sprite& Assets::AddPicture(const std::string& name, int width, int height, Draw draw, Vector2 pivot,
                                 float pixelsPerUnit) {
    auto picture = std::make_unique<Picture>();
    picture->texture.width = width;
    picture->texture.height = height;
    picture->sprite = {&picture->texture, {0, 0, float(width), float(height)}, pivot, pixelsPerUnit};
    picture->draw = std::move(draw);
    // The key is the texture's address, which holds because each Picture has its own heap
    // allocation; the value is the index it is about to get in m_pictures.
    m_pictureOfTexture[&picture->texture] = int(m_pictures.size());
    m_sprites[name] = &picture->sprite;
    m_pictures.push_back(std::move(picture));
    return m_pictures.back()->sprite;
}

std::shared_ptr<const Sprite> Assets::CreateSprite(const Image& image, Vector2 pivot, float pixelsPerUnit) {
    // The sprite owns its texture; both go when the last widget lets go of the sprite.
    struct OwningSprite {
        OwningSprite(Display& d, std::unique_ptr<Texture> t) : display(d), texture(std::move(t)) {}
        ~OwningSprite() { display.DestroyTexture(*texture); }
        Display& display;
        std::unique_ptr<Texture> texture;
        Sprite sprite;
    };
    auto owner = std::make_shared<OwningSprite>(m_display, m_display.CreateTexture(image));
    owner->sprite = {
        owner->texture.get(), {0, 0, float(image.width), float(image.height)}, pivot, pixelsPerUnit};
    // This shared_ptr points at the sprite but shares the owner's count. The owner keeps a
    // reference to the display, so the display must outlive every such sprite.
    return std::shared_ptr<const Sprite>(owner, &owner->sprite);
}

const Sprite* Assets::sprite(const std::string& name) const {
    auto it = m_sprites.find(name);
    return it == m_sprites.end() ? nullptr : it->second;
}

const Sprite& Assets::Get(const std::string& name) const {
    static const Sprite kMissing{};  // draws as a flat square: visible, never a crash
    const Sprite* s = sprite(name);
    if (!s) LogError("missing sprite " + name);
    return s ? *s : kMissing;
}

// Gives an empty function for a sprite that is not a picture, so test the result before calling
// it.
Assets::Draw Assets::DrawingOf(const Sprite& sprite) const {
    auto it = m_pictureOfTexture.find(sprite.texture);
    return it == m_pictureOfTexture.end() ? Draw{} : m_pictures[size_t(it->second)]->draw;
}

void Assets::Request(const Sprite& sprite) {
    RequestPictureOf(sprite.texture);
}

void Assets::RequestDrawnBy(const DrawList& list) {
    for (const DrawBatch& batch : list.batches())
        // Only a texture without a display handle can be a picture still to draw.
        if (batch.texture && !batch.texture->native) RequestPictureOf(batch.texture);
}

void Assets::Release(const Sprite& sprite) {
    auto it = m_pictureOfTexture.find(sprite.texture);
    if (it == m_pictureOfTexture.end()) return;
    Picture& picture = *m_pictures[size_t(it->second)];
    // Without a handle there is nothing to free, and a drawing already under way keeps its request
    // and still lands.
    if (!picture.texture.native) return;
    m_display.DestroyTexture(picture.texture);
    // Lets a later request draw the picture again.
    picture.requested = false;
}

void Assets::RequestPictureOf(const Texture* texture) {
    if (m_display.mode() == GraphicsMode::Null) return;
    auto it = m_pictureOfTexture.find(texture);
    if (it == m_pictureOfTexture.end()) return;
    Picture& picture = *m_pictures[size_t(it->second)];
    if (picture.requested) return;
    picture.requested = true;
    if (!m_workers) m_workers = std::make_unique<PictureWorkers>(WorkerThreads(), kMaxPicturesInFlightBytes);
    // Four bytes a pixel: a 512 by 256 picture counts as 524288 bytes, so sixteen of them fill the
    // limit.
    const size_t bytes = size_t(picture.texture.width) * size_t(picture.texture.height) * 4;
    // The job carries its own copies of the drawing function and the preparer, so it does not
    // reach into this object from a worker.
    m_workers->Submit(it->second, bytes,
                      [draw = picture.draw, prepare = m_display.preparer()] { return prepare(draw()); });
    ++m_pending;
}

void Assets::Update(double budgetMs) {
    // Also guards m_workers, which is null until the first request.
    if (m_pending == 0) return;
    const auto start = std::chrono::steady_clock::now();
    while (UploadFinished()) {
        // The clock is checked after an upload, so even a zero budget lands one finished picture,
        // and a call may overrun by the length of one upload.
        if (std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() >=
            budgetMs)
            break;
    }
}

// Blocks until every requested picture is uploaded, taking all that are ready after each wait.
void Assets::FinishRequested() {
    while (m_pending > 0) {
        m_workers->WaitForFinished();
        while (UploadFinished()) {
        }
    }
}

bool Assets::UploadFinished() {
    int id = 0;
    PreparedPicture picture;
    if (!m_workers->TakeFinished(id, picture)) return false;
    Picture& p = *m_pictures[size_t(id)];
    // A size mismatch is only logged; the upload goes ahead and the count still drops, so
    // FinishRequested can end.
    if (picture.width != p.texture.width || picture.height != p.texture.height)
        LogError("a picture was drawn at another size than it was declared with");
    m_display.Upload(p.texture, std::move(picture));
    --m_pending;
    return true;
}

}  // namespace engine
