#pragma once

#include "engine/scene/LayerMask.h"

// The scene layers by number, as content/Project.json names them, and the masks that several folders share.
struct Layers {
    static constexpr int Default = 0;
    static constexpr int SpringOnly = 1;  // pushes a wheel's spring but never counts as ground
    static constexpr int UI = 5;
    static constexpr int Vehicles = 8;
    static constexpr int InvisibleWalls = 9;  // shows no collision effects
    static constexpr int Ground = 10;
    static constexpr int Destructibles = 11;
    static constexpr int Projectiles = 12;
    static constexpr int Turrets = 13;
    static constexpr int CameraBlockers = 14;
    static constexpr int Harmless = 15;  // deals no collision damage
    static constexpr int Effects = 16;
    static constexpr int Debris = 17;
    static constexpr int PickUps = 18;
    static constexpr int FarScenery = 19;
    static constexpr int Baking = 31;

    // What wheels and relocation probes stand on.
    static constexpr LayerMask groundMask = MaskOf(Default, Ground);
    // What the rays of weapons, projectiles and turrets can hit.
    static constexpr LayerMask weaponMask = MaskOf(Default, Vehicles, Ground, Destructibles, Turrets);
};
