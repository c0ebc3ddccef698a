#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Sprite.h"

namespace bake {

class Job;

// The pixels that a sheet has for each canvas unit.
constexpr int sheetDensity = 2;

struct SheetSprite {
    std::string name;
    Image image;
    Sprite::Border border = {};
};

// Packs the sprites into the address's ".png" and describes them in its ".sheet". Equal images are stored
// once.
void WriteSheet(Job& aJob, const std::string& anAddress, const std::vector<SheetSprite>& someSprites);

}  // namespace bake
