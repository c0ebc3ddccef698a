/*
 * Renders small scenes with one effect component on the camera and checks chosen pixels of the
 * returned picture. Each test has its own yardstick: known colours for the grading, a picture
 * taken before the effect was added for the occlusion, and a camera at rest for the blur.
 */
#include "Stage.h"
#include "engine/render/ImageEffects.h"
#include "support/TestSupport.h"

// The camera's image effects, read back as pixels: each must change what it is for and leave the rest.

using namespace stage;

TEST(RenderPicture, TheColourFilterActsOnTheWholePicture) {
    const Handle<Camera> camera = MakeCamera();
    Place(Square(4.0f), Plain(Color{0.8f, 0.4f, 0.2f}), {0, 0, 5});
    const Handle<ColorGrading> grading = camera->Object().Add<ColorGrading>();
    const auto seen = [&] { return Seen(Graphics::Render(*camera, width, height), *camera, {0, 0, 5}); };
    // The expected bytes are the square's colour times the brightness: 0.8, 0.4 and 0.2 of 255
    // give 204, 102 and 51, and half of these gives 102, 51 and 25.5, rounded to 26.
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
    // Black would also have three equal channels, so the grey must be clearly brighter than that.
    EXPECT_GT(grey.r, 60);
    // The saturation is still 0 here, so the exact original colour shows that a disabled effect
    // does nothing.
    grading->SetEnabled(false);
    EXPECT_EQ(seen(), (Color32{204, 102, 51}));
}

TEST(RenderPicture, AmbientOcclusionDarkensTheGroundBesideAWall) {
    Floor floor;
    Place(Cube(), Plain(Color::gray, Material::Shader::Lit), {0, 1.5f, 3}, Quaternion::identity, {6, 3, 1});
    // The wall is 1 deep around z = 3, so its front stands at 2.5. The crease is 0.2 before it,
    // and the open point 4.5.
    const Vector3 crease{0, 0, 2.3f}, open{0, 0, -2.0f};
    // Taken before the effect is added, as the yardstick for both presets.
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
        // The camera takes the same step twice, and only the second picture is measured, so it
        // follows a picture from one step back. With a step of 0 the same path gives the count at
        // rest.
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
