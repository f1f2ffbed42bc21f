#pragma once
#include <string>

#include "platform/core/math.h"
#include "platform/core/affine.h"

namespace engine {
class Painter;
}

namespace make_content {

/// One of our games as the sample feeds promote it, with the look of its pictures.
struct PromotedGame {
    std::string id;  // names its files: "star_fisher" gives ourgames/star_fisher.png
    std::string name;
    std::string description;
    std::string aosBundleID;
    std::string iosBundleID;
    std::string rewardCoin;
    engine::Color skyTop, skyBottom;      // the pictures' backdrop
    engine::Color titleLight, titleDark;  // the lettering of the title
    /// Draws the game's emblem in a 200 x 200 box centred on the origin (y down), through `place`.
    void (*drawEmblem)(engine::Painter& painter, const engine::Affine& place);
};

}  // namespace make_content
