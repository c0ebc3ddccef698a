/*
 * Builds small pages of images and labels, captures the screen and checks single pixels, draw
 * calls and the size of the drawn text. Positions are canvas units with the origin in the centre
 * and y upwards; Page turns them into widgets on the way in and into pixels on the way out. Some
 * tests ask the canvas for pointer hits at the same points, so that drawing and hit testing are
 * held to one geometry. The last test skips the screen and measures the mesh that a label builds.
 */
#include "engine/render/Graphics.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiText.h"
#include "engine/ui/text/Font.h"
#include "support/TestSupport.h"

// The canvas as the screen shows it, at 1280 × 720 pixels for as many units, read back from the renderer.

namespace {
constexpr const char* typeface = "/usr/share/fonts/truetype/play/Play-Regular.ttf";

struct Page {
    // The members below are initialised before this body runs, so the canvas object and the font
    // exist before InstallUi(), while the Canvas component is added after it.
    Page() {
        InstallUi();
        canvas->Add<Canvas>();
    }

    // aRect is the lower left corner and the size in canvas units, so {-100, -50, 200, 100} is
    // centred on the origin. It is placed by canvas position, so the numbers mean the same under a
    // parent as directly on the canvas.
    template <class Graphic>
    Handle<Graphic> Add(Rect aRect, Color aColor, SceneObject* aParent = nullptr) {
        const Handle<SceneObject> object = SceneObject::Create("Graphic", aParent ? aParent : canvas.Get());
        const Handle<RectTransform> rect = object->Add<RectTransform>();
        rect->sizeDelta = aRect.Size();
        rect->SetCanvasPosition(aRect.Center());
        const Handle<Graphic> graphic = object->Add<Graphic>();
        graphic->color = aColor;
        graphic->raycastTarget = true;
        return graphic;
    }

    Handle<UiText> Label(Rect aRect, std::string_view aText, float aSize) {
        const Handle<UiText> text = Add<UiText>(aRect, Color::white);
        text->font = font;
        text->fontSize = aSize;
        text->text = aText;
        return text;
    }

    // Canvas points, as the screen's rows from the top run.
    static Color32 At(const Image& aPicture, Vector2 aPoint) {
        // One unit is one pixel here, so {90, 40} reads column 730, row 320.
        return aPicture.At(static_cast<int>(aPoint.x + 640.0f), static_cast<int>(360.0f - aPoint.y));
    }

    Handle<SceneObject> canvas = SceneObject::Create("Canvas");
    Asset<Font> font = Font::Load({typeface, "Play-Regular", "Fonts/Play-Regular"});
};
}  // namespace

TEST(CanvasPicture, AClipRectCutsOffDrawingAndPointers) {
    Page page;
    const Handle<UiImage> view = page.Add<UiImage>({-100, -50, 200, 100}, Color::blue);
    view->Object().Add<ClipRect>();
    // As a child of view the strip shows only where the two overlap, x from -100 to 100. It is 40
    // high in a view of 100, which leaves the view's blue to be seen at y = 40. The green one has
    // the canvas as its parent and stays whole.
    const Handle<UiImage> strip = page.Add<UiImage>({-300, -20, 600, 40}, Color::red, &view->Object());
    const Handle<UiImage> free = page.Add<UiImage>({-300, 100, 600, 40}, Color::green);

    const Image picture = Graphics::CaptureScreen();
    EXPECT_EQ(Page::At(picture, {90, 0}), (Color32{255, 0, 0}));
    EXPECT_EQ(Page::At(picture, {90, 40}), (Color32{0, 0, 255}));
    EXPECT_EQ(Page::At(picture, {150, 0}), (Color32{0, 0, 0}));
    EXPECT_EQ(Page::At(picture, {-150, 0}), (Color32{0, 0, 0}));
    EXPECT_EQ(Page::At(picture, {250, 120}), (Color32{0, 255, 0}));

    const Canvas& canvas = *page.canvas->Get<Canvas>();
    EXPECT_EQ(canvas.HitTest({90, 0}), &strip->Object());
    // The part that is cut off takes no pointer either, though the strip's own rectangle reaches
    // to x = 300.
    EXPECT_EQ(canvas.HitTest({150, 0}), nullptr);
    EXPECT_EQ(canvas.HitTest({250, 120}), &free->Object());

    // Disabling the canvas hides it all without closing anything.
    page.canvas->Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Page::At(Graphics::CaptureScreen(), {90, 0}), (Color32{0, 0, 0}));
    EXPECT_TRUE(strip->Object().IsActive());
}

TEST(CanvasPicture, PlatesAndLabelsTakeADrawCallEach) {
    Page page;
    for (int row = 0; row < 12; ++row) {
        // Rows are 50 apart and 44 high, so no plate reaches into another row. Plates and labels
        // are added in turn, yet the 24 graphics have to be gathered into one call for the plates
        // and one for the text.
        const Rect plate{-300, 300.0f - 50.0f * static_cast<float>(row), 600, 44};
        page.Add<UiImage>(plate, Color{0.1f, 0.1f, 0.15f});
        page.Label(plate, fmt::format("Row {} of the list", row), 24.0f);
    }
    Graphics::CaptureScreen();
    EXPECT_EQ(Graphics::Statistics().drawCalls, 2);
}

TEST(CanvasPicture, LargeTextIsRasterisedAtItsOwnSize) {
    Page page;
    for (const float size : {12.0f, 40.0f, 160.0f}) {
        SCOPED_TRACE(size);
        const Handle<UiText> label = page.Label({-600, -200, 1200, 400}, "HIX", size);
        const Image picture = Graphics::CaptureScreen();
        // A bitmap scaled up would smear every edge over several pixels; rasterised for its size, an edge is
        // about one pixel wide, so the greys stay a small share of the inked pixels.
        int inked = 0, grey = 0, tallest = 0;
        // White text on black makes the green channel a measure of coverage. Despite its name,
        // tallest counts the rows with any ink, which for one line of flat capitals without
        // descenders is the height of the letters.
        for (int y = 0; y < picture.height; ++y) {
            bool rowInked = false;
            for (int x = 0; x < picture.width; ++x) {
                const int value = picture.At(x, y).g;
                inked += value > 16;
                grey += value > 16 && value < 240;
                rowInked |= value > 16;
            }
            tallest += rowInked;
        }
        ASSERT_GT(inked, 0);
        EXPECT_NEAR(static_cast<float>(tallest), size * page.font->CapHeight(), 2.0f + size * 0.05f);
        // In small text the strokes are so thin that edges make up much of the ink, so the share
        // of grey says something only at the large size.
        if (size >= 160.0f) {
            EXPECT_LT(static_cast<float>(grey) / static_cast<float>(inked), 0.15f);
        }
        // Without this the next size would be drawn over the old label and both would be counted.
        label->Object().DestroyNow();
    }
}

TEST(CanvasPicture, FillsAndGroupOpacityShowOnScreen) {
    Page page;
    const Handle<UiImage> bar = page.Add<UiImage>({-200, 100, 400, 40}, Color::white);
    bar->fillMethod = UiImage::FillMethod::Horizontal;
    // A quarter of 400 units fills x from -200 to -100, so -150 is white and -50 shows the black
    // behind.
    bar->fillAmount = 0.25f;
    const Handle<UiImage> faded = page.Add<UiImage>({-200, -100, 400, 40}, Color::white);
    const Handle<CanvasGroup> group = faded->Object().Add<CanvasGroup>();
    group->alpha = 0.5f;
    group->blocksPointers = false;

    const Image picture = Graphics::CaptureScreen();
    EXPECT_EQ(Page::At(picture, {-150, 120}), (Color32{255, 255, 255}));
    EXPECT_EQ(Page::At(picture, {-50, 120}), (Color32{0, 0, 0}));
    // White at half opacity over black comes to about 127.5.
    EXPECT_NEAR(Page::At(picture, {0, -80}).g, 128, 2);
    // A group that lets pointers through makes its graphics no target.
    EXPECT_EQ(page.canvas->Get<Canvas>()->HitTest({0, -80}), nullptr);
    // The hit lies in the unfilled part: the fill changes what is drawn, not the area that takes
    // pointers.
    EXPECT_EQ(page.canvas->Get<Canvas>()->HitTest({150, 120}), &bar->Object());
}

TEST(CanvasText, ATextThatDoesNotFitIsSetSmallerAndStaysInside) {
    Page page;
    const struct {
        const char* text;
        bool wrap;
        Vector2 space;
    } cases[] = {
        {"Short", false, {300, 60}},
        {"A label much too long for its plate", false, {200, 40}},
        {"Wrapped lines of a longer description that needs three or four of them", true, {220, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Handle<UiText> label = page.Label({0, 0, c.space.x, c.space.y}, c.text, 30.0f);
        label->wrap = c.wrap;
        UiMesh mesh;
        const Rect area{-c.space.x * 0.5f, -c.space.y * 0.5f, c.space.x, c.space.y};
        label->Build(mesh, area, 1.0f);
        // With no quads the bounds below would stay at their infinite starting values and pass
        // every comparison.
        ASSERT_FALSE(mesh.quads.empty());
        Vector2 low{infinity, infinity}, high = -low;
        for (const UiQuad& quad : mesh.quads) {
            for (const UiVertex& vertex : quad) {
                low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
                high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
            }
        }
        // Glyph quads carry a pixel of clear padding and the descenders hang below the capitals' box.
        EXPECT_GE(low.x, area.x - 2.0f);
        EXPECT_LE(high.x, area.Max().x + 2.0f);
        EXPECT_LE(high.y, area.Max().y + 2.0f);
        // The long unwrapped label has to fit by shrinking on one line; the wrapped one must break
        // as well.
        EXPECT_EQ(label->Layout().lines.size() > 1, c.wrap);
        label->Object().DestroyNow();
    }
}
