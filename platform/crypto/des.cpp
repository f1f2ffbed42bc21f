#include "platform/crypto/private/des.h"

#include <cstddef>
#include <utility>

namespace engine {

// DES as FIPS 46-3 defines it. Its tables number bits from 1, the most significant of their input.
namespace {

using RoundKeys = TwoKeyTripleDes::RoundKeys;

// The tables as the standard lays them out.
// clang-format off
constexpr uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10,  2,
    60, 52, 44, 36, 28, 20, 12,  4,
    62, 54, 46, 38, 30, 22, 14,  6,
    64, 56, 48, 40, 32, 24, 16,  8,
    57, 49, 41, 33, 25, 17,  9,  1,
    59, 51, 43, 35, 27, 19, 11,  3,
    61, 53, 45, 37, 29, 21, 13,  5,
    63, 55, 47, 39, 31, 23, 15,  7};

// IP^-1.
constexpr uint8_t kFinalPermutation[64] = {
    40,  8, 48, 16, 56, 24, 64, 32,
    39,  7, 47, 15, 55, 23, 63, 31,
    38,  6, 46, 14, 54, 22, 62, 30,
    37,  5, 45, 13, 53, 21, 61, 29,
    36,  4, 44, 12, 52, 20, 60, 28,
    35,  3, 43, 11, 51, 19, 59, 27,
    34,  2, 42, 10, 50, 18, 58, 26,
    33,  1, 41,  9, 49, 17, 57, 25};

// P, applied to the S-boxes' 32 output bits.
constexpr uint8_t kPermutation[32] = {
    16,  7, 20, 21,
    29, 12, 28, 17,
     1, 15, 23, 26,
     5, 18, 31, 10,
     2,  8, 24, 14,
    32, 27,  3,  9,
    19, 13, 30,  6,
    22, 11,  4, 25};

// S1 to S8, each as its four rows of 16.
constexpr uint8_t kSBoxes[8][64] = {
    {14,  4, 13,  1,  2, 15, 11,  8,  3, 10,  6, 12,  5,  9,  0,  7,
      0, 15,  7,  4, 14,  2, 13,  1, 10,  6, 12, 11,  9,  5,  3,  8,
      4,  1, 14,  8, 13,  6,  2, 11, 15, 12,  9,  7,  3, 10,  5,  0,
     15, 12,  8,  2,  4,  9,  1,  7,  5, 11,  3, 14, 10,  0,  6, 13},
    {15,  1,  8, 14,  6, 11,  3,  4,  9,  7,  2, 13, 12,  0,  5, 10,
      3, 13,  4,  7, 15,  2,  8, 14, 12,  0,  1, 10,  6,  9, 11,  5,
      0, 14,  7, 11, 10,  4, 13,  1,  5,  8, 12,  6,  9,  3,  2, 15,
     13,  8, 10,  1,  3, 15,  4,  2, 11,  6,  7, 12,  0,  5, 14,  9},
    {10,  0,  9, 14,  6,  3, 15,  5,  1, 13, 12,  7, 11,  4,  2,  8,
     13,  7,  0,  9,  3,  4,  6, 10,  2,  8,  5, 14, 12, 11, 15,  1,
     13,  6,  4,  9,  8, 15,  3,  0, 11,  1,  2, 12,  5, 10, 14,  7,
      1, 10, 13,  0,  6,  9,  8,  7,  4, 15, 14,  3, 11,  5,  2, 12},
    { 7, 13, 14,  3,  0,  6,  9, 10,  1,  2,  8,  5, 11, 12,  4, 15,
     13,  8, 11,  5,  6, 15,  0,  3,  4,  7,  2, 12,  1, 10, 14,  9,
     10,  6,  9,  0, 12, 11,  7, 13, 15,  1,  3, 14,  5,  2,  8,  4,
      3, 15,  0,  6, 10,  1, 13,  8,  9,  4,  5, 11, 12,  7,  2, 14},
    { 2, 12,  4,  1,  7, 10, 11,  6,  8,  5,  3, 15, 13,  0, 14,  9,
     14, 11,  2, 12,  4,  7, 13,  1,  5,  0, 15, 10,  3,  9,  8,  6,
      4,  2,  1, 11, 10, 13,  7,  8, 15,  9, 12,  5,  6,  3,  0, 14,
     11,  8, 12,  7,  1, 14,  2, 13,  6, 15,  0,  9, 10,  4,  5,  3},
    {12,  1, 10, 15,  9,  2,  6,  8,  0, 13,  3,  4, 14,  7,  5, 11,
     10, 15,  4,  2,  7, 12,  9,  5,  6,  1, 13, 14,  0, 11,  3,  8,
      9, 14, 15,  5,  2,  8, 12,  3,  7,  0,  4, 10,  1, 13, 11,  6,
      4,  3,  2, 12,  9,  5, 15, 10, 11, 14,  1,  7,  6,  0,  8, 13},
    { 4, 11,  2, 14, 15,  0,  8, 13,  3, 12,  9,  7,  5, 10,  6,  1,
     13,  0, 11,  7,  4,  9,  1, 10, 14,  3,  5, 12,  2, 15,  8,  6,
      1,  4, 11, 13, 12,  3,  7, 14, 10, 15,  6,  8,  0,  5,  9,  2,
      6, 11, 13,  8,  1,  4, 10,  7,  9,  5,  0, 15, 14,  2,  3, 12},
    {13,  2,  8,  4,  6, 15, 11,  1, 10,  9,  3, 14,  5,  0, 12,  7,
      1, 15, 13,  8, 10,  3,  7,  4, 12,  5,  6, 11,  0, 14,  9,  2,
      7, 11,  4,  1,  9, 12, 14,  2,  0,  6, 10, 13, 15,  3,  5,  8,
      2,  1, 14,  7,  4, 10,  8, 13, 15, 12,  9,  0,  3,  5,  6, 11}};

// PC-1: the key's 56 bits that are not parity, as C (the first 28) and D (the last 28).
constexpr uint8_t kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,
     1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27,
    19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,
     7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29,
    21, 13,  5, 28, 20, 12,  4};

// PC-2: a round's 48 key bits from C and D.
constexpr uint8_t kPermutedChoice2[48] = {
    14, 17, 11, 24,  1,  5,
     3, 28, 15,  6, 21, 10,
    23, 19, 12,  4, 26,  8,
    16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55,
    30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53,
    46, 42, 50, 36, 29, 32};
// clang-format on

// How far C and D rotate left before each round.
constexpr uint8_t kKeyRotations[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

template <std::size_t N>
constexpr uint64_t Permute(uint64_t input, int inputBits, const uint8_t (&table)[N]) {
    uint64_t output = 0;
    for (uint8_t bit : table) output = output << 1 | (input >> (inputBits - bit) & 1);
    return output;
}

// Each S-box's output for each of its 64 inputs, already in its place and put through P: a round's f is
// then eight look-ups.
constexpr std::array<std::array<uint32_t, 64>, 8> MakeSpBoxes() {
    std::array<std::array<uint32_t, 64>, 8> boxes{};
    for (int box = 0; box < 8; ++box) {
        for (int input = 0; input < 64; ++input) {
            // The outer two of the six bits choose the row, the inner four the column.
            const int row = (input >> 4 & 2) | (input & 1);
            const int column = input >> 1 & 15;
            const uint32_t output = uint32_t(kSBoxes[box][row * 16 + column]) << (28 - 4 * box);
            boxes[box][input] = uint32_t(Permute(output, 32, kPermutation));
        }
    }
    return boxes;
}
constexpr std::array<std::array<uint32_t, 64>, 8> kSpBoxes = MakeSpBoxes();

// PC-2, which a key's schedule takes 16 times, as one look-up for each 4 bits of C D: an entry is what
// those bits alone give, and as PC-2 moves or drops each bit on its own, the entries OR together.
constexpr std::array<std::array<uint64_t, 16>, 14> MakePermutedChoice2Table() {
    std::array<std::array<uint64_t, 16>, 14> table{};
    for (int group = 0; group < 14; ++group) {
        for (int bits = 0; bits < 16; ++bits)
            table[group][bits] = Permute(uint64_t(bits) << (52 - 4 * group), 56, kPermutedChoice2);
    }
    return table;
}
constexpr std::array<std::array<uint64_t, 16>, 14> kPermutedChoice2Table = MakePermutedChoice2Table();

uint64_t PermutedChoice2(uint64_t cd) {
    uint64_t output = 0;
    for (int group = 0; group < 14; ++group)
        output |= kPermutedChoice2Table[group][cd >> (52 - 4 * group) & 15];
    return output;
}

uint32_t RotateRight(uint32_t x, unsigned n) {
    return x >> n | x << (32 - n);
}

// f(R, K). E gives S-box i (from 0) the bits 4i to 4i + 5 of R, counted from 1 at the top and wrapping
// round (bit 0 is bit 32, bit 33 bit 1): R rotated right by 27 - 4i (mod 32) has them at the bottom.
uint32_t Feistel(uint32_t right, const std::array<uint8_t, 8>& key) {
    uint32_t output = 0;
    for (unsigned box = 0; box < 8; ++box) {
        const uint32_t expanded = RotateRight(right, (59 - 4 * box) % 32) & 0x3F;
        output |= kSpBoxes[box][expanded ^ key[box]];
    }
    return output;
}

RoundKeys MakeRoundKeys(const uint8_t* key) {
    uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = bits << 8 | key[i];
    const uint64_t cd = Permute(bits, 64, kPermutedChoice1);
    uint32_t c = uint32_t(cd >> 28);
    uint32_t d = uint32_t(cd & 0x0FFFFFFF);
    RoundKeys keys;
    for (int round = 0; round < 16; ++round) {
        const unsigned n = kKeyRotations[round];
        c = (c << n | c >> (28 - n)) & 0x0FFFFFFF;
        d = (d << n | d >> (28 - n)) & 0x0FFFFFFF;
        const uint64_t roundKey = PermutedChoice2(uint64_t(c) << 28 | d);
        for (int box = 0; box < 8; ++box) keys[round][box] = uint8_t(roundKey >> (42 - 6 * box) & 0x3F);
    }
    return keys;
}

enum class Direction { Encrypt, Decrypt };

// The 16 rounds between IP and IP^-1, with the round keys in order or, to decrypt, reversed. The halves
// come out swapped, as the preoutput R16 L16 is.
void Rounds(uint32_t& left, uint32_t& right, const RoundKeys& keys, Direction direction) {
    for (int i = 0; i < 16; ++i) {
        const uint32_t next = left ^ Feistel(right, keys[direction == Direction::Encrypt ? i : 15 - i]);
        left = right;
        right = next;
    }
    std::swap(left, right);
}

// Each DES of the three ends with IP^-1 and the next begins with IP, which cancel: the three run between
// one IP and one IP^-1.
uint64_t ThreeTimes(uint64_t block, const RoundKeys& outer, const RoundKeys& inner, Direction direction) {
    const Direction inverse = direction == Direction::Encrypt ? Direction::Decrypt : Direction::Encrypt;
    const uint64_t permuted = Permute(block, 64, kInitialPermutation);
    uint32_t left = uint32_t(permuted >> 32);
    uint32_t right = uint32_t(permuted);
    Rounds(left, right, outer, direction);
    Rounds(left, right, inner, inverse);
    Rounds(left, right, outer, direction);
    return Permute(uint64_t(left) << 32 | right, 64, kFinalPermutation);
}

}  // namespace

TwoKeyTripleDes::TwoKeyTripleDes(const std::array<uint8_t, 16>& key)
    : m_first(MakeRoundKeys(key.data())), m_second(MakeRoundKeys(key.data() + 8)) {}

uint64_t TwoKeyTripleDes::Encrypt(uint64_t block) const {
    return ThreeTimes(block, m_first, m_second, Direction::Encrypt);
}

uint64_t TwoKeyTripleDes::Decrypt(uint64_t block) const {
    return ThreeTimes(block, m_first, m_second, Direction::Decrypt);
}

}  // namespace engine
