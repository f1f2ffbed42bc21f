#include "platform/core/image_fit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace engine {

namespace {

/// How one source column (or row) of a shrink spreads over the destination's: `toFirst` of it goes to
/// `first`, the rest to the one after, where it straddles their border.
struct Spread {
    int first = 0;
    float toFirst = 1;
};

std::vector<Spread> Spreads(int from, int to) {
    std::vector<Spread> spreads(static_cast<size_t>(from));
    const double step = double(from) / double(to);  // source pixels per destination pixel, at least 1
    int first = 0;
    double border = step;  // where the destination pixel after `first` begins
    for (int i = 0; i < from; ++i) {
        while (i >= border && first + 1 < to) border = double(++first + 1) * step;
        spreads[size_t(i)] = {first, first + 1 < to ? float(std::min(1.0, border - i)) : 1.0f};
    }
    return spreads;
}

/// A sum of colour premultiplied by alpha (both 0..255), and of alpha.
struct Sum {
    float r = 0, g = 0, b = 0, a = 0;
    void Add(const Sum& s, float weight) {
        r += s.r * weight;
        g += s.g * weight;
        b += s.b * weight;
        a += s.a * weight;
    }
};

uint8_t Channel(float value) {
    return uint8_t(std::lround(std::clamp(value, 0.0f, 255.0f)));
}

uint32_t Average(const Sum& sum, float area) {
    if (sum.a <= 0) return 0;
    const float straight = 1 / sum.a;  // undoes the premultiplication
    return Image::Pack(Channel(sum.r * straight), Channel(sum.g * straight), Channel(sum.b * straight),
                       Channel(sum.a / area));
}

}  // namespace

PixelSize FittedSize(int width, int height, FitBox box) {
    constexpr double kFree = std::numeric_limits<double>::infinity();
    const double scale = std::min(box.width > 0 ? double(box.width) / width : kFree,
                                  box.height > 0 ? double(box.height) / height : kFree);
    if (width <= 0 || height <= 0 || scale >= 1) return {width, height};
    auto side = [scale](int length, int limit) {
        const int scaled = std::max(1, int(std::lround(length * scale)));
        return limit > 0 ? std::min(scaled, limit) : scaled;
    };
    return {side(width, box.width), side(height, box.height)};
}

Image ShrinkToFit(Image image, FitBox box) {
    const PixelSize size = FittedSize(image.width, image.height, box);
    if (size == PixelSize{image.width, image.height}) return image;
    const std::vector<Spread> columns = Spreads(image.width, size.width);
    const std::vector<Spread> rows = Spreads(image.height, size.height);
    const float area = float(image.width) / float(size.width) * float(image.height) / float(size.height);

    Image out(size.width, size.height);
    std::vector<Sum> row(size_t(size.width)), current(row.size()), next(row.size());
    for (int y = 0; y < image.height; ++y) {
        std::fill(row.begin(), row.end(), Sum{});
        for (int x = 0; x < image.width; ++x) {
            const uint32_t p = image.At(x, y);
            const float a = Image::A(p);
            const Sum pixel{Image::R(p) * a, Image::G(p) * a, Image::B(p) * a, a};
            const Spread& column = columns[size_t(x)];
            row[size_t(column.first)].Add(pixel, column.toFirst);
            if (column.toFirst < 1) row[size_t(column.first) + 1].Add(pixel, 1 - column.toFirst);
        }
        const Spread& spread = rows[size_t(y)];
        for (size_t x = 0; x < row.size(); ++x) {
            current[x].Add(row[x], spread.toFirst);
            if (spread.toFirst < 1) next[x].Add(row[x], 1 - spread.toFirst);
        }
        if (y + 1 < image.height && rows[size_t(y) + 1].first == spread.first) continue;
        // The destination row is complete: no later source row reaches it.
        for (size_t x = 0; x < row.size(); ++x) out.At(int(x), spread.first) = Average(current[x], area);
        current.swap(next);
        std::fill(next.begin(), next.end(), Sum{});
    }
    return out;
}

}  // namespace engine
