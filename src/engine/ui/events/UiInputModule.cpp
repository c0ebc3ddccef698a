/*
 * Turns one sample per frame from the mouse and from each finger into pointer events.
 * Pointer::Update hit-tests the canvas, then runs Hover, Press and either Hold or Release, so an
 * Enter precedes the Down and the Down precedes the first Held. What was pressed or is being
 * dragged is kept in the Pointer between frames. A finger gets its Pointer at its first touch and
 * loses it the frame after it lifts.
 */
#include "engine/ui/events/UiInputModule.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"

namespace {

using Type = PointerEvent::Type;

constexpr float dragThreshold = 12.0f;  // canvas units

Handle<UiInputModule> current;

// The target or its nearest ancestor that takes any of the types.
SceneObject* NearestTaker(SceneObject* aTarget, std::initializer_list<Type> someTypes) {
    for (SceneObject* object = aTarget; object; object = object->Parent()) {
        bool takes = false;
        object->ForEachComponent([&](Component& aComponent) {
            const auto* handler = dynamic_cast<PointerHandler*>(&aComponent);
            if (!handler || !aComponent.IsRunning()) return;
            takes |= std::ranges::any_of(someTypes, [&](Type aType) { return handler->Takes(aType); });
        });
        if (takes) return object;
    }
    return nullptr;
}

SceneObject* NearestPressable(SceneObject* aTarget) {
    return NearestTaker(aTarget, {Type::Down, Type::Held, Type::Up, Type::Click});
}

}  // namespace

bool UiInputModule::IsPointerOverUi() {
    return current && (current->mouse.IsOverUi() ||
                       std::ranges::any_of(current->fingers,
                                           [](const auto& aFinger) { return aFinger.second.IsOverUi(); }));
}

void UiInputModule::OnEnable() {
    current = this;
}

void UiInputModule::OnFrame() {
    // A lifted finger leaves its widgets a frame late, so that whatever acts on the release still finds it
    // there.
    for (const int finger : std::exchange(lifted, {})) {
        // The empty sample has no target, so Hover sends an Exit to everything still hovered. This
        // comes before the new touches, so that a finger number used again starts with a fresh
        // Pointer.
        fingers[finger].Update({});
        fingers.erase(finger);
    }
    for (const Touch& touch : Input::Touches()) {
        touched = true;
        const bool held = touch.phase != TouchPhase::Ended;
        fingers[touch.finger].Update({touch.position, touch.phase == TouchPhase::Began, held});
        if (!held) lifted.push_back(touch.finger);
    }
    mouse.Update(MouseSample());
}

UiInputModule::Sample UiInputModule::MouseSample() const {
    const bool allowed = allowMouseInput && (allowMouseInputIfTouchSupported || !touched);
    // An empty sample also ends a press in progress: it gets its Up, but no Click, as there is no
    // target under it.
    if (!allowed || !Input::HasMouse() || Input::cursorLocked) return {};
    return {Input::MousePosition(), Input::Pressed(MouseButton::Left), Input::Held(MouseButton::Left),
            Input::MouseWheel()};
}

void UiInputModule::Pointer::Update(const Sample& aSample) {
    Handle<SceneObject> target;
    event.motion = {};
    event.wheel = aSample.wheel;
    if (const Canvas* canvas = Canvas::Shown(); canvas && aSample.pixel) {
        const Vector2 position = canvas->ScreenToCanvas(*aSample.pixel);
        // No motion on the frame of the press, because a finger that has just landed has no
        // earlier position of its own to measure from.
        if (!aSample.pressed) event.motion = position - event.position;
        event.position = position;
        target = canvas->HitTest(position);
    }

    Hover(target);
    if (aSample.pressed) Press(target);
    if (aSample.held) {
        Hold();
    } else {
        Release(target);
    }
    if (aSample.wheel != 0.0f) Send(Type::Scroll, NearestTaker(target, {Type::Scroll}));
}

void UiInputModule::Pointer::Hover(SceneObject* aTarget) {
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* object = aTarget; object; object = object->Parent()) chain.push_back(object);
    // `hovered` is replaced before any event goes out, so a handler that asks IsPointerOverUi gets
    // the new state.
    const std::vector<Handle<SceneObject>> before = std::exchange(hovered, chain);
    const auto lacks = [](const auto& aChain, const SceneObject* anObject) {
        return std::ranges::find(aChain, anObject, &Handle<SceneObject>::Get) == aChain.end();
    };
    // Moving between two buttons of one panel sends an Exit to the first and an Enter to the
    // second, but nothing to the panel, which is in both chains.
    for (SceneObject* object : before) {
        if (lacks(chain, object)) Send(Type::Exit, object);
    }
    for (SceneObject* object : chain) {
        if (lacks(before, object)) Send(Type::Enter, object);
    }
}

void UiInputModule::Pointer::Press(SceneObject* aTarget) {
    pressPosition = event.position;
    // The two can differ: on a button inside a scrolling list, the button may take the press and
    // the list the drag.
    pressed = NearestPressable(aTarget);
    draggable = NearestTaker(aTarget, {Type::Drag});
    Send(Type::Down, pressed);
}

void UiInputModule::Pointer::Hold() {
    if (draggable && !dragging && Distance(event.position, pressPosition) > dragThreshold) {
        dragging = true;
        // The first motion covers the whole way since the press, so the distance spent on the
        // threshold is not lost: pressed at 100 and now at 115, it is 15.
        event.motion = event.position - pressPosition;
        // An object that takes both keeps its press while it is dragged, though Release then sends
        // no Click.
        if (pressed != draggable) Send(Type::Up, std::exchange(pressed, nullptr));
        Send(Type::BeginDrag, draggable);
    }
    if (pressed && !pressed->IsActive()) Send(Type::Up, std::exchange(pressed, nullptr));
    Send(Type::Held, pressed);
    if (dragging && draggable && draggable->IsActive()) Send(Type::Drag, draggable);
}

void UiInputModule::Pointer::Release(SceneObject* aTarget) {
    const Handle<SceneObject> released = std::exchange(pressed, nullptr);
    // Decided before the Up is sent, so that what its handlers do to the scene cannot change
    // whether this was a click.
    const bool clicked = released && !dragging && released == NearestPressable(aTarget);
    Send(Type::Up, released);
    if (clicked) Send(Type::Click, released);
    if (std::exchange(dragging, false)) Send(Type::EndDrag, draggable);
    draggable = nullptr;
}

void UiInputModule::Pointer::Send(Type aType, SceneObject* anObject) {
    event.type = aType;
    if (anObject) event.SendTo(*anObject);
}
