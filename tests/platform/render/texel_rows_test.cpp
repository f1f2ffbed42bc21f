#include "platform/render/private/texel_rows.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

constexpr int kWidth = 512, kHeight = 256;  // large enough to be worth keeping as runs

/// Each row one colour of its own, but for a few texels: at both ends, alone, and in groups two, three
/// and four texels of the row's colour apart (joined into one run, or not).
std::vector<uint32_t> StarField() {
    std::vector<uint32_t> texels(size_t(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        uint32_t* row = texels.data() + size_t(y) * kWidth;
        std::fill_n(row, kWidth, 0xFF000000u | uint32_t(y));
        const int stars[] = {0, 1, 100, 200, 202, 300, 303, 400, 404, 405, kWidth - 1};
        for (int x : stars) row[(x + y) % kWidth] = 0xFFFFFF00u | uint32_t(x & 0xFF);
    }
    return texels;
}

TEST(TexelRows, APictureOfFewTexelsAlongItsRowsIsKeptAsRunsAndReadsBackTheSame) {
    const std::vector<uint32_t> texels = StarField();
    const TexelRows rows(texels, kWidth, kHeight, TexelStorage::Smallest);
    ASSERT_TRUE(rows.keptAsRuns());
    EXPECT_LT(rows.bytes(), texels.size() * sizeof(uint32_t) / 10);
    // Whole rows, and pieces that start and end inside runs, on their edges, and between them.
    struct Piece {
        int x0, count;
    } pieces[] = {{0, kWidth}, {0, 1}, {kWidth - 1, 1}, {101, 2}, {199, 5}, {201, 103}, {300, 1}, {406, 100}};
    std::vector<uint32_t> copied(kWidth);
    for (int y = 0; y < kHeight; ++y) {
        const uint32_t* original = texels.data() + size_t(y) * kWidth;
        for (const Piece& piece : pieces) {
            const uint32_t* row = rows.Row(y, piece.x0, piece.count);
            rows.CopyRow(y, piece.x0, piece.count, copied.data());
            for (int i = 0; i < piece.count; ++i) {
                ASSERT_EQ(row[i], original[piece.x0 + i]) << "row " << y << " texel " << piece.x0 + i;
                ASSERT_EQ(copied[size_t(i)], original[piece.x0 + i]) << "row " << y << " texel " << piece.x0 + i;
            }
        }
        for (int x = 0; x < kWidth; ++x) ASSERT_EQ(rows.At(x, y), original[x]) << x << ", " << y;
    }
}

TEST(TexelRows, OtherPicturesAreKeptWhole) {
    std::vector<uint32_t> busy = StarField();
    for (size_t i = 0; i < busy.size(); i += 3) busy[i] = uint32_t(i);  // a texel of its own in every three
    const std::vector<uint32_t> small(size_t(64) * 64, 0xFF000000u), stars = StarField();
    struct Case {
        const char* what;
        const std::vector<uint32_t>& texels;
        int width, height;
        TexelStorage storage;
    } cases[] = {
        {"busy", busy, kWidth, kHeight, TexelStorage::Smallest},
        {"small", small, 64, 64, TexelStorage::Smallest},
        {"asked whole", stars, kWidth, kHeight, TexelStorage::Whole},
    };
    for (const Case& c : cases) {
        const TexelRows rows(c.texels, c.width, c.height, c.storage);
        EXPECT_FALSE(rows.keptAsRuns()) << c.what;
        EXPECT_EQ(rows.bytes(), c.texels.size() * sizeof(uint32_t)) << c.what;
        EXPECT_EQ(rows.At(c.width - 1, c.height - 1), c.texels.back()) << c.what;
    }
}

}  // namespace
