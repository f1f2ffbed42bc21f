#include "assets/art/art_catalogue.h"

namespace {
template <int W, int H, uint32_t C>
engine::Image Flat() {
    return engine::Image(W, H, C);
}
}  // namespace

const std::vector<ArtEntry>& AllArt() {
    static const std::vector<ArtEntry> kAll = {
        {ArtId::SkyBackground, "SkyBackground", 640, 1400, {0.5f, 0.5f}, false, Flat<640, 1400, 0xFF402020>},
        {ArtId::PelloFull, "PelloFull", 90, 120, {0.5f, 0}, false, Flat<90, 120, 0xFF30A0F0>},
        {ArtId::StudioLogo, "StudioLogo", 300, 300, {0.5f, 0.5f}, false, Flat<300, 300, 0xFF40C0F0>},
        {ArtId::CarpetBlue, "CarpetBlue", 172, 40, {0.5f, 0.5f}, false, Flat<172, 40, 0xFFD06030>},
        {ArtId::TitleLogo, "TitleLogo", 400, 160, {0.5f, 0.5f}, false, Flat<400, 160, 0xFF30D0F0>},
        {ArtId::ButtonStart, "ButtonStart", 360, 110, {0.5f, 0.5f}, false, Flat<360, 110, 0xFF30C030>},
    };
    return kAll;
}

const ArtEntry& ArtInfo(ArtId id) { return AllArt()[size_t(id)]; }
