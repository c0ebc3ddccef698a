/*
 * Checks the real content folder against the shared data and against addresses listed here, by
 * loading the prefabs that they name. The fixture installs the engine on that folder and reads the
 * data, and the cases build each address from a folder, a name and the suffix _Prefab. A record
 * renamed without its prefab therefore shows up as a failed load.
 */
#include <set>
#include <tuple>

#include "engine/base/Files.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Data.h"
#include "foundation/Utils.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"

namespace {

// Every resource that a record of the shared data names, in its folder.
class WeaponContent : public testing::Test {
protected:
    WeaponContent() {
        Engine::Install(ContentFolder());
        // The sections of the weapons alone: the file may still lack those of later folders.
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
    }

    // Returns a reference into the shared data, not a copy, so it should not be held across a
    // reload of that data.
    static const Dictionary& Section(std::string_view aName) { return Data::shared.At(aName).d(); }

    // Returns one "key: address" entry for each prefab that fails to load, so an empty list is a
    // pass. A record that lacks the field, or has None in it, is skipped as naming nothing.
    static std::vector<std::string> MissingNamed(std::string_view aSection, std::string_view aField,
                                                 std::string_view aFolder) {
        std::vector<std::string> missing;
        for (const auto& [key, entry] : Section(aSection)) {
            const DicEntry* named = entry.d().Find(aField);
            if (!named || named->s() == "None") continue;
            // Nothing is put between folder and name, so the folder must bring its own closing
            // slash: "Effects/Impacts/" and Puff give Prefabs/Effects/Impacts/Puff_Prefab.
            const std::string address = fmt::format("Prefabs/{}{}_Prefab", aFolder, named->s());
            if (!Resources::LoadObject(address)) missing.push_back(key + ": " + address);
        }
        return missing;
    }
};

}  // namespace

TEST_F(WeaponContent, EveryWeaponHasAModelAndEveryShotItsEffects) {
    for (const auto& [section, field, folder] :
         std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Weapons", "muzzleFlash", "Effects/MuzzleFlashes/"},
             {"Projectiles", "prefab", "Projectiles/"},
             {"Projectiles", "trail", "Effects/Projectiles/"},
             {"Explosions", "prefab", "Effects/Explosions/"},
             {"Impacts", "prefab", "Effects/Impacts/"},
             {"Turrets", "prefab", "Turrets/"}}) {
        SCOPED_TRACE(section + "." + field);
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // every missing address of the section at once.
        EXPECT_EQ(MissingNamed(section, field, folder), std::vector<std::string>{});
    }
    // A weapon's model is found by the record's key and not by a field, so None is no way out
    // here: each record needs a model, even those that the fire point case leaves out.
    for (const auto& [key, entry] : Section("Weapons")) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Resources::LoadObject("Prefabs/Weapons/" + key + "_Prefab"));
    }
}

TEST_F(WeaponContent, EveryWeaponThatFiresFromItsModelHasItsFirePoint) {
    // Matched by exact key. A weapon added to the data is held to the fire point rule unless it is
    // also entered here.
    const std::set<std::string> partOfTheVehicle{"MainGun",   "AutoGuns", "MobileRedeemer",
                                                 "FireTrail", "DFA",      "Redeemer"};
    for (const auto& [key, entry] : Section("Weapons")) {
        if (partOfTheVehicle.contains(key)) continue;
        SCOPED_TRACE(key);
        const Handle<SceneObject> model = Resources::LoadObject("Prefabs/Weapons/" + key + "_Prefab");
        // The model is dereferenced next, so a failed load ends the whole case, and the weapons
        // after it are not looked at in that run.
        ASSERT_TRUE(model);
        // Either a single point or a numbered set will do, and of a numbered set only the first is
        // looked for: RailGun would pass with RailGunFire_Dummy or RailGunFire1_Dummy.
        EXPECT_TRUE(model->FindDescendant(key + "Fire_Dummy") || model->FindDescendant(key + "Fire1_Dummy"));
    }
}

TEST_F(WeaponContent, TheFixedEffectsThatTheCodeNamesExist) {
    // MissingNamed follows only names found in the data, so this list is kept by hand: an address
    // newly fixed in code is covered once it is added here.
    for (const char* address : {"Effects/Misc/Sparks_Prefab",
                                "Effects/Misc/DebrisEffect_Prefab",
                                "Effects/Misc/DebrisSparks_Prefab",
                                "Effects/Misc/DebrisSmall_Prefab",
                                "Effects/Misc/DebrisBurning_Prefab",
                                "Effects/Misc/DebrisHearts_Prefab",
                                "Effects/Projectiles/FlameThrowerFlames_Prefab",
                                "Effects/Projectiles/CargoRocketBurst_Prefab",
                                "Effects/Projectiles/ScudMissileLaunchEffect_Prefab",
                                "Effects/Explosions/CarExplosion_Prefab",
                                "Effects/Explosions/CarExplosionHearts_Prefab",
                                "Effects/Explosions/DFA/ArtilleryDustBurst_Prefab",
                                "Effects/MuzzleFlashes/AutoGunMuzzleFlash_Prefab",
                                "Effects/MuzzleFlashes/MiniGunMuzzleFlash_Prefab",
                                "Effects/MuzzleFlashes/RocketsTurretMuzzleFlash_Prefab",
                                "Effects/MuzzleFlashes/MainGunMuzzleFlash_Prefab",
                                "Projectiles/EnergyGunBlast_Prefab",
                                "Projectiles/LaserBlast_Prefab",
                                "Projectiles/RailGunBlast_Prefab",
                                "Projectiles/RailGunRings_Prefab",
                                "Effects/Car/FireTrailEffect_Prefab"}) {
        SCOPED_TRACE(address);
        EXPECT_TRUE(Resources::LoadObject(std::string("Prefabs/") + address));
    }
}
