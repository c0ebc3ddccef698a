/*
 * Builds UI meshes directly, without drawing them, and checks how the effect components on the
 * same object change the vertices. Each test adds an effect beside a text or an image, calls Build
 * and compares positions or colours.
 */
#include "InterfaceFixture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/text/Font.h"
#include "interface/buttons/MeshEffects.h"
#include "interface/tweens/KTweenKinds.h"
#include "support/TestSupport.h"

namespace {
float LeftOf(const UiQuad& aQuad) {
    return aQuad[0].position.x;
}
}  // namespace

TEST(MeshEffects, SpacingMovesEachLetterAndKeepsACentredLineCentred) {
    InterfaceFixture ui;
    const Handle<SceneObject> label = SceneObject::Create("Label", ui.canvasObject.Get());
    const Handle<UiText> text = label->Add<UiText>();
    text->font = Resources::Load<Font>("Fonts/Display");
    text->fontSize = 40.0f;
    text->text = "HELLO";
    const Rect area{-400.0f, -50.0f, 800.0f, 100.0f};
    UiMesh plain;
    text->Build(plain, area, 1.0f);
    label->Add<KTextSpacing>()->spacing = 10.0f;
    UiMesh spaced;
    text->Build(spaced, area, 1.0f);
    ASSERT_EQ(spaced.quads.size(), 5u);
    for (size_t letter = 0; letter < 5; ++letter) {
        SCOPED_TRACE(letter);
        // The shifts are -8, -4, 0, 4 and 8 units. They add up to zero, so the middle letter stays
        // put and the line keeps its centre.
        EXPECT_NEAR(LeftOf(spaced.quads[letter]) - LeftOf(plain.quads[letter]), 4.0f * letter - 8.0f, 1e-3f);
    }
}

TEST(MeshEffects, AGradientRunsBottomToTopAndFadesWithAnAlphaTween) {
    InterfaceFixture ui;
    const Handle<SceneObject> plate = SceneObject::Create("Plate", ui.canvasObject.Get());
    plate->Add<UiImage>();
    const Handle<KGradient> gradient = plate->Add<KGradient>();
    gradient->topColor = Color::white;
    gradient->bottomColor = Color::black;
    UiMesh mesh;
    plate->Get<UiImage>()->Build(mesh, {0.0f, 0.0f, 100.0f, 100.0f}, 1.0f);
    ASSERT_FALSE(mesh.quads.empty());
    for (const UiVertex& vertex : mesh.quads.front()) {
        // The area is 100 high, so vertices above 50 are on the top edge and must be white, the
        // others black.
        EXPECT_FLOAT_EQ(vertex.color.r, vertex.position.y > 50.0f ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(vertex.color.a, 1.0f);
    }

    const Handle<KTweenAlpha> fade = plate->Add<KTweenAlpha>();
    fade->Sample(0.5f);  // from 1 to 0: halfway
    // The mesh is emptied first, so front() is the newly built quad. The tolerance is one step of
    // an 8-bit colour channel.
    plate->Get<UiImage>()->Build(mesh = {}, {0.0f, 0.0f, 100.0f, 100.0f}, 1.0f);
    for (const UiVertex& vertex : mesh.quads.front()) EXPECT_NEAR(vertex.color.a, 0.5f, 1.0f / 255.0f);
}
