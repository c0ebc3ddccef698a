#include "challenges/finale/FinaleSet.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "challenges/destructibles/Breakable.h"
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
    crawler = Required(Scene::Find("Crawler_Prefab"), "Crawler_Prefab");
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

void FinaleSet::BuildTiles() const {
    tile->Instantiate(tiles.Get())->SetLocalPosition({0.0f, 0.0f, tileLength});
    for (int i = 1; i <= tilesBehind; ++i)
        tile->Instantiate(tiles.Get())->SetLocalPosition({0.0f, 0.0f, -tileLength * static_cast<float>(i)});
}

void FinaleSet::ScrollTiles(float aSpeed, float aFrameTime) const {
    float z = tiles->LocalPosition().z + aSpeed * aFrameTime;
    // The tiles are seamless, so a whole tile's travel puts the street back where it was.
    if (z > tileLength) z = std::fmod(z, tileLength);
    tiles->SetLocalPosition({0.0f, 0.0f, z});
}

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

float FinaleSet::HealthOf(const SceneObject* aTarget) {
    if (!aTarget) return 0.0f;
    const Handle<Breakable> target = aTarget->Get<Breakable>();
    return target ? target->data.health : 0.0f;
}
