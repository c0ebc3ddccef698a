/*
 * Puts together the scene that the finale's fixtures share. The first race is started before
 * anything else, then a tree of named objects goes up, parents before children because each child
 * is created under a handle already held, and the scripts are attached last.
 */
#include "FinaleFixture.h"

#include "challenges/finale/CrawlerScript.h"

void FinaleScriptTest::SetUp() {
    ASSERT_TRUE(RunTheFirstRaceAlone());
    const Handle<SceneObject> root = SceneObject::Create("Track13_Prefab");
    const Handle<SceneObject> tiles = SceneObject::Create("Tiles", root.Get());
    const Handle<SceneObject> tile = SceneObject::Create("Tile", tiles.Get());
    SceneObject::Create("TileDust1_1", tile.Get());
    const Handle<SceneObject> crawler = SceneObject::Create("Crawler_Prefab");
    const Handle<SceneObject> bottom = SceneObject::Create("CrawlerBottom", crawler.Get());
    top = SceneObject::Create("CrawlerTop", crawler.Get());
    for (const char* generator : {"CrawlerGeneratorLeft", "CrawlerGeneratorRight"})
        generators.push_back(SceneObject::Create(generator, bottom.Get()));
    SceneObject::Create("SmallTurret",
                        SceneObject::Create("CrawlerSmallTurretBottom_Dummy", bottom.Get()).Get());
    for (const char* dummy : {"CrawlerSmallTurretTop1_Dummy", "CrawlerSmallTurretTop2_Dummy"})
        SceneObject::Create("SmallTurret", SceneObject::Create(dummy, top.Get()).Get());
    for (const char* trigger : topTriggers) SceneObject::Create(trigger, top.Get());
    for (const char* point : {"DestroyGeneratorsReset_Dummy", "Stage3Reset_Dummy", "JumpTheSharkReset_Dummy"})
        SceneObject::Create(point, top.Get());
    const Handle<SceneObject> boss = SceneObject::Create("BossTurret_Prefab", top.Get());
    core = SceneObject::Create("BossTurretCore", SceneObject::Create("BossTurretBase", boss.Get()).Get());
    crawler->Add<CrawlerScript>();
    // Comes once the whole tree stands, so that lookups by name can find their objects. Script()
    // dereferences the static instance that the next line checks.
    Challenge37Script::Initialize();
    ASSERT_TRUE(Challenge37Script::instance);
}
