#include "platform/render/private/frame_scaler.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// The weights' fixed point: two texels' weights add up to kOne. The filter works in 16-bit lanes, keeping
// each product's high half (SSE2's unsigned multiply): a texel's channel enters as its value times 256
// plus 128, filtered across it is its value times 128 plus 64, blended down its value times 64 plus 32,
// so that the last shift rounds (to within a truncation of the exact blend).
constexpr uint32_t kOne = 1u << 15;
constexpr uint32_t kHalf = 128;

// The rows scaled at a time for a surface of another pixel format, converted while still in the cache.
constexpr int kStripRows = 32;

/// Where a destination pixel samples the source along one axis: its first texel and the weight of the
/// one after it.
struct Tap {
    int32_t first;
    uint32_t weight;
};

/// The destination pixel `d` of `to`'s centre mapped back onto a source of `from` texels, clamped to the
/// first and last texel centres: the source position is (d + 0.5) * from / to - 0.5, here in
/// 1 / (2 * to) units to keep it exact. The first texel is never the last one of two or more, so the
/// pair it starts lies within the row.
Tap TapAt(int d, int from, int to) {
    const int64_t position = int64_t(2 * d + 1) * from - to;
    if (position <= 0 || from == 1) return {0, 0};
    const int64_t first = position / (2 * to);
    if (first >= from - 1) return {from - 2, kOne};
    return {int32_t(first), uint32_t(((position % (2 * to)) * kOne + to) / (2 * to))};
}

const uint32_t* SourceRow(const uint32_t* pixels, int pitch, int row) {
    return reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                             ptrdiff_t(row) * pitch);
}

}  // namespace

void FrameScaler::BlendDown(const Lanes* upper, const Lanes* lower, uint32_t weight, int width, uint32_t* out,
                            [[maybe_unused]] bool pastCache) {
    const uint32_t keep = kOne - weight;
    const auto onePixel = [&](int x) {
        const uint16_t* u = upper[x >> 1].lane + 4 * (x & 1);
        const uint16_t* l = lower[x >> 1].lane + 4 * (x & 1);
        uint32_t pixel = 0;
        for (int c = 0; c < 4; ++c)
            pixel |= ((((u[c] * keep) >> 16) + ((l[c] * weight) >> 16)) >> 6) << 8 * c;
        out[x] = pixel;
    };
    int x = 0;
#if defined(__SSE2__)
    const __m128i keepUpper = _mm_set1_epi16(short(keep)), keepLower = _mm_set1_epi16(short(weight));
    const auto twoPixels = [&](int pair) {
        const __m128i u = _mm_load_si128(reinterpret_cast<const __m128i*>(upper + pair));
        const __m128i l = _mm_load_si128(reinterpret_cast<const __m128i*>(lower + pair));
        return _mm_srli_epi16(_mm_add_epi16(_mm_mulhi_epu16(u, keepUpper), _mm_mulhi_epu16(l, keepLower)), 6);
    };
    // Stores past the cache need 16-byte-aligned addresses: the row's first pixels up to one are
    // blended alone, unless that would leave the lanes' pairs of pixels straddling the stores.
    const int head = int((16 - reinterpret_cast<uintptr_t>(out) % 16) % 16 / 4);
    pastCache = pastCache && head % 2 == 0;
    if (pastCache)
        for (; x < head && x < width; ++x) onePixel(x);
    const auto fourAtATime = [&](auto store) {
        for (int pair = x / 2; x + 4 <= width; pair += 2, x += 4)
            store(reinterpret_cast<__m128i*>(out + x),
                  _mm_packus_epi16(twoPixels(pair), twoPixels(pair + 1)));
    };
    if (pastCache)
        fourAtATime([](__m128i* at, __m128i four) { _mm_stream_si128(at, four); });
    else
        fourAtATime([](__m128i* at, __m128i four) { _mm_storeu_si128(at, four); });
#endif
    for (; x < width; ++x) onePixel(x);
}

void FrameScaler::Prepare(int fromWidth, int fromHeight, int width, int height) {
    if (fromWidth == m_fromWidth && fromHeight == m_fromHeight && width == m_width && height == m_height)
        return;
    m_fromWidth = fromWidth, m_fromHeight = fromHeight, m_width = width, m_height = height;
    m_columns.resize(width);
    m_columnWeights.resize(width);
    for (int x = 0; x < width; ++x) {
        const Tap tap = TapAt(x, fromWidth, width);
        m_columns[x] = tap.first;
        for (int c = 0; c < 4; ++c) {
            m_columnWeights[x].lane[c] = uint16_t(kOne - tap.weight);
            m_columnWeights[x].lane[4 + c] = uint16_t(tap.weight);
        }
    }
    m_rows.resize(height);
    m_rowWeights.resize(height);
    for (int y = 0; y < height; ++y) {
        const Tap tap = TapAt(y, fromHeight, height);
        m_rows[y] = tap.first;
        m_rowWeights[y] = uint16_t(tap.weight);
    }
    for (std::vector<Lanes>& row : m_filtered) row.resize((size_t(width) + 1) / 2);
}

void FrameScaler::FilterAcross(const uint32_t* row, Lanes* out) const {
    // Locals: the vector stores below may alias anything, members would be read again every pixel.
    const int32_t* columns = m_columns.data();
    const Lanes* weights = m_columnWeights.data();
    const int width = m_width;
    int x = 0;
#if defined(__SSE2__)
    if (m_fromWidth > 1) {
        const __m128i half = _mm_set1_epi8(char(kHalf));
        // A column's pair of texels, each channel in a lane's high byte, times their weights.
        const auto weighed = [&](int column) {
            const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + columns[column]));
            return _mm_mulhi_epu16(_mm_unpacklo_epi8(half, pair),
                                   _mm_load_si128(reinterpret_cast<const __m128i*>(weights + column)));
        };
        const auto twoColumns = [&](int pair) {
            const __m128i a = weighed(2 * pair), b = weighed(2 * pair + 1);
            _mm_store_si128(reinterpret_cast<__m128i*>(out + pair),
                            _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b)));
        };
        int pair = 0;
        for (; 2 * pair + 4 <= width; pair += 2) {
            twoColumns(pair);
            twoColumns(pair + 1);
        }
        if (2 * pair + 2 <= width) twoColumns(pair++);
        x = 2 * pair;
    }
#endif
    const int next = m_fromWidth > 1 ? 1 : 0;
    const auto lane = [](uint32_t pixel, int c) { return (pixel >> 8 * c & 0xFF) << 8 | kHalf; };
    for (; x < width; ++x) {
        const uint32_t left = row[columns[x]], right = row[columns[x] + next];
        const uint32_t leftWeight = weights[x].lane[0], rightWeight = weights[x].lane[4];
        uint16_t* channels = out[x >> 1].lane + 4 * (x & 1);
        for (int c = 0; c < 4; ++c)
            channels[c] =
                uint16_t(((lane(left, c) * leftWeight) >> 16) + ((lane(right, c) * rightWeight) >> 16));
    }
}

void FrameScaler::ScaleStrip(const FramePixels& from, int width, int height, int first, int count,
                             uint32_t* to, int pitch, bool pastCache) {
    if (from.width <= 0 || from.height <= 0 || width <= 0 || height <= 0) return;
    Prepare(from.width, from.height, width, height);
    const int next = from.height > 1 ? 1 : 0;
    // Each source row is filtered across once: the two last filtered are held, as consecutive
    // destination rows share theirs.
    int held[2] = {-1, -1};
    const auto filtered = [&](int row, int keep) -> const Lanes* {
        for (int slot : {0, 1})
            if (held[slot] == row) return m_filtered[slot].data();
        const int slot = held[0] == keep ? 1 : 0;
        FilterAcross(SourceRow(from.pixels, from.pitch, row), m_filtered[slot].data());
        held[slot] = row;
        return m_filtered[slot].data();
    };
    for (int y = first; y < first + count; ++y) {
        const int row = m_rows[y];
        const Lanes* upper = filtered(row, row + next);
        const Lanes* lower = filtered(row + next, row);
        BlendDown(upper, lower, m_rowWeights[y], width, to, pastCache);
        to = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(to) + pitch);
    }
#if defined(__SSE2__)
    if (pastCache) _mm_sfence();  // the stores past the cache land before whatever the caller does next
#endif
}

void FrameScaler::ScaleInto(const SDL_Surface& frame, SDL_Surface& surface, const SDL_Rect& view) {
    if (SDL_MUSTLOCK(&surface)) SDL_LockSurface(&surface);
    const FramePixels from{static_cast<const uint32_t*>(frame.pixels), frame.w, frame.h, frame.pitch};
    uint8_t* corner = static_cast<uint8_t*>(surface.pixels) + ptrdiff_t(view.y) * surface.pitch +
                      ptrdiff_t(view.x) * surface.format->BytesPerPixel;
    if (frame.format->format == surface.format->format) {
        Scale(from, view.w, view.h, reinterpret_cast<uint32_t*>(corner), surface.pitch);
    } else {
        m_strip.resize(size_t(view.w) * kStripRows);
        for (int y = 0; y < view.h; y += kStripRows) {
            const int rows = std::min(kStripRows, view.h - y);
            ScaleRows(from, view.w, view.h, y, rows, m_strip.data(), view.w * 4);
            SDL_ConvertPixels(view.w, rows, frame.format->format, m_strip.data(), view.w * 4,
                              surface.format->format, corner + ptrdiff_t(y) * surface.pitch, surface.pitch);
        }
    }
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
}

}  // namespace engine
