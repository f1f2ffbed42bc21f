#include "platform/render/private/texel_rows.h"

#include <algorithm>

namespace engine {

namespace {

// A smaller picture saves little, and is kept whole.
constexpr size_t kSmallestKeptAsRuns = 128 * 1024;  // texels
// A run's bookkeeping takes three texels' worth: runs closer than that are kept as one.
constexpr int kRunCost = 3;

/// Calls add(x, length) for each run of the row's texels that differ from `colour`, left to right.
template <class Add>
void ForEachRun(const uint32_t* row, int width, uint32_t colour, Add add) {
    for (int x = 0;;) {
        while (x < width && row[x] == colour) ++x;
        if (x == width) return;
        const int start = x;
        int end = x;  // past the last texel that differs
        for (; x < width && x - end < kRunCost; ++x)
            if (row[x] != colour) end = x + 1;
        add(start, end - start);
        x = end;
    }
}

/// What a row kept as runs takes.
struct RunsSize {
    size_t runs = 0, texels = 0;
    size_t cost() const { return runs * kRunCost + texels; }  // in texels' worth
};

RunsSize SizeOfRuns(const uint32_t* row, int width, uint32_t colour) {
    RunsSize size;
    ForEachRun(row, width, colour, [&size](int, int length) {
        ++size.runs;
        size.texels += size_t(length);
    });
    return size;
}

/// The colour of more than half the row, when there is one (Boyer and Moore's vote); else one of its colours.
uint32_t RowColour(const uint32_t* row, int width) {
    uint32_t colour = row[0];
    int lead = 0;
    for (int x = 0; x < width; ++x) {
        if (lead == 0) colour = row[x];
        lead += row[x] == colour ? 1 : -1;
    }
    return colour;
}

}  // namespace

TexelRows::TexelRows(std::vector<uint32_t> texels, int width, int height, TexelStorage storage)
    : m_width(width) {
    const size_t count = size_t(width) * size_t(height);
    if (storage == TexelStorage::Smallest && count >= kSmallestKeptAsRuns) {
        // A row made from runs costs a little more than one copied: kept as runs only where that saves
        // most of the memory. Counted first, given up once they would not.
        const size_t budget = count / 4;
        std::vector<uint32_t> colours(size_t(height), 0);
        const size_t rowsCost = size_t(height) * 2 + 1 + size_t(width);
        RunsSize all;
        for (int y = 0; y < height && rowsCost + all.cost() <= budget; ++y) {
            const uint32_t* row = texels.data() + size_t(y) * size_t(width);
            colours[size_t(y)] = RowColour(row, width);
            const RunsSize size = SizeOfRuns(row, width, colours[size_t(y)]);
            all.runs += size.runs;
            all.texels += size.texels;
        }
        if (rowsCost + all.cost() <= budget) {
            m_rowColour = std::move(colours);
            m_rowRuns.reserve(size_t(height) + 1);
            m_runs.reserve(all.runs);
            m_runTexels.reserve(all.texels);
            for (int y = 0; y < height; ++y) {
                const uint32_t* row = texels.data() + size_t(y) * size_t(width);
                m_rowRuns.push_back(uint32_t(m_runs.size()));
                ForEachRun(row, width, m_rowColour[size_t(y)], [&](int x, int length) {
                    m_runs.push_back({uint32_t(x), uint32_t(length), uint32_t(m_runTexels.size())});
                    m_runTexels.insert(m_runTexels.end(), row + x, row + x + length);
                });
            }
            m_rowRuns.push_back(uint32_t(m_runs.size()));
            m_row.resize(size_t(width));
            return;
        }
    }
    m_whole = std::move(texels);
}

size_t TexelRows::bytes() const {
    return (m_whole.size() + m_rowColour.size() + m_rowRuns.size() + m_runTexels.size() + m_row.size()) *
               sizeof(uint32_t) +
           m_runs.size() * sizeof(Run);
}

void TexelRows::MakeRow(int y, int x0, int count, uint32_t* out) const {
    const uint32_t colour = m_rowColour[size_t(y)];
    const uint32_t from = uint32_t(x0), to = uint32_t(x0 + count);
    const Run* end = m_runs.data() + m_rowRuns[size_t(y) + 1];
    const Run* run = std::partition_point(m_runs.data() + m_rowRuns[size_t(y)], end,
                                          [from](const Run& r) { return r.x + r.length <= from; });
    // Each texel is written once: the row's colour up to a run, then the run.
    uint32_t at = from;
    for (; run != end && run->x < to; ++run) {
        const uint32_t first = std::max(run->x, from), last = std::min(run->x + run->length, to);
        out = std::fill_n(out, first - at, colour);
        out = std::copy(m_runTexels.data() + run->first + (first - run->x),
                        m_runTexels.data() + run->first + (last - run->x), out);
        at = last;
    }
    std::fill_n(out, to - at, colour);
}

uint32_t TexelRows::RunsAt(int x, int y) const {
    const uint32_t at = uint32_t(x);
    const Run* end = m_runs.data() + m_rowRuns[size_t(y) + 1];
    const Run* run = std::partition_point(m_runs.data() + m_rowRuns[size_t(y)], end,
                                          [at](const Run& r) { return r.x + r.length <= at; });
    return run != end && run->x <= at ? m_runTexels[run->first + (at - run->x)] : m_rowColour[size_t(y)];
}

}  // namespace engine
