#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

/// Scales a synthesised buffer so its loudest sample reaches `peak` (kept below full scale so the
/// mixer has headroom), and wraps it as a shared clip. Scaling keeps a loop seamless.
std::shared_ptr<const engine::AudioClip> MakeClip(std::string name, std::vector<float> samples, float peak);
