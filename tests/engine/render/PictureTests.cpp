#include "Stage.h"
#include "engine/platform/Screen.h"
#include "engine/render/Decal.h"
#include "engine/render/Environment.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/TestSupport.h"

// Pictures read back from the offscreen renderer. Each case is one that a mirrored axis, a flipped winding or
// a lost uniform would spoil without any error.

using namespace stage;

namespace {
constexpr int width = 320, height = 180;

// Where a world point shows in a picture of that camera, as shares from the top left.
Color32 Seen(const Image& anImage, const Camera& aCamera, Vector3 aPoint) {
    const Vector3 viewport = aCamera.WorldToViewport(aPoint);
    return Sample(anImage, viewport.x, 1.0f - viewport.y);
}

// A lit grey floor through the origin, seen from above and behind.
struct Floor {
    Floor() {
        Place(Square(60.0f), Plain(Color::gray, Material::Shader::Lit), Vector3::zero,
              Quaternion::Euler(90, 0, 0));
        camera->Object().SetPosition({0.0f, 9.0f, -7.0f});
        camera->Object().LookAt({0.0f, 0.0f, 3.0f});
    }
    Handle<Camera> camera = MakeCamera();
};

Handle<Light> MakeLight(Light::Type aType, Vector3 aPosition, Vector3 anAngles) {
    const Handle<Light> light = SceneObject::Create("Light")->Add<Light>();
    light->type = aType;
    light->Object().SetPose(aPosition, Quaternion::Euler(anAngles));
    return light;
}

void DimAmbient() {
    Environment& environment = *SceneObject::Create("Environment")->Add<Environment>();
    environment.ambientSky = environment.ambientGround = Color{0.1f, 0.1f, 0.1f};
}
}  // namespace

TEST(RenderPicture, ShowsRightAsRightAndUpAsUp) {
    const Handle<Camera> camera = MakeCamera();
    Place(Square(), Plain(Color::red), {3, 0, 10});
    Place(Square(), Plain(Color::green), {0, 3, 10});
    const Image picture = Graphics::Render(*camera, width, height);

    EXPECT_EQ(Seen(picture, *camera, {3, 0, 10}), (Color32{255, 0, 0}));
    EXPECT_EQ(Seen(picture, *camera, {0, 3, 10}), (Color32{0, 255, 0}));
    // Mirrored, either would land on black.
    EXPECT_GT(Sample(picture, 0.5f + 0.5f * 3.0f / (10.0f * camera->Spread() * camera->Aspect()), 0.5f).r,
              200);
    EXPECT_GT(Sample(picture, 0.5f, 0.5f - 0.5f * 3.0f / (10.0f * camera->Spread())).g, 200);
}

TEST(RenderPicture, DrawsTheFrontOfATriangleAndSkipsItsBack) {
    const Handle<Camera> camera = MakeCamera();
    const Asset<Material> twoSided = Plain(Color::blue);
    twoSided->doubleSided = true;
    const struct {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Asset<Material> material;
        bool shows;
    } cases[] = {
        {{-3, 0, 10}, Quaternion::identity, Vector3::one, Plain(Color::red), true},
        {{0, 0, 10}, Quaternion::Euler(0, 180, 0), Vector3::one, Plain(Color::green), false},  // from behind
        {{3, 0, 10}, Quaternion::Euler(0, 180, 0), Vector3::one, twoSided, true},
        // Mirroring by a negative scale reverses the winding, and the renderer must turn it back.
        {{0, 3, 10}, Quaternion::identity, {-1, 1, 1}, Plain(Color::white), true},
        {{0, -3, 10}, Quaternion::Euler(0, 180, 0), {-1, 1, 1}, Plain(Color::white), false},
    };
    for (const auto& c : cases) Place(Square(), c.material, c.position, c.rotation, c.scale);
    const Image picture = Graphics::Render(*camera, width, height);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y);
        EXPECT_EQ(Brightness(Seen(picture, *camera, c.position)) > 0, c.shows);
    }
}

TEST(RenderPicture, TheSunCastsAShadowUnlessShadowsAreOff) {
    Floor floor;
    const Handle<Light> sun = MakeLight(Light::Type::Directional, {}, {60, 90, 0});  // falls towards +x
    // A post 3 high at the origin throws its shadow from x = 0.5 to 2.2.
    Place(Cube(), Plain(Color::gray, Material::Shader::Lit), {0, 1.5f, 0}, Quaternion::identity, {1, 3, 1});
    const Vector3 shaded{1.5f, 0, 0}, open{-3, 0, 0};

    const struct {
        Quality::Shadows quality;
        Light::Shadows sunShadows;
        bool shades;
    } cases[] = {
        {Quality::Shadows::HardAndSoft, Light::Shadows::Soft, true},
        {Quality::Shadows::HardAndSoft, Light::Shadows::Hard, true},
        {Quality::Shadows::HardOnly, Light::Shadows::Soft, true},
        {Quality::Shadows::Off, Light::Shadows::Soft, false},
        {Quality::Shadows::HardAndSoft, Light::Shadows::None, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.quality) << "," << static_cast<int>(c.sunShadows));
        Quality::shadows = c.quality;
        sun->shadows = c.sunShadows;
        const Image picture = Graphics::Render(*floor.camera, width, height);
        const int inShadow = Brightness(Seen(picture, *floor.camera, shaded));
        const int inSun = Brightness(Seen(picture, *floor.camera, open));
        if (c.shades) {
            EXPECT_LT(inShadow * 3, inSun * 2) << inShadow << " against " << inSun;
            EXPECT_GT(Graphics::Statistics().shadowTriangles, 0);
        } else {
            EXPECT_NEAR(inShadow, inSun, 6);
            EXPECT_EQ(Graphics::Statistics().shadowTriangles, 0);
        }
    }
}

TEST(RenderPicture, LampsLightWithinTheirRangeAndCone) {
    DimAmbient();
    Floor floor;
    const struct {
        Light::Type type;
        Vector3 position, angles;
        Vector3 lit, unlit;
    } cases[] = {
        {Light::Type::Point, {0, 1, 3}, {}, {0, 0, 3}, {5, 0, 3}},
        // Pointing straight down with a 40° cone: right below is lit, beside it only within 1.1.
        {Light::Type::Spot, {0, 3, 3}, {90, 0, 0}, {0, 0, 3}, {2.5f, 0, 3}},
    };
    const Image dark = Graphics::Render(*floor.camera, width, height);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const Handle<Light> light = MakeLight(c.type, c.position, c.angles);
        light->range = 4.5f;
        light->intensity = 2.0f;
        light->spotAngle = 40.0f;
        const Image picture = Graphics::Render(*floor.camera, width, height);
        EXPECT_GT(Brightness(Seen(picture, *floor.camera, c.lit)),
                  Brightness(Seen(dark, *floor.camera, c.lit)) + 150);
        EXPECT_NEAR(Brightness(Seen(picture, *floor.camera, c.unlit)),
                    Brightness(Seen(dark, *floor.camera, c.unlit)), 6);
        light->Object().Destroy();
        light->SetEnabled(false);
    }
}

TEST(RenderPicture, OnlyTheStrongestLampsWithinTheBudgetAreLit) {
    DimAmbient();
    Floor floor;
    const Handle<Light> strong = MakeLight(Light::Type::Point, {-3, 1, 3}, {});
    const Handle<Light> weak = MakeLight(Light::Type::Point, {3, 1, 3}, {});
    strong->intensity = 3.0f;
    weak->intensity = 1.0f;
    strong->range = weak->range = 4.0f;
    for (const int budget : {1, 2}) {
        SCOPED_TRACE(budget);
        Quality::pixelLightCount = budget;
        const Image picture = Graphics::Render(*floor.camera, width, height);
        EXPECT_GT(Brightness(Seen(picture, *floor.camera, {-3, 0, 3})), 300);
        EXPECT_EQ(Brightness(Seen(picture, *floor.camera, {3, 0, 3})) > 150, budget == 2);
    }
}

TEST(RenderPicture, ADecalLiesOnTheFloorInsideItsBox) {
    Floor floor;
    const Image bare = Graphics::Render(*floor.camera, width, height);
    const Handle<SceneObject> box = SceneObject::Create("Decal");
    box->SetPose({0, 0, 3}, Quaternion::Euler(90, 0, 0));  // projecting downwards
    box->SetLocalScale({2, 2, 1});
    const Handle<Decal> decal = box->Add<Decal>();
    decal->materials = {Plain(Color::red)};
    decal->materials[0]->depthBias = 1.0f;

    const Image picture = Graphics::Render(*floor.camera, width, height);
    for (const Vector3 inside : {Vector3{0.5f, 0, 3.5f}, Vector3{-0.8f, 0, 2.2f}})
        EXPECT_EQ(Seen(picture, *floor.camera, inside), (Color32{255, 0, 0}));
    for (const Vector3 outside : {Vector3{1.6f, 0, 3}, Vector3{0, 0, 4.4f}, Vector3{0, 0, 1.5f}})
        EXPECT_EQ(Seen(picture, *floor.camera, outside), Seen(bare, *floor.camera, outside));
}

TEST(RenderCulling, DrawsOnlyWhatIsInViewAndWithinReach) {
    const Handle<Camera> camera = MakeCamera();
    Place(Square(), Plain(Color::red), {0, 0, 10});
    Place(Square(), Plain(Color::red), {0, 0, -10});   // behind
    Place(Square(), Plain(Color::red), {40, 0, 10});   // far to the side
    Place(Square(), Plain(Color::red), {0, 0, 5000});  // beyond the far plane
    Place(Square(), Plain(Color::red), {1, 0, 30})->cullDistance = 20.0f;
    camera->Object().SetLayer(0);
    Place(Square(), Plain(Color::red), {-1, 0, 30})->Object().SetLayer(3);
    camera->layerCullDistances[3] = 25.0f;

    Graphics::Render(*camera, width, height);
    EXPECT_EQ(Graphics::Statistics().triangles, 2);
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

TEST(RenderSkin, BonesThatAreSceneObjectsBendTheMesh) {
    const Handle<SceneObject> body = SceneObject::Create("Body");
    const Handle<SceneObject> hip = SceneObject::Create("Hip", body.Get());
    const Handle<SceneObject> knee = SceneObject::Create("Knee", hip.Get());
    auto mesh = MakeAsset<Mesh>();
    mesh->positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh->normals.assign(3, -Vector3::forward);
    mesh->parts = {{0, 1, 2}};
    mesh->skin = {{{0}, {1.0f}}, {{1}, {1.0f}}, {{0, 1}, {0.5f, 0.5f}}};
    mesh->boneNames = {"Hip", "Knee"};
    mesh->bindPoses = {Affine{}, Affine{}};
    mesh->Changed();
    const Handle<SkinnedMeshRenderer> skin = body->Add<SkinnedMeshRenderer>();
    skin->mesh = mesh;

    knee->SetLocalPosition({0, 0, 4});
    hip->SetLocalPosition({2, 0, 0});
    const Renderer::Geometry posed = skin->Prepare({});
    ASSERT_NE(posed.mesh, nullptr);
    EXPECT_TRUE(Near(posed.placement.TransformPoint(posed.mesh->positions[0]), {2, 0, 0}));
    EXPECT_TRUE(Near(posed.placement.TransformPoint(posed.mesh->positions[1]), {2, 1, 4}));
    EXPECT_TRUE(Near(posed.placement.TransformPoint(posed.mesh->positions[2]), {3, 1, 2}));
    const Bounds bounds = skin->WorldBounds();
    EXPECT_TRUE(Near(bounds.Min(), {2, 0, 0}));
    EXPECT_TRUE(Near(bounds.Max(), {3, 1, 4}));
}

TEST(RenderPicture, FogTurnsTheFarGroundIntoTheHorizonsColour) {
    Environment& environment = *SceneObject::Create("Environment")->Add<Environment>();
    environment.fogColor = Color{0.2f, 0.6f, 0.9f};
    environment.fogStart = 10.0f;
    environment.fogEnd = 60.0f;
    const Asset<Material> ground = Plain(Color::white);
    ground->fog = true;
    // Two triangles whose corners lie far off and partly behind the camera, as terrain does.
    Place(Square(4000.0f), ground, Vector3::zero, Quaternion::Euler(90, 0, 0));
    const Handle<Camera> camera = MakeCamera();
    camera->Object().SetPosition({0, 2, 0});

    const Image picture = Graphics::Render(*camera, width, height);
    EXPECT_EQ(Seen(picture, *camera, {0, 0, 100}), (Color32{51, 153, 230}));
    EXPECT_EQ(Seen(picture, *camera, {0, 0, 5}), (Color32{255, 255, 255}));
    const Color32 between = Seen(picture, *camera, {0, 0, 30});
    EXPECT_GT(between.r, 51);
    EXPECT_LT(between.r, 255);

    ground->fog = false;
    EXPECT_EQ(Seen(Graphics::Render(*camera, width, height), *camera, {0, 0, 100}), (Color32{255, 255, 255}));
}

TEST(RenderPicture, ACameraDrawsIntoATextureThatAnotherShows) {
    Screen::SetResolution(320, 180, false);
    // A mirror camera far off to the side looks at a green square, into a texture.
    const Handle<Camera> mirror = MakeCamera();
    mirror->Object().SetPosition({100, 0, 0});
    mirror->target = MakeAsset<Texture>(64, 64);
    Place(Square(4.0f), Plain(Color::green), {100, 0, 3});
    // The main camera sees a screen that shows the texture.
    const Handle<Camera> main = MakeCamera();
    const Asset<Material> screen = Plain(Color::white);
    screen->mainTexture = mirror->target;
    Place(Square(2.0f), screen, {0, 0, 5});

    const Image picture = Graphics::CaptureScreen();
    EXPECT_EQ(Seen(picture, *main, {0, 0, 5}), (Color32{0, 255, 0}));
    EXPECT_EQ(Seen(picture, *main, {2, 0, 5}), (Color32{0, 0, 0}));
}

TEST(RenderPicture, TheColourFilterActsOnTheWholePicture) {
    const Handle<Camera> camera = MakeCamera();
    Place(Square(4.0f), Plain(Color{0.8f, 0.4f, 0.2f}), {0, 0, 5});
    const Handle<ColorGrading> grading = camera->Object().Add<ColorGrading>();
    const auto seen = [&] { return Seen(Graphics::Render(*camera, width, height), *camera, {0, 0, 5}); };
    const struct {
        float brightness;
        Color32 expected;
    } cases[] = {{1.0f, {204, 102, 51}}, {0.5f, {102, 51, 26}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brightness);
        grading->brightness = c.brightness;
        const Color32 color = seen();
        EXPECT_NEAR(color.r, c.expected.r, 2);
        EXPECT_NEAR(color.g, c.expected.g, 2);
        EXPECT_NEAR(color.b, c.expected.b, 2);
    }
    grading->brightness = 1.0f;
    grading->saturation = 0.0f;
    const Color32 grey = seen();
    EXPECT_NEAR(grey.r, grey.g, 2);
    EXPECT_NEAR(grey.g, grey.b, 2);
    EXPECT_GT(grey.r, 60);
    grading->SetEnabled(false);
    EXPECT_EQ(seen(), (Color32{204, 102, 51}));
}

TEST(RenderPicture, AmbientOcclusionDarkensTheGroundBesideAWall) {
    Floor floor;
    Place(Cube(), Plain(Color::gray, Material::Shader::Lit), {0, 1.5f, 3}, Quaternion::identity, {6, 3, 1});
    const Vector3 crease{0, 0, 2.3f}, open{0, 0, -2.0f};
    const Image plain = Graphics::Render(*floor.camera, width, height);
    floor.camera->Object().Add<AmbientOcclusion>()->intensity = 1.0f;
    for (const auto preset : {AmbientOcclusion::Preset::Fastest, AmbientOcclusion::Preset::HighestQuality}) {
        SCOPED_TRACE(static_cast<int>(preset));
        floor.camera->Object().Get<AmbientOcclusion>()->preset = preset;
        const Image shaded = Graphics::Render(*floor.camera, width, height);
        EXPECT_LT(Brightness(Seen(shaded, *floor.camera, crease)) + 30,
                  Brightness(Seen(plain, *floor.camera, crease)));
        EXPECT_NEAR(Brightness(Seen(shaded, *floor.camera, open)),
                    Brightness(Seen(plain, *floor.camera, open)), 9);
    }
}

TEST(RenderPicture, MotionBlurStreaksOnlyWhileTheCameraMoves) {
    const Handle<Camera> camera = MakeCamera();
    Place(Square(4.0f), Plain(Color::red), {0, 0, 10});
    const Handle<MotionBlur> blur = camera->Object().Add<MotionBlur>();
    blur->exposure = frameTime;
    blur->qualityLevel = 3;
    // Pixels of the middle row that are neither the square nor the background.
    const auto smeared = [&](float aStep) {
        camera->Object().SetPosition(camera->Object().Position() + Vector3::right * aStep);
        RunFrames(1);
        Graphics::Render(*camera, width, height);
        camera->Object().SetPosition(camera->Object().Position() + Vector3::right * aStep);
        RunFrames(1);
        const Image picture = Graphics::Render(*camera, width, height);
        int count = 0;
        for (int x = 0; x < picture.width; ++x)
            count += picture.At(x, height / 2).r > 20 && picture.At(x, height / 2).r < 235;
        return count;
    };
    const int still = smeared(0.0f);
    const int moving = smeared(0.3f);
    // The streak is capped at a little more than 1% of the picture.
    EXPECT_LE(still, 2);
    EXPECT_GE(moving, still + 3);
}

TEST(RenderPicture, PaintMirrorsTheSkyByItsGloss) {
    Environment& environment = *SceneObject::Create("Environment")->Add<Environment>();
    environment.sky = Plain(Color::white, Material::Shader::Sky);
    environment.sky->sky.zenith = Color{0.1f, 0.3f, 0.9f};
    const Handle<Camera> camera = MakeCamera();
    camera->Object().SetPosition({0, 6, 0});
    // Tilted away, so that the camera sees the sky's gradient in it.
    const Asset<Material> paint = Plain(Color::black, Material::Shader::Paint);
    Place(Square(6.0f), paint, {0, 2, 10}, Quaternion::Euler(60, 0, 0));
    const auto seen = [&] { return Seen(Graphics::Render(*camera, width, height), *camera, {0, 2, 10}); };

    paint->gloss = 0.0f;
    EXPECT_LT(Brightness(seen()), 10);
    paint->gloss = 1.0f;
    // Seen nearly head on, a fifth of the zenith's colour comes back; edge-on, more.
    const Color32 mirrored = seen();
    EXPECT_NEAR(mirrored.b, 0.2f * 0.9f * 255.0f, 6.0f);
    EXPECT_GT(mirrored.b, mirrored.r + 20);
}

TEST(RenderCamera, KeepsDepthApartFarAwayAndThroughANarrowLens) {
    const struct {
        float fieldOfView, distance, gap;
    } cases[] = {
        // 24 bits of depth from a near plane of 0.3 tell apart distance² / 5,000,000.
        {60.0f, 12000.0f, 60.0f},
        {60.0f, 1000.0f, 0.4f},
        {3.0f, 600.0f, 0.2f},
        {60.0f, 2.0f, 0.01f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        const Handle<Camera> camera = MakeCamera(c.fieldOfView);
        camera->farPlane = 13000.0f;
        const float size = c.distance * camera->Spread();
        // The nearer one is drawn first, so only the depth test keeps the farther one from covering it.
        const Handle<MeshRenderer> before = Place(Square(size * 0.5f), Plain(Color::red), {0, 0, c.distance});
        const Handle<MeshRenderer> behind =
            Place(Square(size), Plain(Color::green), {0, 0, c.distance + c.gap});
        EXPECT_EQ(Sample(Graphics::Render(*camera, width, height), 0.5f, 0.5f), (Color32{255, 0, 0}));
        for (const Handle<MeshRenderer>& renderer : {behind, before}) renderer->Object().DestroyNow();
        camera->Object().DestroyNow();
    }
}
