#pragma once
#include <cassert>
#include <cstdint>
#include <random>
#include <type_traits>

namespace engine {

namespace detail {

template <class Word>
struct WideProduct {
    Word high, low;
};

inline WideProduct<uint32_t> Multiply(uint32_t a, uint32_t b) {
    const uint64_t product = uint64_t(a) * b;
    return {uint32_t(product >> 32), uint32_t(product)};
}

// From 32-bit halves, so that no 128-bit type is needed.
inline WideProduct<uint64_t> Multiply(uint64_t a, uint64_t b) {
    const uint64_t aLow = uint32_t(a), aHigh = a >> 32, bLow = uint32_t(b), bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow, lowHigh = aLow * bHigh, highLow = aHigh * bLow;
    const uint64_t middle = (lowLow >> 32) + uint32_t(lowHigh) + uint32_t(highLow);
    return {aHigh * bHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | uint32_t(lowLow)};
}

}  // namespace detail

/// A draw in [0, count) from a generator of 32 or 64 random bits, count from 1 to the generator's max().
/// The standard generators give the same bits in every library, but uniform_int_distribution maps them
/// onto a range as each library likes, so seeded draws would differ from one build to the next. This is
/// libstdc++'s mapping, multiply and reject (Lemire's method), draw for draw: a seed keeps the results
/// it has always had on the native build, and gets them on every other.
template <class Generator>
uint64_t UniformBelow(Generator& generator, uint64_t count) {
    static_assert(Generator::min() == 0 && (Generator::max() == UINT32_MAX || Generator::max() == UINT64_MAX),
                  "a generator of 32 or 64 full bits");
    using Word = std::conditional_t<Generator::max() == UINT32_MAX, uint32_t, uint64_t>;
    assert(count >= 1 && count <= Generator::max());
    const Word range = Word(count);
    auto product = detail::Multiply(Word(generator()), range);
    if (product.low < range) {
        // Of the 2^bits low halves, this many would make some values likelier than others.
        const Word threshold = Word(-range) % range;
        while (product.low < threshold) product = detail::Multiply(Word(generator()), range);
    }
    return product.high;
}

/// The shared uniform generator. Integer draws exclude their upper bound, float draws include both.
/// std::mt19937_64 is specified to the bit, and the mapping onto ranges is our own: a seed gives the same
/// draws with every compiler and standard library. It counts the outputs it has drawn, so that its place in
/// the sequence is two numbers (seed, drawn) that a replay can return to.
class Random {
public:
    explicit Random(uint64_t seed = std::random_device{}()) { Seed(seed); }
    void Seed(uint64_t seed) { SeekTo(seed, 0); }
    /// Where a generator seeded with `seed` is after `drawn` outputs.
    void SeekTo(uint64_t seed, uint64_t drawn) {
        m_seed = seed;
        m_engine.engine.seed(seed);
        m_engine.engine.discard(drawn);
        m_engine.drawn = drawn;
    }
    uint64_t seed() const { return m_seed; }
    /// The outputs drawn since the seed: a draw takes one, now and then more (see UniformBelow).
    uint64_t drawn() const { return m_engine.drawn; }

    /// An integer in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t max) {
        if (max <= min) return min;
        return int32_t(min + int64_t(UniformBelow(m_engine, uint64_t(int64_t(max) - min))));
    }
    /// A float in [min, max], both bounds reachable.
    float Range(float min, float max) {
        if (max <= min) return min;
        const float step = float(UniformBelow(m_engine, kSteps + 1));
        return min + (max - min) * (step / float(kSteps));
    }
    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    static constexpr uint32_t kSteps = 1u << 24;
    /// The standard generator, counting its outputs.
    struct Counted {
        using result_type = std::mt19937_64::result_type;
        static constexpr result_type min() { return std::mt19937_64::min(); }
        static constexpr result_type max() { return std::mt19937_64::max(); }
        result_type operator()() {
            ++drawn;
            return engine();
        }
        std::mt19937_64 engine;
        uint64_t drawn = 0;
    };
    uint64_t m_seed = 0;
    Counted m_engine;
};

}  // namespace engine
