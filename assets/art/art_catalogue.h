#pragma once
// Stand-in until the drawn catalogue lands: the few pictures the first scenes name.
#include <vector>

#include "platform/core/image.h"
#include "platform/core/math.h"

enum class ArtId { SkyBackground, PelloFull, StudioLogo, CarpetBlue, TitleLogo, ButtonStart, Count };

struct ArtEntry {
    ArtId id;
    const char* name;
    int width;
    int height;
    engine::Vector2 pivot;
    bool tintable;
    engine::Image (*make)();
};

const std::vector<ArtEntry>& AllArt();
const ArtEntry& ArtInfo(ArtId id);
