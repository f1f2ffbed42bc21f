#pragma once
#include <memory>
#include <string>

#include "assets/audio/tone_schedule.h"

namespace engine {
class AudioClip;
}

/// A sound effect, kept in memory once made: it is rendered whole when first played and scaled so its
/// loudest sample reaches `peak`. Scaling keeps a loop seamless.
std::shared_ptr<const engine::AudioClip> MakeEffectClip(std::string name, ToneSchedule schedule, float peak);
/// A tune, streamed from its schedule as it plays. A stream cannot know its loudest sample before it
/// has played, so the tune brings its own `gain`.
std::shared_ptr<const engine::AudioClip> MakeTuneClip(std::string name, ToneSchedule schedule, float gain);
