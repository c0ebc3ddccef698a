#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "combat/damage/IDamageable.h"
#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"

class BoxCollider;
class RigidBody;

// Something that can be hurt, which keeps every hit it took.
class Target final : public Behaviour, public IDamageable {
public:
    bool Damage(const DamageData& aDamageData) override;
    bool Die(const DamageData& aDamageData) override;

    float health = 100.0f;
    std::vector<DamageData> hits;
    float Taken() const;
};

// A small world for the weapons: the project's layers and gravity, the effect and projectile resources
// that the tests name, and the per-track managers started as a track starts them. The shared data holds only
// what a test gives it.
class CombatTest : public testing::Test {
protected:
    CombatTest();
    ~CombatTest() override;

    // Read as the data file's text of sections.
    static void SetData(std::string_view aText);
    // A box of that size with a collider, on the layer, and with a body of that mass when it is above 0.
    static Handle<SceneObject> Box(std::string_view aName, Vector3 aPosition, Vector3 aSize = Vector3::one,
                                   float aMass = 0.0f, int aLayer = 0);
    static Handle<Target> TargetBox(std::string_view aName, Vector3 aPosition, float aMass = 0.0f);

    ScratchFolder folder;
    LogCapture log;
};
