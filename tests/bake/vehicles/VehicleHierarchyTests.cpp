#include <set>

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// The baked vehicles that the game moves by name: every object that the set-up, the animated parts and the
// wrecks look up is there, where it is looked for, and shaped so that it turns about the axis it is turned
// by.

namespace {

// How the game moves a part, and so which axis its mesh must be balanced on or hang from.
enum class Motion {
    SpinX,        // cogs: centred on their x axis
    SpinZ,        // drill bits: centred on their z axis
    Mesh,         // only needs a mesh
    Bone,         // a bone of a skin, which carries no mesh of its own
    HingeLeft,    // a door on local y that reaches from its hinge towards +x
    HingeRight,   // ... towards -x
    StretchLeft,  // a curtain scaled along x from its origin towards +x
    StretchRight,
    Aim,  // a turret, gun or rail aimed along its own z: it reaches forward of its origin, balanced across it
    Point,  // a fire point or a reference: an empty object, placed and turned
};

struct Part {
    std::string name;
    Motion motion;
};

struct VehicleCase {
    std::string name;
    int axles;  // 0 for an animal
    std::vector<Part> parts;
};

std::vector<Part> Numbered(const std::string& aPrefix, int aCount, Motion aMotion) {
    std::vector<Part> parts;
    for (int i = 1; i <= aCount; ++i) parts.push_back({fmt::format("{}{:02}", aPrefix, i), aMotion});
    return parts;
}

// The four self-aiming guns at the corners of a troop bay, each with the fixed reference beside it.
std::vector<Part> CornerGuns(const std::string& aVehicle) {
    std::vector<Part> parts;
    for (const char* corner : {"Left", "LeftBack", "Right", "RightBack"}) {
        parts.push_back({aVehicle + corner + "Gun", Motion::Aim});
        parts.push_back({aVehicle + corner + "GunLocation", Motion::Point});
    }
    return parts;
}

std::vector<Part> Joined(std::vector<Part> aFirst, const std::vector<Part>& aSecond) {
    aFirst.insert(aFirst.end(), aSecond.begin(), aSecond.end());
    return aFirst;
}

const std::vector<VehicleCase> vehicles = {
    {"Tank", 2,
     Joined({{"TankTrackRight", Motion::Mesh},
             {"TankTrackLeft", Motion::Mesh},
             {"TankTurret", Motion::Aim},
             {"TankTurretBase", Motion::Aim},
             {"TankTurretGun", Motion::Aim},
             {"TankTurretGunFire_Dummy", Motion::Point}},
            Numbered("TankCog", 8, Motion::SpinX))},
    {"PanzerTruck", 3,
     Joined(Joined({{"PanzerTruckTracks", Motion::Mesh}}, Numbered("PanzerTruckCog", 4, Motion::SpinX)),
            CornerGuns("PanzerTruck"))},
    {"Drill",
     2,
     {{"DrillTracks", Motion::Mesh},
      {"DrillHead", Motion::SpinZ},
      {"DrillSmalldrillL01", Motion::SpinZ},
      {"DrillSmalldrillL02", Motion::SpinZ},
      {"DrillSmalldrillR01", Motion::SpinZ},
      {"DrillSmalldrillR02", Motion::SpinZ}}},
    {"Camper", 2, {{"CamperCurtainLeft", Motion::StretchLeft}, {"CamperCurtainRight", Motion::StretchRight}}},
    {"Undertaker",
     2,
     {{"UndertakerRearDoorLeft", Motion::HingeLeft}, {"UndertakerRearDoorRight", Motion::HingeRight}}},
    {"ArmoredTruck",
     2,
     {{"ArmoredTruckDoorLeft", Motion::HingeLeft}, {"ArmoredTruckDoorRight", Motion::HingeRight}}},
    {"Scud", 4, {{"ScudCarrier", Motion::Aim}, {"ScudMissile", Motion::Aim}}},
    {"Mammoth", 5, {}},
    {"Schoolbus", 2, {}},
    {"PetiteXs", 2, {}},
    {"Vulcan", 2, {}},
    {"Bullet350", 2, {}},
    {"Stingray", 2, {}},
    {"Evader", 2, {}},
    {"Meister", 2, {}},
    {"Chisai", 2, {}},
    {"Rebel", 2, {}},
    {"Taxi", 2, {}},
    {"Hound", 2, {}},
    {"Spryster", 2, {}},
    {"Police", 2, {}},
    {"Viper", 2, {}},
    {"Spear", 2, {}},
    {"Kodai", 2, {}},
    {"Ichiban", 2, {}},
    {"Inferno", 2, {}},
    {"Giant", 2, {}},
    {"Tsunami", 2, {}},
    {"Miyamoto", 2, {}},
    {"Panini", 2, {}},
    {"Macari", 2, {}},
    {"GTBlaze", 2, {}},
    {"Eagle", 2, {}},
    {"Vice", 2, {}},
    {"Jester", 2, {}},
    {"Mule", 2, {}},
    {"Bison", 3, {}},
    {"Juggernaut", 3, {}},
    {"Tumbler", 3, {}},
    {"Sunstorm", 2, {}},
    {"ADP", 2, {}},
    {"BTOne", 2, {}},
    {"Mantis", 2, {}},
    {"VulcanM6", 2, {}},
    {"PetiteXsMk2", 2, {}},
    {"SprysterTurbo", 2, {}},
    {"DevilDB9", 2, {}},
    {"ForceZ", 3, {}},
    {"PhaserGTI", 2, {}},
    {"MyokoGiant", 2, {}},
    {"PantherV8", 2, {}},
    {"Inferno66", 2, {}},
    {"GTBlazeMk3", 2, {}},
    {"R18", 2, {}},
    {"Rhino", 3, {}},
    {"KillRod", 2, {}},
    {"Taurus", 2, {}},
    {"DXTurbo", 2, {}},
    {"Fox", 2, {}},
    {"LightningGTR", 2, {}},
    {"Tyrant", 2, {}},
    {"Horse",
     0,
     {{"HorseMedium Bip", Motion::Bone},
      {"HorseMedium Spine", Motion::Bone},
      {"HorseMedium Pelvis", Motion::Bone}}},
};

class BakedVehicles : public testing::TestWithParam<VehicleCase> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ContentFolder() / "Project.json"))
            GTEST_SKIP() << "no baked content in " << ContentFolder();
        Engine::Install(ContentFolder());
        SceneFile::skipsUnknownClasses = true;
    }

    // The first root of a baked scene file.
    static Handle<SceneObject> RootOf(const std::string& anAddress) {
        const auto file = Resources::Load<SceneFile>(anAddress);
        if (!file || file->Roots().empty()) return {};
        return file->Roots().front();
    }
};

class BakedModel : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ContentFolder() / "Project.json"))
            GTEST_SKIP() << "no baked content in " << ContentFolder();
        Engine::Install(ContentFolder());
        SceneFile::skipsUnknownClasses = true;
    }
};

const Mesh* MeshOf(const SceneObject& anObject) {
    if (const Handle<MeshRenderer> renderer = anObject.Get<MeshRenderer>(); renderer && renderer->mesh)
        return &*renderer->mesh;
    return nullptr;
}

Handle<SceneObject> DirectChild(const SceneObject& aParent, const std::string& aName) {
    for (const Handle<SceneObject>& child : aParent.Children()) {
        if (child->Name() == aName) return child;
    }
    return {};
}

void ExpectShapedFor(const SceneObject& aPart, Motion aMotion) {
    SCOPED_TRACE(aPart.Name());
    // A part of several meshes, such as a pair of cogs, is judged by all of them in its own frame.
    std::optional<Bounds> bounds;
    aPart.Walk(SceneObject::Search::IncludeInactive, [&](SceneObject& anObject) {
        const Mesh* mesh = MeshOf(anObject);
        if (!mesh) return;
        const Affine toPart = aPart.LocalToWorld().Inverse() * anObject.LocalToWorld();
        for (const Vector3 corner : {mesh->bounds.Min(), mesh->bounds.Max()}) {
            const Vector3 point = toPart.TransformPoint(corner);
            bounds = bounds ? Bounds::FromCorners(Min(bounds->Min(), point), Max(bounds->Max(), point))
                            : Bounds{point, Vector3::zero};
        }
    });
    if (aMotion == Motion::Point) {
        EXPECT_FALSE(bounds) << "an empty point carries no mesh";
        return;
    }
    if (aMotion == Motion::Bone) return;
    ASSERT_TRUE(bounds) << "no mesh";
    const float size = bounds->extents.Length();
    switch (aMotion) {
        case Motion::SpinX:
            EXPECT_NEAR(bounds->center.y, 0.0f, 0.05f * size);
            EXPECT_NEAR(bounds->center.z, 0.0f, 0.05f * size);
            break;
        case Motion::SpinZ:
            EXPECT_NEAR(bounds->center.x, 0.0f, 0.05f * size);
            EXPECT_NEAR(bounds->center.y, 0.0f, 0.05f * size);
            break;
        case Motion::HingeLeft:
        case Motion::StretchLeft: EXPECT_GT(bounds->Min().x, -0.05f); break;
        case Motion::HingeRight:
        case Motion::StretchRight: EXPECT_LT(bounds->Max().x, 0.05f); break;
        case Motion::Aim:
            EXPECT_GT(bounds->center.z, 0.0f) << "it reaches forward of where it turns";
            EXPECT_NEAR(bounds->center.x, 0.0f, 0.25f * size);
            break;
        case Motion::Mesh:
        case Motion::Bone:
        case Motion::Point: break;
    }
    if (aMotion == Motion::HingeLeft || aMotion == Motion::HingeRight) {
        EXPECT_NEAR(aPart.LocalEulerAngles().Length(), 0.0f, 1e-3f) << "a closed door stands unturned";
    }
}

}  // namespace

TEST_P(BakedVehicles, HaveTheObjectsTheGameLooksUp) {
    const VehicleCase& vehicle = GetParam();
    const std::string& name = vehicle.name;
    const Handle<SceneObject> root = RootOf("Prefabs/Vehicles/Cars/" + name + "_Prefab");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), name + "_Prefab");
    EXPECT_EQ(root->LocalPosition(), Vector3::zero);

    const Handle<SceneObject> body = DirectChild(*root, name);
    ASSERT_TRUE(body) << "the body is a direct child";
    EXPECT_TRUE(MeshOf(*body)) << "the body carries the mesh";
    EXPECT_GT(body->LocalPosition().y, 0.0f);
    EXPECT_NEAR(body->LocalEulerAngles().Length(), 0.0f, 1e-3f);
    EXPECT_TRUE(DirectChild(*root, name + "Smoke_Dummy")) << "the smoke dummy is a direct child";

    // Wheels come in pairs, each with a mesh of its own, hub at its origin.
    for (int axle = 0; axle < 6; ++axle) {
        for (const char side : {'L', 'R'}) {
            const std::string wheelName =
                fmt::format("{}Wheel_{}{}", name, side, axle == 0 ? "F" : fmt::format("B{}", axle));
            const Handle<SceneObject> wheel = DirectChild(*root, wheelName);
            EXPECT_EQ(static_cast<bool>(wheel), axle < vehicle.axles) << wheelName;
            if (!wheel) continue;
            const Mesh* mesh = MeshOf(*wheel);
            ASSERT_TRUE(mesh) << wheelName;
            EXPECT_NEAR(mesh->bounds.center.y, 0.0f, 0.02f) << wheelName;
            EXPECT_NEAR(mesh->bounds.center.z, 0.0f, 0.02f) << wheelName;
        }
    }

    // Without these the loadout has nowhere to go.
    for (const char* mount : {"FrontWeapon1", "LeftWeapon1", "RightWeapon1", "RearWeapon1"})
        EXPECT_TRUE(body->FindDescendant(name + mount + "_Dummy")) << mount;
    // The flank guns cross the middle a fight's distance ahead, so that both can hit a car straight ahead.
    for (const char* mount : {"LeftWeapon1", "RightWeapon1"}) {
        const Handle<SceneObject> dummy = body->FindDescendant(name + mount + "_Dummy");
        if (!dummy) continue;
        const Vector3 from = dummy->Position();  // the root stands unturned at the origin
        const Vector3 along = dummy->Forward();
        ASSERT_GT(along.z, 0.99f) << mount << " looks along the vehicle";
        const float meets = from.z - from.x * along.z / along.x;
        EXPECT_GT(meets, 20.0f) << mount;
        EXPECT_LT(meets, 45.0f) << mount;
    }

    for (const Part& part : vehicle.parts) {
        const Handle<SceneObject> found = root->FindDescendant(part.name);
        ASSERT_TRUE(found) << part.name;
        ExpectShapedFor(*found, part.motion);
    }

    const Handle<SceneObject> wreck = RootOf("Prefabs/Debris/" + name + "Debris_Prefab");
    ASSERT_TRUE(wreck);
    EXPECT_TRUE(DirectChild(*wreck, name + "Destroyed"));
    if (vehicle.axles > 0) {
        const Handle<SceneObject> proxyHolder = RootOf("3D/Cars/" + name);
        ASSERT_TRUE(proxyHolder);
        const Handle<SceneObject> proxy = proxyHolder->FindDescendant(name + "Proxy");
        ASSERT_TRUE(proxy);
        ASSERT_TRUE(MeshOf(*proxy));
        EXPECT_GT(MeshOf(*proxy)->bounds.Min().y, 0.0f) << "the proxy clears the ground";
    }
    EXPECT_EQ(Resources::Missing(), std::vector<std::string>{});
}

// Eight vehicles share a frame with the track, so a vehicle drawn close by keeps to a budget. A wheel beyond
// the fourth, or the track and cogs that stand in for it, brings its own share. A boss fights the player with
// few others about, so it may show more.
TEST_P(BakedVehicles, KeepTheirNearModelWithinTheTriangleBudget) {
    constexpr size_t budget = 2500;
    constexpr size_t bossBudget = 3000;
    constexpr size_t perExtraWheel = 120;
    static const std::set<std::string> bosses = {"ArmoredTruck", "Camper", "Drill",  "KillRod",
                                                 "PanzerTruck",  "R18",    "Rhino",  "Scud",
                                                 "Schoolbus",    "Tank",   "Taurus", "Undertaker"};
    const VehicleCase& vehicle = GetParam();
    const Handle<SceneObject> root = RootOf("Prefabs/Vehicles/Cars/" + vehicle.name + "_Prefab");
    ASSERT_TRUE(root);
    size_t triangles = 0;
    root->Walk(SceneObject::Search::IncludeInactive, [&](SceneObject& anObject) {
        const Mesh* mesh = nullptr;
        if (const Handle<MeshRenderer> renderer = anObject.Get<MeshRenderer>();
            renderer && renderer->IsEnabled())
            mesh = renderer->mesh ? &*renderer->mesh : nullptr;
        if (const Handle<SkinnedMeshRenderer> skin = anObject.Get<SkinnedMeshRenderer>();
            skin && skin->IsEnabled())
            mesh = skin->mesh ? &*skin->mesh : nullptr;
        if (!mesh) return;
        for (const auto& part : mesh->parts) triangles += part.size() / 3;
    });
    const size_t wheels = static_cast<size_t>(vehicle.axles) * 2;
    const size_t allowed = bosses.contains(vehicle.name) ? bossBudget : budget;
    EXPECT_LE(triangles, allowed + perExtraWheel * (std::max<size_t>(wheels, 4) - 4)) << vehicle.name;
}

TEST_F(BakedModel, TankSharesOneTreadMaterialAcrossBothTracks) {
    const auto file = Resources::Load<SceneFile>("Prefabs/Vehicles/Cars/Tank_Prefab");
    ASSERT_TRUE(file && !file->Roots().empty());
    const Handle<SceneObject> root = file->Roots().front();
    const Handle<SceneObject> left = root->FindDescendant("TankTrackLeft");
    const Handle<SceneObject> right = root->FindDescendant("TankTrackRight");
    ASSERT_TRUE(left && right);
    const auto materials = [](const SceneObject& aTrack) { return aTrack.Get<MeshRenderer>()->materials; };
    ASSERT_FALSE(materials(*right).empty());
    EXPECT_EQ(materials(*left).front(), materials(*right).front());
}

INSTANTIATE_TEST_SUITE_P(Roster, BakedVehicles, testing::ValuesIn(vehicles),
                         [](const testing::TestParamInfo<VehicleCase>& anInfo) { return anInfo.param.name; });

using BakedHorse = BakedModel;

TEST_F(BakedHorse, IsSkinnedWithItsGaits) {
    const auto file = Resources::Load<SceneFile>("Prefabs/Vehicles/Cars/Horse_Prefab");
    ASSERT_TRUE(file && !file->Roots().empty());
    const Handle<SceneObject> root = file->Roots().front();

    const Handle<SceneObject> body = root->FindDescendant("Horse");
    ASSERT_TRUE(body && body->Get<MeshRenderer>()) << "the still body gives bounds and materials";
    const Handle<SceneObject> model = root->FindDescendant("HorseMedium");
    ASSERT_TRUE(model);
    const Handle<SkinnedMeshRenderer> skin = model->Get<SkinnedMeshRenderer>();
    ASSERT_TRUE(skin && skin->mesh);
    EXPECT_EQ(skin->mesh->skin.size(), skin->mesh->positions.size()) << "every vertex is weighted";
    for (const char* bone : {"HorseMedium Bip", "HorseMedium Spine", "HorseMedium Pelvis"}) {
        EXPECT_TRUE(model->FindDescendant(bone)) << bone;
        EXPECT_NE(std::ranges::find(skin->mesh->boneNames, bone), skin->mesh->boneNames.end()) << bone;
    }
    EXPECT_TRUE(root->FindDescendant("HorseSmoke_Dummy"));

    const Handle<AnimationPlayer> player = model->Get<AnimationPlayer>();
    ASSERT_TRUE(player);
    for (const char* clip : {"HorseIdle", "HorseWalk", "HorseTrot", "HorseGallop", "HorseAirborne"}) {
        const auto found = std::ranges::find(player->clips, std::string(clip), &AnimationClip::name);
        ASSERT_NE(found, player->clips.end()) << clip;
        EXPECT_GT(found->Duration(), 0.0f) << clip;
        // Every track must find its bone, or the gait silently loses a leg.
        for (const AnimationTrack& track : found->tracks)
            EXPECT_TRUE(model->FindDescendant(track.target)) << clip << " " << track.target;
    }
    EXPECT_EQ(Resources::Missing(), std::vector<std::string>{});
}
