#pragma once

// All the extension helpers.
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "foundation/extensions/ValueExtensions.h"
#include "foundation/extensions/Vector3Extensions.h"
