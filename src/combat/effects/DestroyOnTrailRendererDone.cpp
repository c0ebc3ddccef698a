/*
 * Counts down from the longest trail time found at creation. The component removes itself before
 * handing the object back, so that a reused object does not start with a spent countdown.
 */
#include "combat/effects/DestroyOnTrailRendererDone.h"

#include "engine/render/TrailRenderer.h"
#include "foundation/Pools.h"

void DestroyOnTrailRendererDone::OnCreate() {
    const auto trails = Object().GetAllInChildren<TrailRenderer>(SceneObject::Search::IncludeInactive);
    if (trails.empty()) {
        DestroyNow();
        return;
    }
    for (const Handle<TrailRenderer>& trail : trails) duration = std::max(duration, trail->time);
}

void DestroyOnTrailRendererDone::OnFrame() {
    duration = std::max(duration - Time::Delta(), 0.0f);
    if (duration > 0.0f) return;
    Destroy();
    Pools::ReturnObjectToPool(Object().Name(), Object());
}
