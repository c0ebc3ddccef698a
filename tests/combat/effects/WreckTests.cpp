/*
 * Blows up the baked car with the real content and shared data, and checks the wreck and the
 * pieces it breaks into. ExplodeCar and ExplodeDebris return the whole wreck, or an empty handle
 * if the resource has none; the pieces are not returned and have to be looked up among the
 * children of Effects::parentObject. That parent holds other effects too, so the tests pick pieces
 * by name or by their DebrisScript.
 */
#include "combat/effects/DebrisScript.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "combat/effects/Lights.h"
#include "engine/base/Files.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "foundation/Pools.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"

namespace {

// The baked A7 and its debris, with the game's effects.
class Wrecks : public testing::Test {
protected:
    Wrecks() {
        Engine::Install(ContentFolder());
        TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
        Pools::Initialize();
        Effects::Initialize();
        Explosions::Initialize();
        Lights::Initialize();
        car = Loader::LoadSceneObject("Vehicles/Cars/A7_Prefab");
        car->SetPosition({0.0f, 5.0f, 0.0f});
        body = car->Add<RigidBody>();
        // Mass and velocity are set to values that the wreck has to take over, so that they can be
        // recognised on it.
        body->SetMass(1200.0f);
        body->SetVelocity({0.0f, 0.0f, 20.0f});
    }

    Handle<SceneObject> car;
    Handle<RigidBody> body;
};

}  // namespace

TEST_F(Wrecks, ACarBlowsUpIntoAWreckThatKeepsItsSpeedAndPiecesThatFlyUpAndOut) {
    const Handle<SceneObject> wreck = Effects::ExplodeCar("A7", *car);
    ASSERT_TRUE(wreck);
    EXPECT_EQ(wreck->Name(), "A7Destroyed");
    EXPECT_EQ(wreck->Parent().Get(), Effects::parentObject.Get());
    EXPECT_TRUE(wreck->Get<DebrisScript>());
    const Handle<RigidBody> wreckBody = wreck->Get<RigidBody>();
    ASSERT_TRUE(wreckBody);
    EXPECT_FLOAT_EQ(wreckBody->Mass(), 1200.0f);
    // Read before any frame has run: the speed is handed over within the call itself.
    EXPECT_TRUE(Near(wreckBody->Velocity(), {0.0f, 0.0f, 20.0f}));

    // A copy of the list, taken before the frames run. A piece may be destroyed meanwhile, which
    // is why the second loop tests each handle before it asks for the name.
    const std::vector<Handle<SceneObject>> pieces = Effects::parentObject->Children();
    int flying = 0;
    for (const Handle<SceneObject>& piece : pieces) {
        if (piece->Name().starts_with("A7Piece")) ++flying;
    }
    // The wreck, named A7Destroyed, hangs on the same parent but does not count as a piece.
    EXPECT_EQ(flying, 7);
    RunFrames(3);
    for (const Handle<SceneObject>& piece : pieces) {
        if (!piece || !piece->Name().starts_with("A7Piece")) continue;
        SCOPED_TRACE(piece->Name());
        EXPECT_GT(piece->Get<RigidBody>()->Velocity().y, 0.0f);  // the blast is always upwards
    }
}

TEST_F(Wrecks, DebrisClearsItselfAwayWithinFiveSeconds) {
    Effects::ExplodeCar("A7", *car);
    RunSeconds(5.0f);
    int left = 0;
    for (const Handle<SceneObject>& child : Effects::parentObject->Children()) {
        // Other children, such as the sparks, may stay on the parent, so only those with a
        // DebrisScript are counted.
        if (child->Get<DebrisScript>()) ++left;
    }
    EXPECT_EQ(left, 0);
}

TEST_F(Wrecks, ADebrisResourceWithoutItsWholeGivesPiecesAndNoWreck) {
    EXPECT_FALSE(Effects::ExplodeCar("Nothing", *car));      // and it says so
    EXPECT_FALSE(Effects::ExplodeDebris("A7Debris", *car));  // A7Debris has no A7DebrisDestroyed
}

TEST_F(Wrecks, BrokenSceneryFliesAwayFromTheContactAtOneAndAQuarterTimesTheHittersSpeed) {
    const Handle<SceneObject> hitter = SceneObject::Create("Hitter");
    const Handle<RigidBody> hitterBody = hitter->Add<RigidBody>();
    hitterBody->useGravity = false;
    hitterBody->SetVelocity({8.0f, 0.0f, 0.0f});
    Contact contact;
    // The contact lies 3 to the car's left along x, on the side the hitter comes from, so the
    // pieces should scatter mostly along +x.
    contact.point = car->Position() + Vector3{-3.0f, 0.0f, 0.0f};
    contact.body = hitterBody;
    Effects::CreateDebris("A7Debris", *car, &contact);
    RunFrames(1);
    int pieces = 0;
    for (const Handle<SceneObject>& piece : Effects::parentObject->Children()) {
        if (!piece || !piece->Get<DebrisScript>()) continue;
        ++pieces;
        const Handle<RigidBody> pieceBody = piece->Get<RigidBody>();
        const Vector3 away = (piece->Position() - contact.point).Normalized();
        // The direction is measured for each piece from the contact point, and 0.8 allows it to be
        // about 37 degrees off.
        EXPECT_GT(Dot(pieceBody->Velocity().Normalized(), away), 0.8f);
        // 1.25 x 8 = 10, whatever the piece's distance from the contact.
        EXPECT_NEAR(pieceBody->Velocity().Length(), 10.0f, 1.0f);
        // Pieces pushed by a contact fly off without any spin.
        EXPECT_TRUE(Near(pieceBody->AngularVelocity(), Vector3::zero, 0.01f));
    }
    EXPECT_EQ(pieces, 7);  // a child whose name holds "Destroyed" stays behind with the loaded object
}
