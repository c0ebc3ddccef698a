#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Handle.h"

class SceneObject;

// The actors and scenery of the finale's track that the script switches by name. Targets read as none once
// they are destroyed. The crawler's top part carries the trigger volumes and the points that must outlast a
// hidden track root and bottom part.
struct FinaleSet {
    // Raises an error that names the first object that the track lacks.
    void Find();

    // Lays copies of the street's one tile ahead of it and behind it.
    void BuildTiles() const;
    // Moves the street under the crawler by one frame at `aSpeed`, wrapping every tile length.
    void ScrollTiles(float aSpeed, float aFrameTime) const;
    void SetTileDust(bool aState) const;
    // A direct child of the crawler's top part; none when the track lacks it.
    Handle<SceneObject> TopChild(std::string_view aName) const;

    // 0 for what is gone or is no target.
    static float HealthOf(const SceneObject* aTarget);

    static constexpr float tileLength = 600.0f;
    static constexpr int tilesBehind = 20;

    Handle<SceneObject> trackRoot;
    Handle<SceneObject> tiles;
    Handle<SceneObject> tile;
    Handle<SceneObject> crawler;
    Handle<SceneObject> crawlerTop;
    Handle<SceneObject> crawlerBottom;
    std::array<Handle<SceneObject>, 2> generators;  // left, right
    Handle<SceneObject> smallTurretBottom;
    std::array<Handle<SceneObject>, 2> smallTurretsTop;
    Handle<SceneObject> bossTurret;
    Handle<SceneObject> bossTurretCore;
};
