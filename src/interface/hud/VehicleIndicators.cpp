/*
 * Keeps one tag for each vehicle and moves it over its car. Build creates the tags under a common
 * parent, Update decides each frame which of them show and where, and Destroy removes them with
 * the parent. Update works in two passes: it first collects the wanted canvas positions, then
 * Unstack resolves overlaps and writes the final ones. Vehicles that appear after Build get no tag
 * until the next one.
 */
#include "interface/hud/VehicleIndicators.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "challenges/Challenges.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "interface/InterfaceHelper.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

void VehicleIndicators::Build(SceneObject& aPage) {
    // Clears an earlier set first, so building twice does not double the tags.
    Destroy();
    indicatorParent = SceneObject::Create("IndicatorParent", &aPage);
    indicatorParent->SetSiblingIndex(0);
    // The parent exists by now even in the garage; Update then simply finds no tags to go through.
    if (Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu) return;
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles) {
        if (!vehicle) continue;
        // A vehicle is on the player's side when its team carries the user's name, which picks the
        // tag's look.
        const bool team = vehicle->data.team == User::details.name;
        const Handle<SceneObject> tag =
            Loader::LoadSceneObject(team ? "2D/TeamIndicator" : "2D/EnemyIndicator");
        if (!tag) continue;
        tag->SetParent(indicatorParent.Get(), SceneObject::Keep::LocalPose);
        tag->SetLocalScale(Vector3::one);
        if (const Handle<SceneObject> label = tag->Child(0)) {
            if (const Handle<UiText> text = label->Get<UiText>())
                text->text = InterfaceHelper::UpperCase(vehicle->data.name);
        }
        // The current vehicle gets a tag as well. Update hides it for as long as it is the current
        // one, so a change of vehicle needs no rebuild.
        indicators.push_back({vehicle, tag->Get<RectTransform>()});
    }
}

void VehicleIndicators::Update() {
    const Handle<Camera> camera = Camera::Main();
    const Handle<Canvas> canvas = indicatorParent ? indicatorParent->GetInParents<Canvas>() : nullptr;
    for (const Indicator& indicator : indicators) {
        if (!indicator.rect) continue;
        SceneObject& tag = indicator.rect->Object();
        const Handle<VehicleScript> vehicle = indicator.vehicle;
        // Without a camera or canvas, every tag is hidden rather than left at an old place.
        bool shown =
            camera && canvas && vehicle && vehicle->data.health > 0.0f && vehicle != Vehicles::currentVehicle;
        Vector3 viewport;
        if (shown) {
            viewport = camera->WorldToViewport(vehicle->data.indicatorWorldPosition);
            // No bound on the right or top: a tag beyond them is simply drawn off the canvas.
            shown = viewport.z > 0.0f && viewport.x > 0.0f && viewport.y > 0.0f;
        }
        tag.SetActive(shown);
        if (!shown) continue;
        placed.push_back({indicator.rect, canvas->ViewportToCanvas({viewport.x, viewport.y})});
        tag.SetSiblingIndex(vehicle->race.position);
    }
    // Needed even when nothing overlaps, since the tags are only moved in there.
    Unstack(placed);
    placed.clear();
}

// Cars bunched together would pile their tags into one unreadable heap. Lowest first (usually the nearest
// car), each tag that would cover one already placed climbs just above it.
void VehicleIndicators::Unstack(std::vector<Placed>& somePlaced) {
    std::sort(somePlaced.begin(), somePlaced.end(),
              [](const Placed& a, const Placed& b) { return a.position.y < b.position.y; });
    // Tags before i are final and only tag i moves, so each is tested against settled neighbours.
    for (std::size_t i = 0; i < somePlaced.size(); ++i) {
        Placed& tag = somePlaced[i];
        const Vector2 size = tag.rect->Size();
        // Climbing above one tag can run into another, so the search starts over after a move. It
        // ends because every move goes upward and clears the tag it was made for.
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t j = 0; j < i; ++j) {
                const Placed& below = somePlaced[j];
                const Vector2 other = below.rect->Size();
                const bool overlaps =
                    std::abs(tag.position.x - below.position.x) < (size.x + other.x) * 0.5f &&
                    std::abs(tag.position.y - below.position.y) < (size.y + other.y) * 0.5f;
                if (!overlaps) continue;
                // Positions are treated as the middles of the tags. With two tags 20 high at y 100
                // and 108, the distance 8 is under 20, so the upper one goes to 100 + 20 + 2 =
                // 122.
                tag.position.y = below.position.y + (size.y + other.y) * 0.5f + tagGap;
                moved = true;
            }
        }
        tag.rect->SetCanvasPosition(tag.position);
    }
}

// Calling it again does nothing, as the list is empty and the parent null by then. Build relies on
// this the first time.
void VehicleIndicators::Destroy() {
    for (const Indicator& indicator : indicators) {
        if (indicator.rect) indicator.rect->Object().Destroy();
    }
    indicators.clear();
    if (indicatorParent) indicatorParent->Destroy();
    indicatorParent = nullptr;
}
