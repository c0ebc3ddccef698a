#pragma once

#include <span>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/Lamps.h"
#include "engine/render/gl/ShadowMap.h"

class Light;
class ShaderProgram;

// What a picture's alpha channel holds.
enum class AlphaUse {
    Coverage,
    StandingWorld,  // for the image effects: 0 on smoke and on what travels with the camera
};

// Sorts and draws the surfaces that one camera sees: the opaque ones from near to far, so that hidden pixels
// are never shaded, and the blended ones from far to near.
class SurfacePass {
public:
    SurfacePass(const View& aView, std::span<const Candidate> aCandidates,
                const ShadowMap::Coverage& aShadows, AlphaUse anAlphaUse);

    void DrawOpaque(DrawStatistics& aStatistics) const;
    // Asks whether the lamps with flares can be seen, for the next picture.
    void ProbeFlares() const;
    void DrawBlended(DrawStatistics& aStatistics) const;

private:
    struct Item {
        Renderer::Geometry geometry;
        size_t part = 0;
        const Material* material = nullptr;
        const ShaderProgram* program = nullptr;
        float distance = 0.0f;
        unsigned lamps = 0;
        bool shadowed = false;
        bool travels = false;
    };

    void AddRenderer(const Candidate& aCandidate, const ShadowMap::Coverage& aShadows);
    void AddFlares();
    void Add(Item anItem);
    void Draw(const Item& anItem, DrawStatistics& aStatistics) const;

    const View& view;
    Lamps lamps;
    AlphaUse alphaUse;
    bool softShadows;
    std::vector<Item> opaque;
    std::vector<Item> blended;
    std::vector<const Light*> flaredLights;
};

// Shared with the shadow map.
void SetFaces(const Material& aMaterial, const Affine& aPlacement);
void SetMainTexture(const Material& aMaterial, const ShaderProgram& aProgram);
