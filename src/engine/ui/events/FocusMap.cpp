/*
 * Collects the shown canvas's pointer targets once, in drawing order, and judges from them what is
 * covered. The three searches share Cheapest and differ only in the cost they give a button.
 * Cheapest also tests reachability, so none of them returns a covered or disabled button.
 */
#include "engine/ui/events/FocusMap.h"

#include "engine/ui/Button.h"

namespace {

// Straying sideways counts this much more than going on, so the focus keeps to its row or column.
constexpr float sidewaysWeight = 4.0f;

// Half the rectangle's extent along an axis direction.
float Reach(Rect aRect, Vector2 aDirection) {
    return 0.5f * std::abs(Dot(aRect.Size(), aDirection));
}

}  // namespace

FocusMap::FocusMap() {
    if (const Canvas* canvas = Canvas::Shown()) {
        canvas->ForEachGraphic([this](const ShownGraphic& aShown) {
            if (aShown.IsPointerTarget()) targets.push_back(aShown);
        });
        canvasRect = Placement::Of(canvas->Object()).rect;
    }
}

bool FocusMap::IsCovered(const SceneObject& anObject) const {
    const auto own = std::find_if(targets.rbegin(), targets.rend(), [&](const ShownGraphic& aTarget) {
        return aTarget.graphic->Object().IsChildOf(anObject);
    });
    // An object without a pointer target of its own counts as uncovered.
    if (own == targets.rend()) return false;

    // What is scrolled out of sight is judged at the edge where it would come in, and its neighbours do not
    // count.
    const Rect clip = own->clip;
    const Vector2 middle = own->placement.CanvasBounds().Center();
    // With a clip from 0 to 300 and a middle at 350, the probe lands at 299, just inside the far
    // edge.
    const Vector2 probe{Clamp(middle.x, clip.x, clip.Max().x - 1.0f),
                        Clamp(middle.y, clip.y, clip.Max().y - 1.0f)};
    const bool scrolledOut = probe != middle && clip != canvasRect;
    // The search ran backwards, so `own.base()` is the element after the one found, and only
    // targets drawn later are tested.
    return std::any_of(own.base(), targets.end(), [&](const ShownGraphic& aTarget) {
        if (scrolledOut && (aTarget.clip == clip || aTarget.graphic->Object().GetInParents<Button>()))
            return false;
        return aTarget.Contains(probe);
    });
}

bool FocusMap::IsReachable(const SceneObject& anObject) const {
    const Button* button = anObject.Get<Button>();
    return Canvas::Shown() && anObject.IsActive() && (!button || button->interactable) &&
           !IsCovered(anObject);
}

Button* FocusMap::Preferred() const {
    return Cheapest([](const Button& aButton, Rect) { return -static_cast<float>(aButton.focusPriority); });
}

Button* FocusMap::NearestTo(const SceneObject& anObject) const {
    const Vector2 from = Placement::Of(anObject).CanvasBounds().Center();
    return Cheapest([&](const Button&, Rect aBounds) { return Distance(from, aBounds.Center()); });
}

Button* FocusMap::NextFrom(const SceneObject& anObject, Vector2 aDirection) const {
    const Rect from = Placement::Of(anObject).CanvasBounds();
    // Swapping the components gives a perpendicular only for steps along an axis. Its sign does
    // not matter, since it is used through absolute values.
    const Vector2 side{aDirection.y, aDirection.x};
    return Cheapest([&](const Button&, Rect aBounds) {
        const Vector2 offset = aBounds.Center() - from.Center();
        const float ahead = Dot(offset, aDirection), aside = std::abs(Dot(offset, side));
        // An infinite cost rules a button out, as Cheapest wants less than that. Between two
        // buttons 100 wide, a step right needs a centre more than 50 ahead.
        if (ahead <= std::min(Reach(from, aDirection), Reach(aBounds, aDirection))) return infinity;
        const float gapAhead = ahead - Reach(from, aDirection) - Reach(aBounds, aDirection);
        const float gapAside = std::max(aside - Reach(from, side) - Reach(aBounds, side), 0.0f);
        // From a 100 by 40 button, a step right to an equal one 120 ahead costs 20. If that one
        // also lies 60 aside, it costs 20 + 20 * 4 + 60 / 4 = 115.
        return gapAhead + gapAside * sidewaysWeight + aside / sidewaysWeight;
    });
}

Button* FocusMap::Cheapest(FunctionRef<float(const Button&, Rect)> aCost) const {
    Button* cheapest = nullptr;
    float lowest = infinity;
    for (Button* button : Button::Navigable()) {
        const float cost = aCost(*button, Placement::Of(button->Object()).CanvasBounds());
        // On equal costs the earlier button wins. The cost goes first, so the walk over the
        // targets is made just for a better candidate.
        if (cost < lowest && IsReachable(button->Object())) {
            lowest = cost;
            cheapest = button;
        }
    }
    return cheapest;
}
