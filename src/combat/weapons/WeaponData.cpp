/*
 * Binds one weapon's entry and derives the rest: a period of 15 frames becomes 0.5 seconds, and a
 * turret other than "None" marks a deployer.
 */
#include "combat/weapons/WeaponData.h"

#include "foundation/Data.h"
#include "foundation/Utils.h"

WeaponData WeaponData::Load(const std::string& aKey) {
    WeaponData data =
        Utils::ParseDictionaryToClass(Data::shared.At("Weapons").d().At(aKey).d(), WeaponData{});
    data.key = aKey;
    data.Initialize();
    return data;
}

void WeaponData::Initialize() {
    rof /= dataFramesPerSecond;
    sourceRof = rof;
    isTurretDeployer = turret != "None";
}
