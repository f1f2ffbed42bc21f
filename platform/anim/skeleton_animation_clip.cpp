/*
 * Turns keyed timelines into values at a given time. The Sample overloads for floats, vectors and
 * colours share SampleKeys, which finds the surrounding keys through KeyBefore and blends them by
 * the earlier key's ease; visibility holds a key's value instead of blending. Keys must be sorted
 * by time.
 */
#include "platform/anim/skeleton_animation_clip.h"

namespace engine {

namespace {

float Mix(float a, float b, float s) {
    return a + (b - a) * s;
}
Vector2 Mix(Vector2 a, Vector2 b, float s) {
    return a + (b - a) * s;
}
Color Mix(Color a, Color b, float s) {
    return math::Lerp(a, b, s);
}

/// The index of the last key at or before `time`, or -1 when `time` comes before every key.
template <class Key>
int KeyBefore(const std::vector<Key>& keys, float time) {
    size_t n = 0;  // the keys at or before `time`
    while (n < keys.size() && keys[n].time <= time) ++n;
    return int(n) - 1;
}

// Times outside the keys hold the first or last value, and an empty list yields `none`. Linear
// keys of 10 at time 1 and 20 at time 3 give 15 at time 2.
template <class T>
T SampleKeys(const std::vector<Keyframe<T>>& keys, float time, T none) {
    if (keys.empty()) return none;
    int i = KeyBefore(keys, time);
    if (i < 0) return keys.front().value;
    if (size_t(i) + 1 == keys.size()) return keys.back().value;
    const Keyframe<T>& a = keys[size_t(i)];
    const Keyframe<T>& b = keys[size_t(i) + 1];
    float span = b.time - a.time;
    return Mix(a.value, b.value, ApplyEase(a.ease, span > 0 ? (time - a.time) / span : 1));
}

}  // namespace

float ApplyEase(Ease ease, float s) {
    s = math::Clamp01(s);
    switch (ease) {
        case Ease::Linear:
            return s;
        case Ease::Step:
            // Zero holds the earlier key's value until the next key's time, when KeyBefore moves
            // on to that key.
            return 0;
        case Ease::In:
            return s * s;
        case Ease::Out:
            return 1 - (1 - s) * (1 - s);
        case Ease::InOut:
            return s * s * (3 - 2 * s);
    }
    return s;
}

float Sample(const std::vector<FloatKey>& keys, float time, float none) {
    return SampleKeys(keys, time, none);
}
Vector2 Sample(const std::vector<Vector2Key>& keys, float time, Vector2 none) {
    return SampleKeys(keys, time, none);
}
Color Sample(const std::vector<ColorKey>& keys, float time, Color none) {
    return SampleKeys(keys, time, none);
}

bool Sample(const std::vector<VisibilityKey>& keys, float time, bool none) {
    if (keys.empty()) return none;
    int i = KeyBefore(keys, time);
    // Before the first key its value already applies: index -1 becomes 0.
    return keys[size_t(i < 0 ? 0 : i)].visible;
}

}  // namespace engine
