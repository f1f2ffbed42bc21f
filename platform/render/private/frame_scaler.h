#pragma once
#include <cstdint>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

/// 32-bit pixels, rows `pitch` bytes apart.
struct FramePixels {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

/// Bilinear scaling of a frame of 32-bit pixels with four 8-bit channels, each filtered on its own
/// whatever their order. A destination pixel's centre is mapped back onto the source and blended from
/// the four texel centres around it, clamped at the edges (SDL_SoftStretchLinear's geometry). Each
/// source row needed is filtered across once into a row of the destination's width, then each
/// destination row blends two of those down: filtering across, pair of texels by pair, is the dearer
/// step, and a larger window has more rows than the frame while a smaller one about as many. The
/// sampling tables are kept for the next frame of the same sizes: scaling allocates nothing once the
/// sizes are known.
class FrameScaler {
public:
    /// `from` scaled to `width` x `height`, written to `to` (rows `pitch` bytes apart) past the cache,
    /// for a picture that someone else reads next (the window system reads a window's surface).
    void Scale(const FramePixels& from, int width, int height, uint32_t* to, int pitch) {
        ScaleStrip(from, width, height, 0, height, to, pitch, true);
    }
    /// Rows `first` to `first + count` of `from` scaled to `width` x `height`, written to `to` (rows
    /// `pitch` bytes apart) and left in the cache for what reads them next: a scaled picture made a
    /// strip at a time.
    void ScaleRows(const FramePixels& from, int width, int height, int first, int count, uint32_t* to,
                   int pitch) {
        ScaleStrip(from, width, height, first, count, to, pitch, false);
    }
    /// `frame` (32-bit) scaled into `view` of `surface`, converted to the surface's pixel format where it
    /// differs from the frame's.
    void ScaleInto(const SDL_Surface& frame, SDL_Surface& surface, const SDL_Rect& view);

private:
    /// Eight 16-bit lanes, as SSE2 multiplies them: a column's two weights, each for the four channels,
    /// or two pixels' channels filtered across.
    struct alignas(16) Lanes {
        uint16_t lane[8];
    };
    void ScaleStrip(const FramePixels& from, int width, int height, int first, int count, uint32_t* to,
                    int pitch, bool pastCache);
    /// The tables for scaling between these sizes (unchanged when they are those of the last call).
    void Prepare(int fromWidth, int fromHeight, int width, int height);
    /// A source row filtered across to the destination's width.
    void FilterAcross(const uint32_t* row, Lanes* out) const;
    /// Two rows filtered across blended down, `weight` of the lower, into `width` pixels.
    static void BlendDown(const Lanes* upper, const Lanes* lower, uint32_t weight, int width, uint32_t* out,
                          bool pastCache);

    int m_fromWidth = 0, m_fromHeight = 0, m_width = 0, m_height = 0;
    // Per destination column: its first source column and the weights of it and the next one.
    std::vector<int32_t> m_columns;
    std::vector<Lanes> m_columnWeights;
    // Per destination row: its first source row and the next one's weight.
    std::vector<int32_t> m_rows;
    std::vector<uint16_t> m_rowWeights;
    std::vector<Lanes> m_filtered[2];  // two source rows filtered across
    std::vector<uint32_t> m_strip;     // scaled rows on their way to a surface of another pixel format
};

}  // namespace engine
