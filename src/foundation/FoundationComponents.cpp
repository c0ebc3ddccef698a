/*
 * Adds four component classes to the registry, then calls RegisterFoundationFeatureComponents, so
 * that one call covers both groups.
 */
#include "foundation/FoundationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/TimeLord.h"
#include "foundation/components/FoundationFeatureComponents.h"
#include "foundation/data/DataScript.h"
#include "foundation/pools/PoolData.h"
#include "foundation/shell/GameScript.h"

void RegisterFoundationComponents() {
    ComponentRegistry::Add<GameScript, DataScript, TimeLord, PoolVisualizer>();
    RegisterFoundationFeatureComponents();
}
