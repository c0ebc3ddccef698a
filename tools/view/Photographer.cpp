/*
 * Builds a small stage around one scene file and photographs it. The constructor places the
 * subject and all that surrounds it in the global Scene; Shoot then alternates between RunUntil,
 * which steps the world to a moment, and ShootViewpoints, which passes each camera pose to Snap.
 * Time runs only forwards, and the framing chosen at the first moment holds for the later ones.
 * The destructor clears the whole Scene, so only one Photographer can be in use at a time.
 */
#include "view/Photographer.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Quality.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace {
constexpr float frameTime = 1.0f / 60.0f;
// Degrees, used where --fov is not positive: this one for orbits, the next for shots, viewpoints
// and chases.
constexpr float modelLens = 30.0f;
constexpr float sceneLens = 60.0f;
// In the frame of the heading, where +z is ahead: 3 up and 7 behind.
constexpr Vector3 chaseOffset{0.0f, 3.0f, -7.0f};
constexpr float chasePitch = 10.0f;

// Puts the file's roots under one new holder, so that they can be moved and searched as a whole.
// The holder takes the last part of the address, "Track1" for "Scenes/Track1", which Snap uses as
// the default caption.
Handle<SceneObject> Place(const std::string& anAddress) {
    const auto file = Resources::Load<SceneFile>(anAddress);
    if (!file) Raise("there is no scene file \"{}\"", anAddress);
    const Handle<SceneObject> holder =
        SceneObject::Create(std::filesystem::path(anAddress).filename().string());
    for (const Handle<SceneObject>& root : file->Roots()) root->Instantiate(holder);
    return holder;
}

SceneObject& Named(const std::string& aName) {
    const Handle<SceneObject> object = Scene::Find(aName);
    if (!object) Raise("there is no active object \"{}\"", aName);
    return *object;
}

// As the player's graphics options set them, so that pictures show what each level costs and looks like.
void ApplyQuality(const std::string& aLevel, Camera& aCamera) {
    struct Level {
        const char* name;
        Quality::Shadows shadows;
        Quality::ShadowResolution resolution;
        float distance;
        std::array<float, 3> splits;
        AmbientOcclusion::Preset occlusion;
    };
    using enum Quality::Shadows;
    using enum Quality::ShadowResolution;
    using Preset = AmbientOcclusion::Preset;
    constexpr Level levels[] = {
        {"Off", Off, Low, 0.0f, {}, Preset::Fastest},
        {"Low", HardOnly, Low, 100.0f, {0.049686f, 0.150192f, 0.503065f}, Preset::Fastest},
        {"Medium", HardAndSoft, Medium, 200.0f, {0.049686f, 0.2f, 0.466667f}, Preset::Normal},
        {"High", HardAndSoft, High, 300.0f, {0.024782f, 0.2f, 0.466667f}, Preset::HighestQuality},
    };
    const Level& level = *std::ranges::find(levels, aLevel, &Level::name);
    Quality::shadows = level.shadows;
    // These are static settings that outlast this Photographer. With Off, resolution, distance and
    // splits stay as they were and no occlusion is added, so the rest of the Off row is not read.
    if (level.shadows != Off) {
        Quality::shadowResolution = level.resolution;
        Quality::shadowDistance = level.distance;
        Quality::shadowCascadeSplits = level.splits;
    }
    if (level.shadows == Off) return;
    aCamera.Object().Add<AmbientOcclusion>()->preset = level.occlusion;
}

// One square of 6000 by 6000 in two triangles of the same winding. Seen from near the middle, its
// edge lies beyond the backdrop's fogEnd of 2500.
Asset<Mesh> Plain() {
    constexpr float reach = 3000.0f;
    auto mesh = MakeAsset<Mesh>();
    mesh->positions = {{-reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, -reach}, {reach, 0, reach}};
    mesh->parts = {{0, 1, 2, 2, 1, 3}};
    mesh->Changed();
    return mesh;
}
}  // namespace

// Keeps a reference to the options, which must outlive this object.
Photographer::Photographer(const ViewOptions& anOptions, const std::string& anAddress)
    : options(anOptions), subject(Place(anAddress)), camera(SceneObject::Create("Viewer")->Add<Camera>()) {
    // Turned before AddBackdrop, which lays the ground at the lowest point of the turned bounds.
    subject->SetEulerAngles({options.turn[0], options.turn[1], options.turn[2]});
    // Extras are not children of the subject, so turn, speed, clip and framing pass them by. An
    // environment they bring does count in the next check.
    for (const std::string& extra : options.extras) Place(extra);
    if (Environment::Running().empty()) AddBackdrop();
    camera->farPlane = 13000.0f;
    ApplyQuality(options.quality, *camera);
    // Scene files can bring cameras of their own; only the viewer's stays enabled.
    for (Camera* other : Scene::FindAll<Camera>()) other->SetEnabled(other == camera);

    for (const auto& [x, y, z] : options.lamps) {
        // A child of the subject, so it turns and travels with it.
        const Handle<Light> lamp = SceneObject::Create("Lamp", subject)->Add<Light>();
        lamp->Object().SetLocalPosition({x, y, z});
        lamp->color = {1.0f, 0.78f, 0.5f};
        lamp->intensity = 1.5f;
        lamp->range = 9.0f;
    }
    for (AnimationPlayer* player : subject->GetAllInChildren<AnimationPlayer>()) {
        if (!options.clip.empty()) player->Play(options.clip);
    }
    for (ParticleSystem* system : subject->GetAllInChildren<ParticleSystem>()) {
        // Without --time no frame is run, and the systems stay as the scene set them up.
        if (options.times.empty()) break;
        system->emitting = true;
        system->Play();
        system->Emit(options.emitted);
    }
}

Photographer::~Photographer() {
    Scene::Clear();
}

void Photographer::AddBackdrop() const {
    const Handle<SceneObject> backdrop = SceneObject::Create("Backdrop");
    const Handle<Environment> environment = backdrop->Add<Environment>();
    environment->sky = MakeAsset<Material>(Material{.shader = Material::Shader::Sky});
    environment->fogStart = 100.0f;
    environment->fogEnd = 2500.0f;

    const Handle<Light> sun = SceneObject::Create("Sun", backdrop)->Add<Light>();
    sun->type = Light::Type::Directional;
    sun->color = {0.98f, 0.91f, 0.76f};
    sun->Object().SetEulerAngles({48.0f, 160.0f, 0.0f});

    if (options.night) {
        environment->fogColor = {0.1f, 0.12f, 0.22f};
        // The horizon takes the fog's colour, so distant ground fades into the sky. fogColor must
        // therefore be set first.
        environment->sky->sky = {.zenith = {0.02f, 0.03f, 0.09f},
                                 .horizon = environment->fogColor,
                                 .cloudCover = 0.0f,
                                 .stars = 1.0f};
        environment->ambientSky = environment->ambientGround = {0.24f, 0.27f, 0.4f};
        sun->color = {0.22f, 0.26f, 0.36f};
    }

    const Handle<MeshRenderer> ground = backdrop->Add<MeshRenderer>();
    ground->mesh = Plain();
    ground->castShadows = false;
    ground->SetMaterial(MakeAsset<Material>(Material{.color = {0.46f, 0.44f, 0.42f}}));
    const Bounds bounds = SubjectBounds();
    // A subject without size gives no floor height, so the ground goes a little below the origin:
    // 2 down for a radius of 20, and 0.5 down for a radius of 0.
    backdrop->SetPosition(Vector3::up * (bounds.extents == Vector3::zero
                                             ? -std::max(0.1f * options.radius, 0.5f)
                                             : bounds.Min().y));
}

Bounds Photographer::SubjectBounds() const {
    std::optional<Bounds> bounds;
    for (const Renderer* renderer : subject->GetAllInChildren<Renderer>()) {
        if (!renderer->IsEnabled() || renderer->IsEmpty()) continue;
        // The first renderer seeds the box; starting from a default one could pull in a point
        // where the subject is not. With no usable renderer, the result is a point at the
        // subject's position.
        if (!bounds) bounds = renderer->WorldBounds();
        bounds->Encapsulate(renderer->WorldBounds());
    }
    return bounds.value_or(Bounds{subject->Position()});
}

// Moments are taken in the order given and RunUntil cannot go back, so times should ascend: after
// 2, a 1 is still shot at 2 seconds. The pictures are moved out to the caller.
std::vector<Photograph> Photographer::Shoot() {
    for (const float moment : options.times.empty() ? std::vector{0.0f} : options.times) {
        RunUntil(moment);
        ShootViewpoints();
    }
    return std::move(photographs);
}

// Unlike SubjectBounds, this also counts a renderer that is empty.
bool Photographer::ShowsNothing() const {
    return subject->GetAllInChildren<Renderer>().empty();
}

void Photographer::RunUntil(float aTime) {
    // Half a frame of tolerance stops at the nearest frame despite rounding in the sum. For 0.5
    // the limit is 0.4917: 29 steps give 0.4833 and go on, 30 give 0.5 and stop.
    for (; time < aTime - frameTime * 0.5f; time += frameTime) {
        subject->SetPosition(subject->Position() + Vector3::forward * (options.speed * frameTime));
        Frame::Run(frameTime);
    }
}

void Photographer::ShootViewpoints() {
    const auto lens = [this](float aUsual) {
        return options.fieldOfView > 0.0f ? options.fieldOfView : aUsual;
    };
    // Framed once, at the first moment, so that the moments of an effect compare and a spark thrown far
    // later does not shrink the fireball to a dot.
    if (!framing) {
        const Bounds bounds = SubjectBounds();
        const bool fixed = options.radius > 0.0f;
        // Extents of (2, 1, 2) have length 3 and give 2.55. The floor of 0.1 keeps the camera off
        // the centre when the subject has no size.
        const float radius = fixed ? options.radius : std::max(bounds.extents.Length() * 0.85f, 0.1f);
        framing = {fixed ? subject->Position() + Vector3::up * (radius * 0.35f) : bounds.center, radius};
    }
    // The centre is a fixed place in the world, so with --speed the subject moves through the
    // picture and is not followed.
    const auto [center, radius] = *framing;
    for (const auto& [yaw, pitch] : options.orbits) {
        // The added 180 puts the camera on the +z side, looking back along -z, for yaw 0. The
        // angle is the world's and ignores --turn.
        const Quaternion rotation = Quaternion::Euler(pitch, 180.0f + yaw, 0.0f);
        // The sine makes a sphere of this radius just touch the upper and lower edges of the view:
        // at 30 degrees, radius 1 needs 1 / sin 15 = 3.86.
        const float distance = radius / std::sin(ToRadians(lens(modelLens) * 0.5f));
        Snap(center + rotation * Vector3::back * distance, rotation, lens(modelLens), "");
    }
    for (const auto& [x, y, z, atX, atY, atZ] : options.shots) {
        Snap({x, y, z}, Quaternion::Look({atX - x, atY - y, atZ - z}), lens(sceneLens), "");
    }
    // Looked up again at each moment, so an object that moves takes its viewpoint along.
    for (const std::string& name : options.viewpoints) {
        Snap(Named(name).Position(), Named(name).Rotation(), lens(sceneLens), name);
    }
    for (const std::string& name : options.chased) {
        const SceneObject& object = Named(name);
        // Roots of a placed file have the holder as parent, so they count as siblings too. The
        // last sibling has no next and uses its own forward. With the next one towards +x, the
        // camera stands 7 towards -x and 3 up.
        const SceneObject* next = object.Parent()->Child(object.SiblingIndex() + 1);
        const Vector3 ahead = next ? next->Position() - object.Position() : object.Forward();
        const Quaternion heading = Quaternion::Look(ahead);
        Snap(object.Position() + heading * chaseOffset, heading * Quaternion::Euler(chasePitch, 0, 0),
             lens(sceneLens), name);
    }
}

void Photographer::Snap(Vector3 aPosition, Quaternion aRotation, float aFieldOfView,
                        const std::string& aPlace) {
    camera->Object().SetPose(aPosition, aRotation);
    camera->fieldOfView = aFieldOfView;
    Image image = Graphics::Render(*camera, options.size[0], options.size[1]);
    std::string caption = aPlace.empty() ? subject->Name() : aPlace;
    // Shows the time reached, not the one asked for: 0.11 stops after 7 frames and reads 0.12s.
    if (!options.times.empty()) caption += fmt::format(" {:.2f}s", time);
    // Read straight after Render, so that the figures belong to this picture.
    const DrawStatistics cost = Graphics::Statistics();
    fmt::print("{}: {} triangles in {} calls, {} for shadows\n", caption, cost.triangles, cost.drawCalls,
               cost.shadowTriangles);
    photographs.push_back({std::move(image), std::move(caption)});
}
