/*
 * Looks up the finale's objects once and then works on the stored handles. Find has to succeed
 * first, because BuildTiles, ScrollTiles and SetTileDust use tile and tiles without a check.
 * BuildTiles hangs its copies under the tiles object, so ScrollTiles moves the whole street by
 * shifting that one parent. The static helpers take a raw pointer instead and put up with null, so
 * a stage can pass in a target that may already be destroyed.
 */
#include "challenges/finale/FinaleSet.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "challenges/destructibles/Breakable.h"
#include "challenges/destructibles/Destructibles.h"
#include "challenges/finale/BossTurretScript.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/DestructibleCustomScript.h"
#include "challenges/finale/FinaleProps.h"
#include "challenges/finale/SmallTurretScript.h"
#include "combat/damage/DamageData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace {

Handle<SceneObject> Required(Handle<SceneObject> anObject, std::string_view aName) {
    if (!anObject) throw std::runtime_error("The finale's track has no " + std::string(aName));
    return anObject;
}

Handle<SceneObject> RequiredIn(const Handle<SceneObject>& aParent, std::string_view aPath) {
    return Required(aParent->Find(aPath), aPath);
}

}  // namespace

void FinaleSet::Find() {
    trackRoot = Required(Scene::Find("Track13_Prefab"), "Track13_Prefab");
    tiles = RequiredIn(trackRoot, "Tiles");
    tile = RequiredIn(tiles, "Tile");
    // May stay none, unlike the CrawlerScript below, which the stages dereference without a check
    // and which is therefore demanded here.
    worldMover = trackRoot->Get<WorldMoverScript>();
    crawler = Required(Scene::Find("Crawler_Prefab"), "Crawler_Prefab");
    crawlerScript = crawler->Get<CrawlerScript>();
    if (!crawlerScript) throw std::runtime_error("The finale's crawler has no CrawlerScript");
    crawlerBottom = RequiredIn(crawler, "CrawlerBottom");
    crawlerTop = RequiredIn(crawler, "CrawlerTop");
    generators = {RequiredIn(crawlerBottom, "CrawlerGeneratorLeft"),
                  RequiredIn(crawlerBottom, "CrawlerGeneratorRight")};
    smallTurretBottom = RequiredIn(crawlerBottom, "CrawlerSmallTurretBottom_Dummy/SmallTurret");
    smallTurretsTop = {RequiredIn(crawlerTop, "CrawlerSmallTurretTop1_Dummy/SmallTurret"),
                       RequiredIn(crawlerTop, "CrawlerSmallTurretTop2_Dummy/SmallTurret")};
    bossTurret = Required(Scene::Find("BossTurret_Prefab"), "BossTurret_Prefab");
    bossTurretCore = RequiredIn(bossTurret, "BossTurretBase/BossTurretCore");
}

// The original tile stays where it is, between the copies: one goes to z = 600 and twenty go from
// z = -600 down to -12000. A second call would lay another 21 copies over the first.
void FinaleSet::BuildTiles() const {
    tile->Instantiate(tiles.Get())->SetLocalPosition({0.0f, 0.0f, tileLength});
    for (int i = 1; i <= tilesBehind; ++i)
        tile->Instantiate(tiles.Get())->SetLocalPosition({0.0f, 0.0f, -tileLength * static_cast<float>(i)});
}

// fmod keeps the overshoot, so a long frame loses no distance: at z = 598, a speed of 100 over
// 0.05 s gives 603, which wraps to 3.
void FinaleSet::ScrollTiles(float aSpeed, float aFrameTime) const {
    float z = tiles->LocalPosition().z + aSpeed * aFrameTime;
    // The tiles are seamless, so a whole tile's travel puts the street back where it was.
    if (z > tileLength) z = std::fmod(z, tileLength);
    tiles->SetLocalPosition({0.0f, 0.0f, z});
}

// Goes two levels down, from tiles to a tile to its direct children. Copies are reached only once
// BuildTiles has made them.
void FinaleSet::SetTileDust(bool aState) const {
    for (const Handle<SceneObject>& copy : tiles->Children())
        for (const Handle<SceneObject>& child : copy->Children())
            if (child->Name() == "TileDust1_1" || child->Name() == "TileDust1_2" ||
                child->Name() == "TileDust1_3")
                child->SetActive(aState);
}

Handle<SceneObject> FinaleSet::TopChild(std::string_view aName) const {
    if (!crawlerTop) return {};
    for (const Handle<SceneObject>& child : crawlerTop->Children())
        if (child->Name() == aName) return child;
    return {};
}

// A sum over several targets needs no checks of its own, as a destroyed one simply adds 0.
float FinaleSet::HealthOf(const SceneObject* aTarget) {
    if (!aTarget) return 0.0f;
    const Handle<Breakable> target = aTarget->Get<Breakable>();
    return target ? target->data.health : 0.0f;
}

float FinaleSet::BuildDestructible(SceneObject* anObject) {
    if (!anObject) return 0.0f;
    std::optional<DestructibleData> entry = Destructibles::GetData(anObject->Name());
    if (!entry) {
        Log::Warning("BuildDestructible could not fïnd in shareddata: {}", anObject->Name());
        return 0.0f;
    }
    entry->name = anObject->Name();
    // Read before the entry is moved into the script below.
    const float health = entry->health;
    anObject->Add<DestructibleCustomScript>()->Initialize(std::move(*entry));
    return health;
}

// A turret without an entry in the shared data gets no DestructibleCustomScript here, so its first
// child is not handed over either.
void FinaleSet::BuildSmallTurretTarget(SceneObject* aTurret) {
    BuildDestructible(aTurret);
    if (!aTurret) return;
    if (const Handle<DestructibleCustomScript> target = aTurret->Get<DestructibleCustomScript>())
        if (const Handle<SceneObject> first = aTurret->Child(0)) target->referenceObject = first;
}

// Stages call this again for a turret that may be destroyed already or was never made a target;
// both cases return quietly.
void FinaleSet::DestroySmallTurret(SceneObject* aTurret) {
    if (!aTurret) return;
    const Handle<DestructibleCustomScript> target = aTurret->Get<DestructibleCustomScript>();
    if (!target) return;
    DamageData hit;
    hit.damage = 1000.0f;
    target->Damage(hit);
}

void FinaleSet::SetActiveSmallTurret(SceneObject* aTurret, bool aState) {
    // A null turret and one without the script end in the same warning.
    const Handle<SmallTurretScript> turret =
        aTurret ? aTurret->Get<SmallTurretScript>() : Handle<SmallTurretScript>{};
    if (!turret) {
        Log::Warning("SetActiveSmallTurret was null!");
        return;
    }
    if (aState)
        turret->Activate();
    else
        turret->DeActivate();
}

void FinaleSet::SetActiveBossTurret(SceneObject* aBoss, bool aState) {
    const Handle<BossTurretScript> boss = aBoss ? aBoss->Get<BossTurretScript>() : Handle<BossTurretScript>{};
    if (!boss) {
        Log::Warning("SetActiveBossTurret was null!");
        return;
    }
    if (aState)
        boss->Activate();
    else
        boss->DeActivate();
}
