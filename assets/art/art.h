#pragma once
#include "assets/art/art_catalogue.h"
#include "platform/render/texture.h"

/// The uploaded sprite of a picture of the catalogue.
const engine::Sprite* Art(ArtId id);
