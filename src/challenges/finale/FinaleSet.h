#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Handle.h"

class CrawlerScript;
class SceneObject;
class WorldMoverScript;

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

    // Makes a target of the object by its entry in the shared data, and returns its health; 0 without one.
    static float BuildDestructible(SceneObject* anObject);
    // A dome turret becomes a target whose explosion takes the turret's first child.
    static void BuildSmallTurretTarget(SceneObject* aTurret);
    // Wakes a dome turret or puts it to sleep; logs a turret that is gone.
    static void SetActiveSmallTurret(SceneObject* aTurret, bool aState);
    static void SetActiveBossTurret(SceneObject* aBoss, bool aState);
    // A direct hit of 1000 on a dome turret's target; nothing for a turret that is gone or no target.
    static void DestroySmallTurret(SceneObject* aTurret);
    // 0 for what is gone or is no target.
    static float HealthOf(const SceneObject* aTarget);

    static constexpr float tileLength = 600.0f;
    static constexpr int tilesBehind = 20;

    Handle<SceneObject> trackRoot;
    Handle<SceneObject> tiles;
    Handle<SceneObject> tile;
    Handle<SceneObject> crawler;
    Handle<CrawlerScript> crawlerScript;
    Handle<WorldMoverScript> worldMover;  // none when the track root does not move
    Handle<SceneObject> crawlerTop;
    Handle<SceneObject> crawlerBottom;
    std::array<Handle<SceneObject>, 2> generators;  // left, right
    Handle<SceneObject> smallTurretBottom;
    std::array<Handle<SceneObject>, 2> smallTurretsTop;
    Handle<SceneObject> bossTurret;
    Handle<SceneObject> bossTurretCore;
};
