/*
 * Makes a vehicle's skin in two halves that have to agree: one gives painted faces their texture
 * coordinates, the other draws the strokes into the picture that those coordinates look up. Both
 * go through PixelOf, which turns two model coordinates into a pixel of one view, so a stroke at
 * some z and y lands on the side faces at that z and y. Plain colours come from small swatches
 * kept outside the views.
 */
#include "bake/vehicles/Livery.h"

#include <cairo.h>

#include "bake/vehicles/VehicleMaterials.h"
#include "engine/base/Error.h"

namespace bake {

namespace {

constexpr int textureWidth = 768;
constexpr int textureHeight = 512;
constexpr int swatchSize = 4;
// The views start at pixel row 6 and the swatches fill rows 0 to 3, so no stroke reaches them.
// This one covers columns 8 to 11 and the accent 16 to 19, clear of the white corner, which ends
// at column 1.
constexpr Vector2 baseSwatch{10.0f, 2.0f};
constexpr Vector2 accentSwatch{18.0f, 2.0f};
constexpr float levelEnough = 0.6f;  // faces with a normal this far up belong to the top view

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Pixel rows count down from the top while v counts up from the bottom: baseSwatch at (10, 2)
// becomes about (0.013, 0.996).
Vector2 UvOf(Vector2 aPixel) {
    return {aPixel.x / textureWidth, 1.0f - aPixel.y / textureHeight};
}

// The two names resolve against the paint at hand, which is how one list of strokes gives every
// skin its own colours.
Color ColorNamed(const std::string& aName, const PaintRecipe& aPaint) {
    return aName == "base" ? aPaint.base : aName == "accent" ? aPaint.accent : Color::FromText(aName);
}

void SetColor(cairo_t* aPen, Color aColor, float anOpacity = 1.0f) {
    cairo_set_source_rgba(aPen, aColor.r, aColor.g, aColor.b, aColor.a * anOpacity);
}

// Curves from the middle of each edge to the middle of the next. A point given twice stays a corner.
void TraceCurve(cairo_t* aPen, const Outline& aPoints) {
    const auto point = [&](size_t i) { return aPoints[i % aPoints.size()]; };
    // Starting halfway along an edge lets the loop end where it began, since the indices wrap. For
    // corners (0, 0), (6, 0), (6, 6) the first piece leaves (3, 0), is pulled by (5, 0) and (6,
    // 1), and ends at (6, 3).
    const Vector2 start = Lerp(point(0), point(1), 0.5f);
    cairo_move_to(aPen, start.x, start.y);
    for (size_t i = 1; i <= aPoints.size(); ++i) {
        const Vector2 first = Lerp(point(i), point(i - 1), 1.0f / 6.0f);
        const Vector2 second = Lerp(point(i), point(i + 1), 1.0f / 6.0f);
        const Vector2 end = Lerp(point(i), point(i + 1), 0.5f);
        cairo_curve_to(aPen, first.x, first.y, second.x, second.y, end.x, end.y);
    }
}

void TraceText(cairo_t* aPen, const StrokeRecipe& aStroke, bool anIsFlipped) {
    constexpr double fontSize = 100.0;  // fonts lose their shape when they are asked for less than a pixel
    constexpr double capitalHeight = 0.65 * fontSize;
    const double scale = aStroke.size / capitalHeight;
    cairo_save(aPen);
    cairo_translate(aPen, aStroke.at.x, aStroke.at.y);
    // Strokes have y pointing up and cairo's glyphs have it pointing down, so y is negated. A
    // flipped view shows its first coordinate running backwards, so x is negated too, or the text
    // would read mirrored there.
    cairo_scale(aPen, anIsFlipped ? -scale : scale, -scale);
    cairo_select_font_face(aPen, "Play", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(aPen, fontSize);
    cairo_text_extents_t extents;
    cairo_text_extents(aPen, aStroke.text.c_str(), &extents);
    // Centres the ink rather than the advance width, and puts the baseline half a capital below
    // the anchor, whatever letters the text has.
    cairo_move_to(aPen, -extents.x_bearing - extents.width * 0.5, capitalHeight * 0.5);
    cairo_text_path(aPen, aStroke.text.c_str());
    // Cairo's path is not part of the saved state, so the outline survives this and is still there
    // for Draw to fill or stroke.
    cairo_restore(aPen);
}

// The first figure that is present wins, in the order rect, disc, text, points. A rect without
// exactly four numbers counts as absent and falls through to the others.
void Trace(cairo_t* aPen, const StrokeRecipe& aStroke, bool anIsFlipped) {
    if (const std::vector<float>& rect = aStroke.rect; rect.size() == 4) {
        cairo_rectangle(aPen, rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1]);
    } else if (aStroke.disc) {
        cairo_arc(aPen, aStroke.disc->x, aStroke.disc->y, aStroke.disc->z, 0.0, 2.0 * pi);
    } else if (!aStroke.text.empty()) {
        TraceText(aPen, aStroke, anIsFlipped);
    } else if (aStroke.points.size() < 2) {
        Raise("livery: a stroke has a rect of four numbers, a disc, a text or points");
    } else if (aStroke.curved) {
        TraceCurve(aPen, aStroke.points);
    } else {
        // With no current point the first cairo_line_to acts as a move. The figure is left open:
        // filling closes it by itself, stroking draws no last edge.
        for (const Vector2& point : aStroke.points) cairo_line_to(aPen, point.x, point.y);
    }
}

void Draw(cairo_t* aPen, const StrokeRecipe& aStroke, const PaintRecipe& aPaint, bool anIsFlipped) {
    SetColor(aPen, ColorNamed(aStroke.color, aPaint), aStroke.opacity);
    cairo_set_line_width(aPen, aStroke.line);
    cairo_set_line_join(aPen, CAIRO_LINE_JOIN_ROUND);
    for (int copy = 0; copy < (aStroke.mirror ? 2 : 1); ++copy) {
        cairo_save(aPen);
        // Mirroring negates the stroke's first coordinate, which is x on the top and the ends but
        // z on the sides.
        cairo_scale(aPen, copy == 0 ? 1.0 : -1.0, 1.0);
        Trace(aPen, aStroke, anIsFlipped);
        // This has to come before the restore, because cairo shapes the line by the matrix in
        // force when it strokes: the width is in the stroke's units, not in pixels. It also clears
        // the path for the next copy.
        aStroke.line > 0.0f ? cairo_stroke(aPen) : cairo_fill(aPen);
        cairo_restore(aPen);
    }
}

void DrawSwatch(cairo_t* aPen, Vector2 aCenter, Color aColor) {
    SetColor(aPen, aColor);
    cairo_rectangle(aPen, aCenter.x - swatchSize / 2, aCenter.y - swatchSize / 2, swatchSize, swatchSize);
    cairo_fill(aPen);
}

std::string Encode(cairo_surface_t* aSurface) {
    std::string bytes;
    // Captures nothing, so that it converts to the plain function pointer cairo wants; the string
    // travels through the closure argument instead.
    const auto append = [](void* aBytes, const unsigned char* aData, unsigned aLength) {
        static_cast<std::string*>(aBytes)->append(reinterpret_cast<const char*>(aData), aLength);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const cairo_status_t status = cairo_surface_write_to_png_stream(aSurface, append, &bytes)) {
        Raise("livery: {}", cairo_status_to_string(status));
    }
    return bytes;
}

}  // namespace

// ViewFacing picks from these by index, so the order matters: right, left, top, front, rear.
const Livery::View Livery::views[] = {
    {LiveryView::Side, 2, 1, {0.0f, 6.0f}, {512.0f, 150.0f}},
    {LiveryView::Side, 2, 1, {0.0f, 156.0f}, {512.0f, 150.0f}, false, true},
    {LiveryView::Top, 0, 2, {0.0f, 306.0f}, {512.0f, 200.0f}, true},
    {LiveryView::Front, 0, 1, {512.0f, 6.0f}, {256.0f, 250.0f}, false, true},
    {LiveryView::Rear, 0, 1, {512.0f, 256.0f}, {256.0f, 250.0f}},
};

// Upward faces go first, so a sloping bonnet with normal (0, 0.7, 0.7) takes the top view and not
// the front. Faces that point almost straight down share the side views, chosen by the sign of x.
const Livery::View& Livery::ViewFacing(Vector3 aNormal) {
    if (aNormal.y > levelEnough) return views[2];
    if (std::abs(aNormal.x) > std::abs(aNormal.z) || aNormal.y < -0.95f)
        return views[aNormal.x > 0.0f ? 0 : 1];
    return views[aNormal.z > 0.0f ? 3 : 4];
}

// Takes a point's share of the enlarged bounds on each axis. The 4% margin keeps the body's edge
// off the view's edge: on a side view the foremost point has share 0.98 and lands near column 502
// of 512.
Vector2 Livery::PixelOf(const View& aView, Vector2 aPoint) const {
    const auto share = [&](int anAxis, float aValue) {
        return (aValue - body.Min()[anAxis]) / body.Size()[anAxis];
    };
    const float across = share(aView.across, aPoint.x);
    const float up = share(aView.up, aPoint.y);
    return aView.corner +
           Scale(aView.isTurned ? Vector2{up, across} : Vector2{across, 1.0f - up}, aView.size);
}

void Livery::Map(Geometry& aGeometry, const std::string& aMaterial, const Affine& aPlacement) const {
    for (auto& [material, triangles] : aGeometry.surfaces) {
        for (Triangle& triangle : triangles) {
            // One view per triangle, chosen by its face normal, so that its three corners never
            // land in different views.
            const View& view = ViewFacing(TransformNormal(aPlacement, FaceNormal(triangle)));
            for (Vertex& vertex : triangle) {
                const Vector3 point = aPlacement.TransformPoint(vertex.position);
                if (material == VehicleMaterials::livery)
                    vertex.uv = UvOf(PixelOf(view, {point[view.across], point[view.up]}));
                if (material == VehicleMaterials::base) vertex.uv = UvOf(baseSwatch);
                if (material == VehicleMaterials::accent) vertex.uv = UvOf(accentSwatch);
            }
        }
    }
    // Renaming comes last because the names decide the mapping above; afterwards the three kinds
    // can no longer be told apart.
    for (const char* painted : {VehicleMaterials::livery, VehicleMaterials::base, VehicleMaterials::accent}) {
        aGeometry.RenameMaterial(painted, aMaterial);
    }
}

std::string Livery::Paint(const std::vector<StrokeRecipe>& aStrokes, const PaintRecipe& aPaint) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, textureWidth, textureHeight);
    const Pen owner(cairo_create(surface), cairo_destroy);
    cairo_surface_destroy(surface);  // the pen holds it from here on
    cairo_t* pen = owner.get();
    SetColor(pen, aPaint.base);
    cairo_paint(pen);

    for (const View& view : views) {
        cairo_save(pen);
        cairo_rectangle(pen, view.corner.x, view.corner.y, view.size.x, view.size.y);
        // The clip is set while units are still pixels, and keeps strokes that overshoot a view
        // out of its neighbours.
        cairo_clip(pen);
        // PixelOf is affine, so the images of the origin and of the two unit vectors give the
        // whole matrix. Drawing thus follows the same mapping as the faces without repeating its
        // formula.
        const Vector2 origin = PixelOf(view, Vector2::zero);
        const Vector2 across = PixelOf(view, Vector2::right) - origin;
        const Vector2 up = PixelOf(view, Vector2::up) - origin;
        const cairo_matrix_t toPixels{across.x, across.y, up.x, up.y, origin.x, origin.y};
        cairo_set_matrix(pen, &toPixels);
        for (const StrokeRecipe& stroke : aStrokes) {
            if (stroke.on == view.strokes) Draw(pen, stroke, aPaint, view.isFlipped);
        }
        cairo_restore(pen);
    }

    DrawSwatch(pen, baseSwatch, aPaint.base);
    DrawSwatch(pen, accentSwatch, aPaint.accent);
    // Each square is centred on a corner of the picture, so a quarter of it, two pixels by two, is
    // visible.
    for (float x : {0, textureWidth}) {
        for (float y : {0, textureHeight}) DrawSwatch(pen, {x, y}, Color::white);
    }
    return Encode(cairo_get_target(pen));
}

}  // namespace bake
