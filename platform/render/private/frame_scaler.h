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
/// source row needed is filtered across once into a row of the destination's width, and each
/// destination row blends two of those: for up- and down-scaling alike the least work, the filtering
/// of pairs of texels being the dearer half. The sampling tables are kept for the next frame of the
/// same sizes, so scaling allocates nothing once the sizes are known.
class FrameScaler {
public:
    /// `from` scaled to `width` x `height`, written to `to` (rows `pitch` bytes apart).
    void Scale(const FramePixels& from, int width, int height, uint32_t* to, int pitch) {
        ScaleRows(from, width, height, 0, height, to, pitch);
    }
    /// Rows `first` to `first + count` of `from` scaled to `width` x `height`, written to `to` (rows
    /// `pitch` bytes apart): a scaled picture made a strip at a time.
    void ScaleRows(const FramePixels& from, int width, int height, int first, int count, uint32_t* to,
                   int pitch);
    /// `frame` (32-bit) scaled into `view` of `surface`, converted to the surface's pixel format where it
    /// differs from the frame's.
    void ScaleInto(const SDL_Surface& frame, SDL_Surface& surface, const SDL_Rect& view);

private:
    /// The tables for scaling between these sizes (unchanged when they are those of the last call).
    void Prepare(int fromWidth, int fromHeight, int width, int height);
    /// A source row filtered across to the destination's width, each channel in 16 bits (8.7 fixed point).
    void FilterAcross(const uint32_t* row, uint16_t* out) const;

    int m_fromWidth = 0, m_fromHeight = 0, m_width = 0, m_height = 0;
    // Per destination column: its first source column and the two texels' weights (in 1/32768), each
    // repeated for the four channels.
    std::vector<int32_t> m_columns;
    std::vector<uint16_t> m_columnWeights;
    // Per destination row: its first source row and the second one's weight.
    std::vector<int32_t> m_rows;
    std::vector<uint16_t> m_rowWeights;
    std::vector<uint16_t> m_filtered[2];  // two source rows filtered across
    std::vector<uint32_t> m_strip;        // scaled rows on their way to a surface of another pixel format
};

}  // namespace engine
