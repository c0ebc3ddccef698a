/*
 * Loads a surface material from a JSON file and names it after its resource.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/base/Json.h"

Asset<PhysicMaterial> PhysicMaterial::Load(const ResourceFile& aFile) {
    auto material = MakeAsset<PhysicMaterial>(FromJsonFile<PhysicMaterial>(aFile.path));
    material->name = aFile.name;
    return material;
}
