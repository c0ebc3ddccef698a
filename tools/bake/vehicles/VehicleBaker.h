#pragma once

#include <string>

#include "bake/vehicles/Bodywork.h"
#include "bake/vehicles/Livery.h"

namespace bake {

class Job;

// Makes everything that the game needs of one vehicle from its recipe: the model with its wheels, moving
// parts and dummies, the collision proxy, the wreck, the skins, the shadow and the data entries.
class VehicleBaker {
public:
    VehicleBaker(Job& aJob, std::string aName, VehicleRecipe aRecipe);

    void Bake();

    static std::string ModelAddress(const std::string& aName) {
        return "Prefabs/Vehicles/Cars/" + aName + "_Prefab";
    }

    // An animal's rig is baked lying a quarter turn about x back, because the game's set-up turns it
    // upright by this much.
    static constexpr float rigSetUpTurn = 90.0f;

private:
    ModelNode BuildRoot() const;
    ModelNode BuildBody() const;
    void AddWheels(ModelNode& aRoot) const;
    void Finish(ModelNode& aRoot, const Livery& aLivery) const;
    void WriteSkins(const Livery& aLivery, const Bounds& aBounds);
    void WriteProxyAndShadow();
    Json Facts(const ModelNode& aRoot) const;
    std::string PaintMaterial() const { return "Materials/Cars/" + name + "Paint_Material"; }

    Job& job;
    std::string name;
    VehicleRecipe recipe;
    Bodywork bodywork;
};

}  // namespace bake
