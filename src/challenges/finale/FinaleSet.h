#pragma once

#include <array>

#include "engine/scene/Handle.h"

class CrawlerScript;
class SceneObject;
class WorldMoverScript;

// The actors and scenery of the finale's track, and the ways in which the script switches them. Targets read
// as none once they are destroyed.
struct FinaleSet {
    // Raises an error that names the first object that the track lacks.
    void Find();

    // Lays copies of the street's one tile ahead of it and behind it.
    void BuildTiles() const;
    void ScrollTiles() const;
    void SetTileDust(bool aState) const;
    Handle<WorldMoverScript> WorldMover() const;
    // Brings the street back after the launch.
    void SetWorldMoverReset() const;

    // Makes a target of the object by its entry in the shared data, and returns its health.
    static float BuildDestructible(SceneObject* anObject);
    // 0 for what is gone or is no target.
    static float HealthOf(const SceneObject* aTarget);

    static void SetActiveSmallTurret(SceneObject* aTurret, bool aState);
    // Wakes it and makes it a target.
    static void ArmSmallTurret(SceneObject* aTurret);
    static void DestroySmallTurret(SceneObject* aTurret);
    void RemoveBottomTurret() const;
    void DestroyTopTurrets() const;
    void SetActiveBossTurret(bool aState) const;
    // The boss turret and its two guards.
    void DeactivateTopTurrets() const;

    Handle<SceneObject> trackRoot;
    Handle<SceneObject> tiles;
    Handle<SceneObject> tile;
    Handle<CrawlerScript> crawler;
    std::array<Handle<SceneObject>, 2> generators;
    Handle<SceneObject> smallTurretBottom;
    std::array<Handle<SceneObject>, 2> smallTurretsTop;
    Handle<SceneObject> bossTurret;
    Handle<SceneObject> bossTurretCore;
};
