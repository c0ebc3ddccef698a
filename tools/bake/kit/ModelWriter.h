#pragma once

#include <string>
#include <vector>

#include "bake/kit/ModelNode.h"

namespace bake {

class Job;

// Writes "<address>.scene" with these roots and, when any has geometry, the meshes as "<address>.glb".
void WriteModel(Job& aJob, const std::string& anAddress, const std::vector<ModelNode>& aRoots);

// "Metal" is short for "Materials/Kit/Metal"; a name with a "/" in it is an address already.
std::string MaterialAddress(const std::string& aName);

}  // namespace bake
