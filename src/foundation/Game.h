#pragma once

#include "engine/scene/Handle.h"
#include "foundation/shell/GameRecords.h"

class GameScript;
class SceneObject;

// The game's shell: the records of the build and the run, the first screen and the pause switch. The records
// start as the start object's and are the live ones from then on.
class Game {
public:
    static void Initialize(GameScript& aGameScript);
    static void Store(GameScript& aGameScript);
    static void Start();

    // Neither checks the present state, and UnPause always returns to full speed.
    static void Pause();
    static void UnPause();

    static void Quit();
    static void Reset();
    static void Destroy();

    static inline GameDetailsData details;
    static inline GamePlatformData platform;
    static inline GameStateData state;
    static inline GamePaletteData palette;
    static inline GameHelpersData helpers;
    static inline Handle<SceneObject> parentObject;
    static inline Handle<GameScript> script;
    static inline bool initialized = false;
};
