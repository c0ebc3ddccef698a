#pragma once

#include <string>

#include "bake/core/Job.h"
#include "bake/kit/ModelNode.h"
#include "bake/tracks/TrackRecipe.h"

namespace bake {

// Turns one track recipe into the scene "Scenes/<name>" with its meshes, and the track's own textures and
// materials. The road is cut into chunks of about `chunkLength`, each one mesh merged by material, so that
// the renderer culls the road by the piece and draws each piece in a few calls.
class TrackBaker {
public:
    TrackBaker(Job& aJob, std::string aName, TrackRecipe aRecipe);

    void Bake();

private:
    void WriteLook() const;
    ModelNode Environment() const;
    std::string Address(const std::string& aKind, const std::string& aPart) const;

    Job& job;
    std::string name;
    TrackRecipe recipe;
};

}  // namespace bake
