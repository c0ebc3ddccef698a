/*
 * Feeds key events to the two player-steered missile controllers and checks what they make of
 * them. Each key change is pushed first and a frame run after it, since the controllers' flags are
 * read only once that frame is over.
 */
#include "../CombatFixture.h"
#include "combat/specials/MissileControllers.h"
#include "engine/base/Files.h"
#include "engine/input/Input.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputModule.h"
#include "engine/scene/SceneObject.h"

namespace {

// The game's own input map, and keys pressed as a player presses them.
class MissileControl : public CombatTest {
protected:
    MissileControl() {
        InstallInput();
        Input::SetMap(InputMap::Parse(ReadFile(SourceFolder() / "content/copy/InputMap.json")));
    }

    static void Key(Key aKey, bool aDown) { Input::Push(KeyEvent{aKey, aDown}); }
};

}  // namespace

// The key is down before the controller exists. Holding it for 10 frames and letting it go must
// both leave explode false; only a new press sets it.
TEST_F(MissileControl, ThePressThatLaunchedTheRedeemerDoesNotDetonateIt) {
    Key(Key::Q, true);  // "Activate Special", held from the launch
    RunFrames(1);
    const Handle<RedeemerUserController> controller =
        SceneObject::Create("Missile")->Add<RedeemerUserController>();
    controller->Initialize(0);
    RunFrames(10);
    EXPECT_FALSE(controller->explode);
    Key(Key::Q, false);
    RunFrames(1);
    EXPECT_FALSE(controller->explode);
    Key(Key::Space, true);  // "Fire Primary", a fresh press
    RunFrames(1);
    EXPECT_TRUE(controller->explode);
}

// Unlike explode, boost follows the key both ways.
TEST_F(MissileControl, TheDFAMissileBoostsWhileAFireButtonIsHeld) {
    const Handle<DFAUserController> controller = SceneObject::Create("Missile")->Add<DFAUserController>();
    controller->Initialize(0);
    Key(Key::Space, true);
    RunFrames(1);
    EXPECT_TRUE(controller->boost);
    Key(Key::Space, false);
    RunFrames(1);
    EXPECT_FALSE(controller->boost);
}
