#include "FoundationFixture.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/SceneObject.h"
#include "foundation/lighting/MeshExtension.h"

namespace {

// A quad of two triangles in the xz plane, facing up, with a spare fifth vertex on vertex 0.
Mesh Quad() {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 0, 0}};
    mesh.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {1, 0, 0}};
    mesh.parts = {{0, 1, 2, 0, 2, 3}};
    return mesh;
}

using LightBaker = FoundationTest;

TEST_F(LightBaker, NeighboursFollowTrianglesAndSmoothEdgesOnly) {
    const auto table = MeshExtension::BuildAdjacentVerticesTable(Quad());
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::pair<int, std::vector<int>>{0, {0, 1, 2, 3}}));
    EXPECT_EQ(table[1], (std::pair<int, std::vector<int>>{1, {0, 1, 2}}));
    EXPECT_EQ(MeshExtension::GetVertexIndex(Quad(), {0, 0, 0}), (std::vector<int>{0, 4}));
    EXPECT_TRUE(MeshExtension::GetSimilarVertices(Quad(), 0).empty());  // vertex 4 is a hard edge
}

TEST_F(LightBaker, BlurMovesTowardsTheNeighboursAverage) {
    const Mesh quad = Quad();
    const std::vector<Color> colors{{1, 1, 1, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}};
    const auto table = MeshExtension::BuildAdjacentVerticesTable(quad);
    const auto unchanged = MeshExtension::BlurVertexColors(quad, colors, table, 0.0f);
    EXPECT_EQ(unchanged[0].r, 1.0f);
    EXPECT_EQ(unchanged[4].a, 0.0f);  // in no triangle: transparent black
    const auto blurred = MeshExtension::BlurVertexColors(quad, colors, table, 0.5f);
    EXPECT_FLOAT_EQ(blurred[0].r, 1.0f + (0.25f - 1.0f) * 0.5f);
    EXPECT_TRUE(MeshExtension::BlurVertexColorsOld(quad, {}).empty());
}

TEST_F(LightBaker, SkyLightCountsTheOpenDirectionsFacingTheSky) {
    const Handle<SceneObject> roof = SceneObject::Create("Roof");  // above vertex 0 only
    roof->SetLayer(MeshExtension::bakeLayer);
    roof->SetPosition({0, 5, 0});
    roof->Add<BoxCollider>()->SetBox({}, {0.5f, 0.5f, 0.5f});
    RunFrames(1);
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    const Mesh quad = Quad();
    const std::vector<Vector3> samples{Vector3{0, 1, 0}, Vector3{1, 1, 0}.Normalized(), Vector3{0, -1, 0},
                                       Vector3{-1, 1, 0}.Normalized()};
    const auto sky = MeshExtension::GetSkyLightIntensity(quad, *floor, samples);
    EXPECT_FLOAT_EQ(sky[0], 0.5f);  // up is blocked, down faces away
    EXPECT_FLOAT_EQ(sky[3], 0.75f);
    EXPECT_FLOAT_EQ(sky[4], 0.25f);  // faces +x: only the sample towards +x counts

    const auto shadow = MeshExtension::GetShadowIntensity(quad, *floor, {0, -1, 0});
    EXPECT_EQ(shadow[0], 0.0f);
    EXPECT_EQ(shadow[1], 1.0f);
    EXPECT_EQ(shadow[4], 0.0f);  // at right angles to the light
    EXPECT_EQ(MeshExtension::GetShadowIntensity(quad, *floor, {0, 1, 0})[1], 0.0f);
}

}  // namespace
