#pragma once
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

/// How a picture's texels are kept: as takes the least memory, or whole whatever it takes.
enum class TexelStorage { Smallest, Whole };

/// A picture's texels, read a row at a time. A large picture that is one colour but for a few texels
/// along each row (a star field) keeps each row as that colour and the runs of texels that differ from
/// it: a fraction of the memory, for a row made again about as fast as it is copied. Anything else is
/// kept whole.
class TexelRows {
public:
    TexelRows() = default;
    /// Takes `texels`, `width` x `height` row after row.
    TexelRows(std::vector<uint32_t> texels, int width, int height, TexelStorage storage);

    bool keptAsRuns() const { return !m_rowRuns.empty(); }
    /// The bytes the texels take.
    size_t bytes() const;

    /// Texels x0 .. x0 + count - 1 of row y, all inside the picture: where p[i] is texel (x0 + i, y).
    /// A row kept as runs is made in a buffer of the picture's, valid until the next call; so one thread
    /// reads a picture at a time, as the rasteriser does.
    const uint32_t* Row(int y, int x0, int count) const {
        if (!keptAsRuns()) return WholeRow(y) + x0;
        MakeRow(y, x0, count, m_row.data());
        return m_row.data();
    }
    /// The same texels written to `out`.
    void CopyRow(int y, int x0, int count, uint32_t* out) const {
        if (keptAsRuns())
            MakeRow(y, x0, count, out);
        else
            std::copy_n(WholeRow(y) + x0, count, out);
    }
    /// Texel (x, y), inside the picture.
    uint32_t At(int x, int y) const { return keptAsRuns() ? RunsAt(x, y) : WholeRow(y)[x]; }

private:
    /// Texels x .. x + length - 1 of a row that differ from its colour, kept from `first` in m_runTexels.
    struct Run {
        uint32_t x, length, first;
    };

    const uint32_t* WholeRow(int y) const { return m_whole.data() + size_t(y) * size_t(m_width); }
    void MakeRow(int y, int x0, int count, uint32_t* out) const;
    uint32_t RunsAt(int x, int y) const;

    int m_width = 0;
    std::vector<uint32_t> m_whole;
    // Kept as runs: each row's colour, and its runs from m_rowRuns[y] to m_rowRuns[y + 1].
    std::vector<uint32_t> m_rowColour;
    std::vector<uint32_t> m_rowRuns;
    std::vector<Run> m_runs;
    std::vector<uint32_t> m_runTexels;
    mutable std::vector<uint32_t> m_row;
};

}  // namespace engine
