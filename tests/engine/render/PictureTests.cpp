#include "Stage.h"
#include "engine/platform/Screen.h"
#include "engine/render/Decal.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "support/TestSupport.h"

// Pictures read back from the offscreen renderer. Each case is one that a mirrored axis, a flipped winding, a
// lost depth bit or a wrong cull would spoil without any error.

using namespace stage;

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

// A file's pixels are turned into the device's order where they lie and then let go, so asking for them
// after the picture reads the file again, unchanged.
TEST(RenderPicture, ATextureFromAFileShowsUprightAndReadsTheSameAfterwards) {
    const ScratchFolder folder;
    Image image(2, 2);
    image.At(0, 0) = image.At(1, 0) = {255, 0, 0, 255};  // the top row
    image.At(0, 1) = image.At(1, 1) = {0, 0, 255, 128};
    folder.Write("Sheet.png", image.ToPng());
    const Asset<Texture> texture = Texture::Load({folder.Path() / "Sheet.png", "Sheet", "Sheet"});
    texture->mipmaps = texture->repeats = false;

    const Handle<Camera> camera = MakeCamera();
    const Asset<Material> material = Plain(Color::white);
    material->mainTexture = texture;
    Place(Square(2.0f), material, {0, 0, 5});
    const Image picture = Graphics::Render(*camera, width, height);

    const Color32 top = Seen(picture, *camera, {0, 0.5f, 5});
    const Color32 bottom = Seen(picture, *camera, {0, -0.5f, 5});
    EXPECT_TRUE(top.r > 245 && top.b < 10) << int(top.r) << " " << int(top.b);
    EXPECT_TRUE(bottom.r < 10 && std::abs(bottom.b - 128) < 10)
        << int(bottom.r) << " " << int(bottom.b);  // premultiplied
    EXPECT_EQ(Color32::From(texture->PixelAt({0.5f, 0.75f})), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Color32::From(texture->PixelAt({0.5f, 0.25f})), (Color32{0, 0, 255, 128}));
}

// Far away, a texture shows its smaller versions, each the average of the one before. A red and blue
// checker then reads as purple: were a version missing, the texture would sample black, and were it made by
// keeping one texel of every four, it would read pure red.
TEST(RenderPicture, AFarTextureShowsTheAverageOfItsTexels) {
    const struct { int width, height; } cases[] = {{64, 64}, {48, 20}, {1, 96}};
    const Handle<Camera> camera = MakeCamera();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Image checker(c.width, c.height);
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x)
                checker.At(x, y) = (x + y) % 2 ? Color32{0, 0, 255, 255} : Color32{255, 0, 0, 255};
        }
        const Asset<Material> material = Plain(Color::white);
        material->mainTexture = MakeAsset<Texture>(checker);
        const Handle<MeshRenderer> square = Place(Square(2.0f), material, {0, 0, 60});
        const Color32 seen = Sample(Graphics::Render(*camera, width, height), 0.5f, 0.5f);
        EXPECT_NEAR(seen.r, 128, 30);
        EXPECT_NEAR(seen.b, 128, 30);
        square->Object().DestroyNow();
    }
}

// A texture whose maker keeps the pixels holds none of its own once drawn, and shows what is set next.
TEST(RenderPicture, ATextureThatKeepsNoPixelsShowsEachPictureSetOnIt) {
    const auto texture = MakeAsset<Texture>(Image(1, 1, {255, 0, 0, 255}));
    texture->keepsPixels = false;
    const Handle<Camera> camera = MakeCamera();
    const Asset<Material> material = Plain(Color::white);
    material->mainTexture = texture;
    Place(Square(2.0f), material, {0, 0, 5});

    EXPECT_EQ(Seen(Graphics::Render(*camera, width, height), *camera, {0, 0, 5}), (Color32{255, 0, 0}));
    EXPECT_TRUE(texture->Pixels().pixels.empty());
    EXPECT_EQ(texture->Width(), 1);
    texture->SetPixels(Image(1, 1, {0, 255, 0, 255}));
    EXPECT_EQ(Seen(Graphics::Render(*camera, width, height), *camera, {0, 0, 5}), (Color32{0, 255, 0}));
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

TEST(RenderCamera, ConvertsBetweenWorldViewportAndScreen) {
    Screen::SetResolution(400, 200, false);
    const Handle<Camera> camera = MakeCamera(90.0f);
    camera->Object().SetPose({1, 2, 3}, Quaternion::Euler(0, 90, 0));  // looking along +x
    // With a 90° lens, a point as far to the side as ahead sits on the top edge.
    const Vector3 viewport = camera->WorldToViewport({11, 12, 3});
    EXPECT_TRUE(Near(viewport, {0.5f, 1.0f, 10.0f}));
    // The picture is twice as wide, so 5 to the right at 10 ahead is an eighth of the width.
    EXPECT_TRUE(Near(camera->WorldToViewport({11, 2, -2}), {0.625f, 0.5f, 10.0f}));
    EXPECT_TRUE(Near(camera->ViewportToScreen(viewport), {200, 200, 10}));
    EXPECT_TRUE(Near(camera->ScreenToWorld({100, 50, 4}), camera->ViewportToWorld({0.25f, 0.25f, 4})));
    for (const Vector3 point : {Vector3{5, 0, 1}, Vector3{30, 9, 7}, Vector3{-4, 2, 3}}) {
        SCOPED_TRACE(point.x);
        EXPECT_TRUE(Near(camera->ScreenToWorld(camera->WorldToScreen(point)), point, 1e-3f));
    }
    EXPECT_LT(camera->WorldToViewport({-5, 2, 3}).z, 0.0f);  // behind

    const Ray ray = camera->ScreenPointToRay({300, 100});
    EXPECT_TRUE(Near(ray.direction, Vector3{1, 0, -1}.Normalized()));
    EXPECT_NEAR(Distance(ray.origin, {1, 2, 3}), camera->nearPlane / ray.direction.x, 1e-4f);
}
