/*
 * Builds small scenes of a floor, posts, lamps or sky, renders them and compares the brightness or
 * colour at chosen world points. Seen finds the pixel of such a point through the camera, so the
 * points must be in view and not hidden. The quality settings are static and shared by all scenes,
 * so a test sets those it depends on before it renders. Where a pixel alone could mislead, the
 * render statistics show whether shadow work was done at all.
 */
#include "Stage.h"
#include "engine/render/Environment.h"
#include "engine/render/Flare.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "support/TestSupport.h"

// The sun, its shadows, lamps, fog and reflections, read back as pixels. Each compares a lit pixel with one
// that the light must not reach, so a lost uniform or a wrong sign shows.

using namespace stage;

TEST(RenderPicture, TheSunCastsAShadowUnlessShadowsAreOff) {
    Floor floor;
    const Handle<Light> sun = MakeLight(Light::Type::Directional, {}, {60, 90, 0});  // falls towards +x
    // A post 3 high at the origin throws its shadow from x = 0.5 to 2.2.
    Place(Cube(), Plain(Color::gray, Material::Shader::Lit), {0, 1.5f, 0}, Quaternion::identity, {1, 3, 1});
    // Under a sun 60° high, a post of height 3 throws a shadow 3 / tan 60° = 1.73 long. Added to
    // its far face at 0.5 this gives 2.23, so the point at 1.5 is well inside, and the open one
    // lies on the sun's side.
    const Vector3 shaded{1.5f, 0, 0}, open{-3, 0, 0};

    // A soft sun must still cast when only hard shadows are allowed, while either side switched
    // off is enough to remove the shadow.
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
            // In whole numbers this asks for less than two thirds of the sunlit brightness:
            // against 300 in the sun, the shade must stay below 200.
            EXPECT_LT(inShadow * 3, inSun * 2) << inShadow << " against " << inSun;
            EXPECT_GT(Graphics::Statistics().shadowTriangles, 0);
        } else {
            EXPECT_NEAR(inShadow, inSun, 6);
            // A count of zero shows that the shadow pass was skipped, and not drawn and then
            // ignored.
            EXPECT_EQ(Graphics::Statistics().shadowTriangles, 0);
        }
    }
}

TEST(RenderPicture, CopiesOfACasterThrowTheirShadowsInOneDraw) {
    Floor floor;
    MakeLight(Light::Type::Directional, {}, {60, 90, 0})->shadows = Light::Shadows::Hard;
    // With a single cascade the number of draws depends on the casters alone. The old value is put
    // back at the end, as the setting outlives the test.
    const int cascades = std::exchange(Quality::shadowCascades, 1);
    // The posts share one mesh and one material, which makes them copies of one another.
    const Asset<Mesh> cube = Cube();
    const Asset<Material> gray = Plain(Color::gray, Material::Shader::Lit);
    const float depths[] = {-2.5f, 0.0f, 2.5f};
    for (const float z : depths) Place(cube, gray, {0, 1.5f, z}, Quaternion::identity, {1, 3, 1});

    const Image picture = Graphics::Render(*floor.camera, width, height);
    // The shadows fall along x and the posts stand 2.5 apart in z, so each row shows its own
    // post's shadow. A draw that covered only the first copy would fail in the other rows.
    for (const float z : depths) {
        SCOPED_TRACE(z);
        const int inShadow = Brightness(Seen(picture, *floor.camera, {1.5f, 0, z}));
        const int inSun = Brightness(Seen(picture, *floor.camera, {-3, 0, z}));
        EXPECT_LT(inShadow * 3, inSun * 2) << inShadow << " against " << inSun;
    }
    EXPECT_EQ(Graphics::Statistics().shadowDrawCalls, 2);  // the floor and the posts
    Quality::shadowCascades = cascades;
}

TEST(RenderPicture, SoftShadowsHaveAWiderEdgeThanHardOnes) {
    Floor floor;
    const Handle<Light> sun = MakeLight(Light::Type::Directional, {}, {60, 90, 0});
    Place(Cube(), Plain(Color::gray, Material::Shader::Lit), {0, 1.5f, 0}, Quaternion::identity, {1, 3, 1});
    Quality::shadowResolution = Quality::ShadowResolution::Low;
    // Across the shadow's long edge, from the shade into the sun.
    const auto edgePixels = [&](Light::Shadows aKind) {
        sun->shadows = aKind;
        const Image picture = Graphics::Render(*floor.camera, 640, 360);
        const int shade = Brightness(Seen(picture, *floor.camera, {1.5f, 0, 0}));
        const int light = Brightness(Seen(picture, *floor.camera, {1.5f, 0, 2}));
        int between = 0;
        // The walk goes from the middle of the shadow across its edge at z = 0.5. Its steps of
        // 0.01 can land on one pixel several times, so the count gives the edge's width in
        // hundredths of a unit: 5 more means 0.05 wider.
        for (float z = 0.0f; z < 2.0f; z += 0.01f) {
            const int seen = Brightness(Seen(picture, *floor.camera, {1.5f, 0, z}));
            // The margin of 15 at both ends keeps small variations within the even shade and the
            // even light out of the count.
            between += seen > shade + 15 && seen < light - 15;
        }
        return between;
    };
    const int hard = edgePixels(Light::Shadows::Hard);
    const int soft = edgePixels(Light::Shadows::Soft);
    EXPECT_GT(soft, hard + 5) << hard << " against " << soft;
}

TEST(RenderPicture, LampsLightWithinTheirRangeAndCone) {
    DimAmbient();
    Floor floor;
    // The point lamp's unlit spot is 5 to the side and 1 below, about 5.1 away and so beyond the
    // range of 4.5. The spot lamp's is only about 3.9 away, within range, so the cone alone must
    // keep it dark.
    const struct {
        Light::Type type;
        Vector3 position, angles;
        Vector3 lit, unlit;
    } cases[] = {
        {Light::Type::Point, {0, 1, 3}, {}, {0, 0, 3}, {5, 0, 3}},
        // Pointing straight down with a 40° cone: right below is lit, beside it only within 1.1.
        {Light::Type::Spot, {0, 3, 3}, {90, 0, 0}, {0, 0, 3}, {2.5f, 0, 3}},
    };
    // Taken before any lamp exists, so each case measures just what its lamp adds.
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
        // No frame runs between the cases, and disabling the lamp keeps it out of the next
        // picture.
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
    // The lamps stand 6 apart with a range of 4, so the ground below each is lit by that lamp
    // alone.
    strong->range = weak->range = 4.0f;
    for (const int budget : {1, 2}) {
        SCOPED_TRACE(budget);
        Quality::pixelLightCount = budget;
        const Image picture = Graphics::Render(*floor.camera, width, height);
        EXPECT_GT(Brightness(Seen(picture, *floor.camera, {-3, 0, 3})), 300);
        // The weak lamp's ground must be bright exactly when the budget is 2. With a budget of 1
        // both sides of the comparison are false.
        EXPECT_EQ(Brightness(Seen(picture, *floor.camera, {3, 0, 3})) > 150, budget == 2);
    }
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
    // At 100 the ground is past the fog's end at 60 and shows the fog's colour alone: 0.2, 0.6 and
    // 0.9 of 255 give 51, 153 and 230. At 5 it is nearer than the start at 10 and stays white, and
    // at 30 it is a mixture.
    EXPECT_EQ(Seen(picture, *camera, {0, 0, 100}), (Color32{51, 153, 230}));
    EXPECT_EQ(Seen(picture, *camera, {0, 0, 5}), (Color32{255, 255, 255}));
    const Color32 between = Seen(picture, *camera, {0, 0, 30});
    EXPECT_GT(between.r, 51);
    EXPECT_LT(between.r, 255);

    // Fog is also a choice of the material: the environment is unchanged, yet the far ground is
    // white again.
    ground->fog = false;
    EXPECT_EQ(Seen(Graphics::Render(*camera, width, height), *camera, {0, 0, 100}), (Color32{255, 255, 255}));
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

    // The paint is black, so without gloss almost nothing is seen, and what gloss adds comes from
    // the sky.
    paint->gloss = 0.0f;
    EXPECT_LT(Brightness(seen()), 10);
    paint->gloss = 1.0f;
    // Seen nearly head on, a fifth of the zenith's colour comes back; edge-on, more.
    const Color32 mirrored = seen();
    // A fifth of the zenith's blue is 0.2 * 0.9 * 255 = 45.9, and of its red 0.2 * 0.1 * 255 =
    // 5.1. The gap of about 41 shows the sky's tint and not a plain grey shine.
    EXPECT_NEAR(mirrored.b, 0.2f * 0.9f * 255.0f, 6.0f);
    EXPECT_GT(mirrored.b, mirrored.r + 20);
}

TEST(RenderPicture, ALampsFlareHidesWholeBehindWhatStandsInFront) {
    const Handle<Camera> camera = MakeCamera(30.0f);
    const Handle<Light> lamp = MakeLight(Light::Type::Point, {0, 0, 10}, {});
    auto flare = MakeAsset<Flare>();
    flare->material = Plain(Color::white);
    flare->material->blend = Material::Blend::Additive;
    flare->size = {2, 2};
    lamp->flare = flare;
    // Smaller than the flare: the depth test alone would leave a ring of halo around it.
    const Handle<MeshRenderer> post = Place(Square(0.5f), Plain(Color::black), {0, 0, 8});
    // The post reaches 0.25 from the axis and the flare 1, so a point 0.6 to the side lies in the
    // halo but not behind the post.
    const Vector3 inHalo{0.6f, 0, 9.2f};
    const auto halo = [&] {
        return Brightness(Seen(Graphics::Render(*camera, width, height), *camera, inHalo));
    };

    post->SetEnabled(false);
    EXPECT_GT(halo(), 600);
    // The probe asks during one picture, and the answer fades the flare over a fraction of a second.
    post->SetEnabled(true);
    // Called for the picture it renders; the brightness is not used until the fade has had its
    // time.
    halo();
    RunSeconds(0.5f);
    EXPECT_EQ(halo(), 0);

    // The same steps the other way round show that a hidden flare comes back.
    post->SetEnabled(false);
    halo();
    RunSeconds(0.5f);
    EXPECT_GT(halo(), 600);
}
