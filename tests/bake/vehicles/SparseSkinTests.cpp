#include "bake/kit/Shapes.h"
#include "bake/vehicles/SparseSkin.h"
#include "support/TestSupport.h"

// A body's rows may skip the sections that they run straight through, and the strip that joins a sparse row
// to a dense one must still cover exactly what the dense loft did.

namespace bake {
namespace {

// Points along z at the given heights, one a unit apart.
Shapes::Ring Row(const std::vector<float>& aHeights, float anX = 0.0f) {
    Shapes::Ring row;
    for (size_t i = 0; i < aHeights.size(); ++i) row.push_back({anX, aHeights[i], static_cast<float>(i)});
    return row;
}

float Area(const Geometry& aGeometry) {
    float area = 0.0f;
    for (const Triangle& t : aGeometry.Triangles())
        area += Cross(t[1].position - t[0].position, t[2].position - t[0].position).Length() * 0.5f;
    return area;
}

TEST(SparseSkin, KeepsTheSectionsWhereAnyRowBends) {
    const struct {
        const char* what;
        std::vector<Shapes::Ring> rows;
        std::vector<size_t> kept;
    } cases[] = {
        {"straight", {Row({0, 1, 2, 3, 4})}, {0, 4}},
        {"a kink", {Row({0, 1, 2, 2, 2})}, {0, 2, 4}},
        {"within the flatness", {Row({0, 1.01f, 2, 3, 4})}, {0, 4}},
        {"a second row's kink", {Row({0, 0, 0, 0, 0}), Row({1, 1, 1, 2, 3}, 1.0f)}, {0, 2, 4}},
        {"two sections", {Row({0, 5})}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SectionsNeeded(c.rows, 0.025f), c.kept);
    }
}

TEST(SparseSkin, SeamCoversWhatTheDenseLoftDid) {
    // A wavy lower row under a straight upper one, all in one plane, so both must cover the same area.
    const Shapes::Ring dense = Row({0.0f, 0.3f, -0.2f, 0.4f, 0.1f, 0.0f});
    const Shapes::Ring sparse = Row({2, 2, 2, 2, 2, 2});
    const std::vector<size_t> kept = SectionsNeeded({sparse}, 0.025f);
    ASSERT_EQ(kept, (std::vector<size_t>{0, 5}));

    const Geometry seam = Seam(dense, sparse, kept);
    const Geometry full = Shapes::Skin({dense, sparse}, false);
    EXPECT_NEAR(Area(seam), Area(full), 1e-4f);
    // One triangle for each dense segment and one that spans the stretch.
    EXPECT_EQ(seam.TriangleCount(), 6);
    // Every face keeps the dense loft's winding.
    const Vector3 facing = FaceNormal(full.Triangles().front());
    for (const Triangle& triangle : seam.Triangles()) EXPECT_GT(Dot(FaceNormal(triangle), facing), 0.99f);
}

}  // namespace
}  // namespace bake
