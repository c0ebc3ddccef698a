#include "bake/kit/Placement.h"
#include "bake/kit/Shapes.h"
#include "bake/vehicles/HiddenFaces.h"
#include "support/TestSupport.h"

// Only faces that nothing outside the body can see may go: a part left out where it shows is a hole.

namespace bake {
namespace {

Geometry Block(Vector3 aSize, Vector3 aCentre) {
    return Shapes::Box(aSize).Finish("Matte", Color::white).Place(Placement(aCentre));
}

TEST(HiddenFaces, DropsWhatIsSunkInsideTheBody) {
    Geometry body = Block({2, 1, 4}, {0, 0.5f, 0});
    body.Add(Block({0.5f, 0.3f, 0.5f}, {0, 0.5f, 0}));
    DropHiddenFaces(body);
    EXPECT_EQ(body.TriangleCount(), 12) << "the shell stays whole and the block inside it goes";
}

TEST(HiddenFaces, KeepsEveryFaceThatShowsButTheOneItRestsOn) {
    Geometry body = Block({2, 1, 4}, {0, 0.5f, 0});
    // A roof box standing on the top: its underside lies on the top, which still shows all round it.
    body.Add(Block({0.5f, 0.3f, 0.5f}, {0, 1.15f, 0}));
    DropHiddenFaces(body);
    EXPECT_EQ(body.TriangleCount(), 22);
    for (const Triangle& triangle : body.Triangles()) {
        const bool isUnderside = FaceNormal(triangle).y < -0.9f && triangle[0].position.y > 0.9f;
        EXPECT_FALSE(isUnderside) << "the roof box's underside is hidden";
    }
}

}  // namespace
}  // namespace bake
