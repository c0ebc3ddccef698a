/*
 * Builds and runs the house ad's card or banner strip. `Open` picks a canvas, fills in the new
 * card's fields and lets `Build` lay out its children. From then on `OnFrame` drives a full-screen
 * card through two phases: the count-down, which ends in `onWatched`, and a short delay, which
 * ends in `Close`. The close button can cut either phase short. Whichever way the card goes,
 * `Finish` reports to `onDone` once, with `watched` telling whether the count-down ran out.
 */
#include "services/house/HouseAdCard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/text/Font.h"

namespace {

constexpr Color backdrop{0.06f, 0.07f, 0.09f, 0.97f};
constexpr Color accent{0.96f, 0.62f, 0.13f, 1.0f};
constexpr Color plate{0.16f, 0.18f, 0.22f, 1.0f};
constexpr Color muted{0.72f, 0.75f, 0.8f, 1.0f};
constexpr float progressWidth = 600.0f;

// On an axis where both anchors are equal, `aSize` is the size itself; where they differ, it is
// added to the span between them, so {-40, -16} on full anchors leaves a margin inside the parent.
Handle<RectTransform> Place(SceneObject& anObject, Vector2 anAnchorMin, Vector2 anAnchorMax,
                            Vector2 aPosition, Vector2 aSize) {
    const Handle<RectTransform> rect = anObject.GetOrAdd<RectTransform>();
    rect->anchorMin = anAnchorMin;
    rect->anchorMax = anAnchorMax;
    rect->sizeDelta = aSize;
    rect->SetAnchoredPosition(aPosition);
    return rect;
}

Handle<UiImage> Panel(std::string_view aName, SceneObject& aParent, Color aColor) {
    const Handle<SceneObject> object = SceneObject::Create(aName, &aParent);
    const Handle<UiImage> image = object->Add<UiImage>();
    image->color = aColor;
    image->raycastTarget = true;  // the pages underneath get no pointer while the card is up
    return image;
}

// The label has no layout of its own yet, so each caller passes its object on to `Place`.
Handle<UiText> Label(std::string_view aName, SceneObject& aParent, std::string_view aText,
                     std::string_view aFont, float aSize, Color aColor) {
    const Handle<SceneObject> object = SceneObject::Create(aName, &aParent);
    const Handle<UiText> text = object->Add<UiText>();
    text->font = Resources::Load<Font>(aFont);
    text->text = aText;
    text->fontSize = aSize;
    text->color = aColor;
    return text;
}

}  // namespace

Handle<HouseAdCard> HouseAdCard::Open(Kinds aKind, float aSeconds, std::function<void()> anOnWatched,
                                      std::function<void(bool)> anOnClosed) {
    Handle<SceneObject> parent = nullptr;
    Handle<SceneObject> ownCanvas = nullptr;
    if (const Handle<Canvas> shown = Canvas::Shown()) {
        parent = &shown->Object();
    } else {
        ownCanvas = SceneObject::Create("_HouseAdCanvas");
        ownCanvas->Add<Canvas>();
        // Without this, a scene load would take the canvas, and the card on it, away in the middle
        // of an ad.
        ownCanvas->SurviveSceneLoads();
        parent = ownCanvas;
    }
    const Handle<SceneObject> object =
        SceneObject::Create(aKind == Kinds::Banner ? "HouseAdBanner" : "HouseAdCard", parent.Get());
    const Handle<HouseAdCard> card = object->Add<HouseAdCard>();
    // `Build` reads the kind and the seconds, so they must be set before it runs.
    card->kind = aKind;
    card->secondsLeft = aSeconds;
    card->onWatched = std::move(anOnWatched);
    card->onDone = std::move(anOnClosed);
    card->ownCanvas = ownCanvas;
    card->Build();
    return card;
}

void HouseAdCard::Build() {
    SceneObject& root = Object();
    if (kind == Kinds::Banner) {
        // Anchored to the bottom edge over its whole width: the strip is 72 high and its position
        // is 36 up, half its height.
        Place(root, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 36.0f}, {0.0f, 72.0f});
        root.Add<UiImage>()->color = plate;
        Place(Label("Text", root, "GRISTMOOR  ·  63 VEHICLES WAIT IN THE GARAGE", "Fonts/Display", 34.0f,
                    accent)
                  ->Object(),
              {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-40.0f, -16.0f});
        return;
    }

    Place(root, {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    const Handle<UiImage> back = root.Add<UiImage>();
    back->color = backdrop;
    back->raycastTarget = true;

    Place(Label("Title", root, "GRISTMOOR", "Fonts/Display", 120.0f, accent)->Object(), {0.5f, 0.5f},
          {0.5f, 0.5f}, {0.0f, 120.0f}, {900.0f, 140.0f});
    const char* tagline = kind == Kinds::Rewarded ? "Watch to the end to earn your reward"
                                                  : "Sixty-three vehicles. Twelve tracks. One crawler.";
    Place(Label("Tagline", root, tagline, "Fonts/Body", 32.0f, Color::white)->Object(), {0.5f, 0.5f},
          {0.5f, 0.5f}, {0.0f, 20.0f}, {1000.0f, 48.0f});
    countDown = Label("CountDown", root, "", "Fonts/Body", 28.0f, muted);
    Place(countDown->Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -80.0f}, {700.0f, 40.0f});
    const Handle<UiImage> track = Panel("Progress", root, plate);
    Place(track->Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -130.0f}, {progressWidth, 8.0f});
    const Handle<UiImage> fill = Panel("Fill", track->Object(), accent);
    // The bar is anchored to the track's left edge with its pivot there too, so widening it from 0
    // to `progressWidth` makes it grow to the right only.
    progress = Place(fill->Object(), {0.0f, 0.0f}, {0.0f, 1.0f}, {}, {0.0f, 0.0f});
    progress->pivot = {0.0f, 0.5f};
    // Keeps the full length before the count-down eats into `secondsLeft`; the bar's share is
    // measured against it.
    totalSeconds = secondsLeft;

    const Handle<UiImage> close = Panel("CloseButton", root, plate);
    Place(close->Object(), {1.0f, 1.0f}, {1.0f, 1.0f}, {-110.0f, -60.0f}, {140.0f, 56.0f});
    Place(Label("Text", close->Object(), "CLOSE", "Fonts/Display", 34.0f, Color::white)->Object(),
          {0.0f, 0.0f}, {1.0f, 1.0f}, {}, {});
    const Handle<Button> button = close->Object().Add<Button>();
    button->focusPriority = 1000;  // keys and pads reach it before anything underneath
    // The listener holds a handle and tests it, so a click that comes after the card has gone does
    // nothing.
    const Handle<HouseAdCard> self = this;
    button->onClick.AddListener([self] {
        if (self) self->Close();
    });
    ShowCountDown();
}

// Before the end, a card of 3 seconds with 2.25 left gets a bar of 600 * (1 - 0.75) = 150 and the
// number 3. Rounding up keeps 0 off the screen while time remains.
void HouseAdCard::ShowCountDown() {
    if (!countDown) return;
    if (watched) {
        countDown->text = kind == Kinds::Rewarded ? "Reward earned" : "Thanks for watching";
        countDown->color = accent;
        if (progress) progress->sizeDelta.x = progressWidth;
        return;
    }
    if (progress && totalSeconds > 0.0f)
        progress->sizeDelta.x = progressWidth * (1.0f - secondsLeft / totalSeconds);
    const int seconds = static_cast<int>(std::ceil(secondsLeft));
    countDown->text = kind == Kinds::Rewarded ? fmt::format("Reward in {}", seconds)
                                              : fmt::format("Back to the game in {}", seconds);
}

// An unattended rewarded card opened for 5 seconds closes after about 6.5, the count-down plus
// `closeDelayInSeconds`. A banner leaves at once, so its 0 seconds never count as watched.
void HouseAdCard::OnFrame() {
    if (kind == Kinds::Banner) return;
    if (!watched) {
        secondsLeft -= Time::UnscaledDelta();
        if (secondsLeft <= 0.0f) {
            secondsLeft = 0.0f;
            // Set before the callback runs, so the count-down branch is not entered again and
            // `onWatched` runs a single time.
            watched = true;
            closeIn = closeDelayInSeconds;
            if (onWatched) onWatched();
        }
        ShowCountDown();
        return;
    }
    closeIn -= Time::UnscaledDelta();
    if (closeIn <= 0.0f) Close();
}

// Reports first, while the card still exists, and then removes its own canvas, if it made one,
// along with its object.
void HouseAdCard::Close() {
    Finish();
    if (ownCanvas) ownCanvas->Destroy();
    Object().Destroy();
}

// Covers a card destroyed without `Close`; after `Close` the callback is already gone and this
// does nothing.
void HouseAdCard::OnDestroy() {
    Finish();
}

void HouseAdCard::Finish() {
    if (!onDone) return;
    // The callback is taken out of the field before it is called, so a `Close` or a destruction
    // that it sets off finds `onDone` empty and cannot report twice.
    const auto done = std::move(onDone);
    onDone = nullptr;
    done(watched);
}
