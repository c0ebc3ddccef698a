#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/base/Compression.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

// What the baker wrote must read back through the game's own loaders: every model whole, and every scene's
// renderers with the meshes and materials that they name.

namespace {
class BakedContent : public testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(ContentFolder() / "Project.json"))
            GTEST_SKIP() << "no baked content in " << ContentFolder();
        Engine::Install(ContentFolder());
        // The game's own components are not linked in here; their fields hold no models.
        SceneFile::skipsUnknownClasses = true;
    }
};

// A mesh that the renderer and the colliders can use as it is.
void ExpectSound(const Mesh& aMesh, const std::string& aWhere) {
    SCOPED_TRACE(aWhere);
    ASSERT_FALSE(aMesh.positions.empty());
    const size_t count = aMesh.positions.size();
    const auto fits = [&](size_t aSize) { return aSize == 0 || aSize == count; };
    EXPECT_TRUE(fits(aMesh.normals.size()) && fits(aMesh.uvs.size()) && fits(aMesh.colors.size()) &&
                fits(aMesh.skin.size()));
    size_t triangles = 0;
    for (const auto& part : aMesh.parts) {
        EXPECT_EQ(part.size() % 3, 0u);
        triangles += part.size() / 3;
        EXPECT_TRUE(std::ranges::all_of(part, [&](uint32_t anIndex) { return anIndex < count; }));
    }
    EXPECT_GT(triangles, 0u);
    EXPECT_TRUE(std::isfinite(aMesh.bounds.extents.Length()));
    EXPECT_GT(aMesh.bounds.extents.Length(), 0.0f);
}
}  // namespace

TEST_F(BakedContent, EveryModelLoadsWhole) {
    const std::vector<std::string> models = Resources::List("", ".glb");
    ASSERT_FALSE(models.empty());
    for (const std::string& address : models) {
        const Asset<Model> model = Resources::Load<Model>(address);
        ASSERT_TRUE(model) << address;
        EXPECT_FALSE(model->meshes.empty()) << address;
        for (const Asset<Mesh>& mesh : model->meshes) ExpectSound(*mesh, address + "#" + mesh->name);
    }
}

// A model cut short, as a full disk or an interrupted copy leaves it, is refused with an error at any cut:
// in its header, in its JSON, or in its binary part, which the loader otherwise takes in place.
TEST_F(BakedContent, AModelCutShortIsRefused) {
    std::string whole = ReadFile(ContentFolder() / "Prefabs/Projectiles/Rocket_Prefab.glb");
    if (Compression::IsPacked(whole)) whole = Compression::Unpack(whole);
    ASSERT_GT(whole.size(), 200u);
    const std::filesystem::path cut =
        std::filesystem::temp_directory_path() / ("gristmoor-cut-" + std::to_string(getpid()) + ".glb");
    for (const size_t length : {size_t{10}, size_t{40}, whole.size() / 2, whole.size() - 4}) {
        SCOPED_TRACE(length);
        WriteFile(cut, whole.substr(0, length));
        EXPECT_THROW(Model::Load({cut, "Cut", "Cut"}), Error);
    }
    WriteFile(cut, whole);
    EXPECT_FALSE(Model::Load({cut, "Cut", "Cut"})->meshes.empty());
    std::filesystem::remove(cut);
}

TEST_F(BakedContent, EverySceneFindsTheModelsAndMaterialsItNames) {
    const std::vector<std::string> scenes = Resources::List("", ".scene");
    ASSERT_FALSE(scenes.empty());
    int renderers = 0;
    for (const std::string& address : scenes) {
        SCOPED_TRACE(address);
        const auto file = Resources::Load<SceneFile>(address);
        ASSERT_TRUE(file);
        for (const Handle<SceneObject>& root : file->Roots())
            root->Walk(SceneObject::Search::IncludeInactive, [&](SceneObject& anObject) {
                for (const Handle<MeshRenderer>& renderer : anObject.GetAll<MeshRenderer>()) {
                    ++renderers;
                    EXPECT_TRUE(renderer->mesh) << anObject.Path();
                    EXPECT_FALSE(renderer->materials.empty()) << anObject.Path();
                    EXPECT_TRUE(std::ranges::none_of(renderer->materials, [](const auto& aMaterial) {
                        return !aMaterial;
                    })) << anObject.Path();
                }
            });
    }
    EXPECT_GT(renderers, 0);
    EXPECT_EQ(Resources::Missing(), std::vector<std::string>{});
}

// An icon is a picture of the whole vehicle on a clear ground, so a good part of its cell is covered. An
// empty cell means the studio drew none of the model, as it would for a skinned one that it left out.
TEST_F(BakedContent, EveryVehicleIconShowsItsVehicle) {
    const std::filesystem::path sheet = ContentFolder() / "Textures/2D/VehicleIcons_Texture";
    const Json sprites = ParseJson(ReadFile(sheet.string() + ".sheet")).at("sprites");
    const Image picture = Image::FromPng(ReadFile(sheet.string() + ".png"));
    ASSERT_TRUE(sprites.contains("Horse"));
    for (const auto& [name, cell] : sprites.items()) {
        const int x = cell.at("x"), y = cell.at("y"), width = cell.at("width"), height = cell.at("height");
        int covered = 0;
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column)
                covered += picture.At(column, row).a > 128 ? 1 : 0;
        }
        const float share = static_cast<float>(covered) / static_cast<float>(width * height);
        EXPECT_GT(share, 0.05f) << name;  // the horse, all legs, covers an eighth
    }
}
