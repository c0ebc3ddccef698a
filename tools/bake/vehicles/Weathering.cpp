/*
 * Builds the list of strokes in a fixed order: door and lid seams measured from a hull's
 * cross-sections, then dirt, then rust. The seams hang on the recipe's first cabin and are left
 * out when it has none, while dirt and rust need only the wear and the body's bounds. Each helper
 * appends to the same vector, so the order of the calls is the order of the strokes.
 */
#include "bake/vehicles/Weathering.h"

#include <random>

#include "bake/vehicles/Hull.h"

namespace bake {
namespace {

constexpr float seamWidth = 0.014f;
constexpr float shortestLid = 0.6f;
constexpr float rustSpotsPerUnit = 14.0f;
constexpr float farOut = 50.0f;

StrokeRecipe Seam(LiveryView aView, Outline aPoints, float aWidth = seamWidth) {
    return {.on = aView, .points = std::move(aPoints), .line = aWidth, .color = "#000", .opacity = 0.45f};
}

void AddDoors(const VehicleRecipe& aRecipe, const Hull& aHull, std::vector<StrokeRecipe>& aStrokes) {
    const CabinRecipe& cabin = aRecipe.cabins.front();
    // The foremost seam stays behind both the cabin's mark and the first axle's wheel. With base.y
    // 1.0, and an axle at 1.4 of radius 0.35, it is the smaller of 0.7 and 0.85.
    const float front =
        std::min(cabin.base.y - 0.3f, aRecipe.axles.front().z - aRecipe.axles.front().radius - 0.2f);
    // Neighbouring doors share a seam, so three values make two doors, and a list of one or none
    // makes no door.
    const std::vector<float> seams = aRecipe.doors.value_or(std::vector<float>{front - 1.1f, front});
    for (size_t i = 1; i < seams.size(); ++i) {
        const Hull::Station rear = aHull.At(seams[i - 1]);
        const Hull::Station fore = aHull.At(seams[i]);
        // Both lower corners use the fore station's sill, which keeps the door's bottom edge
        // level.
        const float sill = fore.bottom + 0.1f;
        aStrokes.push_back(Seam(LiveryView::Side, {{rear.z, rear.top},
                                                   {rear.z, sill + 0.2f},
                                                   {rear.z + 0.15f, sill},
                                                   {fore.z, sill},
                                                   {fore.z, fore.top}}));
        const float handle = rear.top - 0.2f;
        aStrokes.push_back(
            Seam(LiveryView::Side, {{rear.z + 0.1f, handle}, {rear.z + 0.27f, handle}}, 0.04f));
    }
}

void AddLid(const Hull& aHull, float anInner, float anOuter, std::vector<StrokeRecipe>& aStrokes) {
    // The rear lid runs towards smaller z, hence the absolute length.
    if (std::abs(anOuter - anInner) < shortestLid) return;
    const float inner = aHull.At(anInner).halfWidth * 0.68f;
    const float outer = aHull.At(anOuter).halfWidth * 0.52f;
    aStrokes.push_back(
        Seam(LiveryView::Top, {{inner, anInner}, {outer, anOuter}, {-outer, anOuter}, {-inner, anInner}}));
}

void AddDirt(float aWear, const Bounds& aBody, std::vector<StrokeRecipe>& aStrokes) {
    constexpr int bands = 6;
    for (const LiveryView view : {LiveryView::Side, LiveryView::Front, LiveryView::Rear}) {
        for (int band = 1; band <= bands; ++band) {
            // Every band starts at the same bottom, so they overlap and the dirt thins with
            // height. At wear 0.5 they rise in steps of 0.1 to 0.6 above the body's lowest point,
            // each at opacity 0.05.
            const float top = aBody.Min().y + (0.3f + aWear * 0.6f) * static_cast<float>(band) / bands;
            aStrokes.push_back({.on = view,
                                .rect = {-farOut, 0.0f, farOut, top},
                                .color = "#2a2018",
                                .opacity = 0.01f + aWear * 0.08f});
        }
    }
}

void AddRust(float aWear, const Bounds& aBody, std::vector<StrokeRecipe>& aStrokes) {
    // The fixed seed gives a recipe the same rust at every bake.
    std::mt19937 generator(1);
    const auto draw = [&] { return static_cast<float>(generator() % 1000) / 1000.0f; };
    // The count grows with the square of wear: a body 4 long gets 14 spots at wear 0.5 and 56 at
    // wear 1.
    for (int spot = 0; spot < ToInt(aWear * aWear * aBody.Size().z * rustSpotsPerUnit); ++spot) {
        // The power crowds the spots towards the bottom: a draw of 0.5 becomes about 0.31 of the
        // height.
        const Vector3 share{draw(), std::pow(draw(), 1.7f), draw()};
        const Vector3 place = aBody.Min() + Scale(share, aBody.Size());
        // Of 24 spots in a row, 3 go to the rear, 7 to the top and 14 to the side; the rear is
        // tested first and so takes spot 0.
        const LiveryView view = spot % 8 == 0   ? LiveryView::Rear
                                : spot % 3 == 0 ? LiveryView::Top
                                                : LiveryView::Side;
        const Vector2 center{view == LiveryView::Side ? place.z : place.x,
                             view == LiveryView::Top ? place.z : place.y};
        const float size = 0.04f + 0.16f * draw() * aWear;
        Outline blotch = Outlines::Ellipse({}, {size * 1.5f, size}, 9);
        // Each point takes a draw of its own, which makes the edge ragged. Another number of
        // points would shift the draws of all later spots.
        for (Vector2& point : blotch) point = center + point * (0.35f + draw());
        aStrokes.push_back(
            {.on = view, .points = blotch, .color = spot % 2 ? "#6b3318" : "#3d2316", .opacity = 0.6f});
    }
}

}  // namespace

std::vector<StrokeRecipe> Weathering(const VehicleRecipe& aRecipe, const Bounds& aBody) {
    std::vector<StrokeRecipe> strokes;
    if (!aRecipe.cabins.empty()) {
        const CabinRecipe& cabin = aRecipe.cabins.front();
        const Hull hull(aRecipe.hulls.at(cabin.hull), aRecipe.axles);
        AddDoors(aRecipe, hull, strokes);
        AddLid(hull, cabin.base.y - 0.1f, hull.Front() - 0.25f, strokes);
        if (!hull.Recipe().hollow) AddLid(hull, cabin.base.x + 0.05f, hull.Rear() + 0.1f, strokes);
    }
    AddDirt(aRecipe.wear, aBody, strokes);
    AddRust(aRecipe.wear, aBody, strokes);
    return strokes;
}

}  // namespace bake
