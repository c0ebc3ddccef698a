#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

class RectTransform;
class UiText;

// The page that a house ad shows: a full-screen card of the game's own with a count-down and a close button,
// or a strip along the bottom of the screen for the banner. It lies over every page, on the interface's
// canvas when one is shown and on a canvas of its own otherwise, and it counts in real time, so a paused game
// does not hold it up.
class HouseAdCard final : public Behaviour {
public:
    enum class Kinds { FullScreen, Rewarded, Banner };

    // `anOnWatched` runs when the count-down runs out, and `anOnClosed` once, when the card goes, with
    // whether it was watched to the end. A card that ran out closes by itself a moment later.
    static Handle<HouseAdCard> Open(Kinds aKind, float aSeconds, std::function<void()> anOnWatched,
                                    std::function<void(bool)> anOnClosed);

    void Close();
    float SecondsLeft() const { return secondsLeft; }
    bool WatchedToTheEnd() const { return watched; }

    static constexpr float closeDelayInSeconds = 1.5f;

private:
    void OnFrame() override;
    void OnDestroy() override;
    void Build();
    void ShowCountDown();
    void Finish();

    Kinds kind = Kinds::FullScreen;
    float secondsLeft = 0.0f;
    float closeIn = -1.0f;  // after the count-down, until the card closes by itself
    bool watched = false;
    std::function<void()> onWatched;
    std::function<void(bool)> onDone;
    float totalSeconds = 0.0f;
    Handle<UiText> countDown;
    Handle<RectTransform> progress;
    Handle<SceneObject> ownCanvas;
};
