/*
 * Publishes the state of the interface controls, the controller last used and the mouse cursor.
 * Initialize sets up one lasting object that carries the component. From then on each frame reads
 * the buttons, then the last controller, then sets the cursor, which depends on that controller
 * and so must come last. The system player is offered a joystick when the component is created and
 * again whenever one is connected.
 */
#include "foundation/kInput.h"

#include <algorithm>
#include <array>

#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Log.h"
#include "engine/input/Devices.h"
#include "engine/input/Input.h"
#include "engine/input/InputPlayer.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/UiInputModule.h"
#include "interface/Interface.h"
#include "interface/InterfaceScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

using Side = InputPlayer::Side;

// One of these being open is enough to hide the cursor, whatever other panels are open beside it.
// The entries must equal the names kept in activePanels.
constexpr std::array hideCursorPanels{"GamePanel",  "Countdown", "CountdownWeapons", "SpecialWeapons",
                                      "PreCredits", "Status",    "Loading"};

// The type at the last change, against which UpdateLastUsedControllers compares. As it starts at
// Keyboard, a game begun on the keyboard reports no change.
ControllerType oldControllerType = ControllerType::Keyboard;

bool HideCursorPanelActive() {
    // Without an interface both this and AnyPanelActive are false, so no page asks for the cursor.
    if (!Interface::currentInterface) return false;
    const auto& open = Interface::currentInterface->activePanels;
    return std::ranges::any_of(hideCursorPanels, [&](std::string_view aPanel) {
        return std::ranges::find(open, aPanel) != open.end();
    });
}

bool AnyPanelActive() {
    return Interface::currentInterface && !Interface::currentInterface->activePanels.empty();
}

bool HideCursorAnimationPlaying() {
    return Challenge37Script::instance && Challenge37Script::instance->animationPlaying;
}

std::string JoystickText(const Joystick& aJoystick) {
    return aJoystick.name + " (" + std::to_string(aJoystick.id) + ")";
}

void LogController(std::string_view aBegin, const Joystick& aJoystick) {
    Log::Info("{}{} Id = {} Type = Joystick Name = {}", aBegin, aJoystick.name, aJoystick.id, aJoystick.name);
}

}  // namespace

void kInput::Initialize() {
    // Repeated calls do nothing until OnDestroy clears the flag.
    if (initialized) return;
    parentObject = Scene::Find("_kInput");
    if (!parentObject) parentObject = SceneObject::Create("_kInput");
    // An object that was already in the scene may carry the component, and this avoids adding a
    // second one.
    parentObject->GetOrAdd<kInput>();
    // The scene may have no such object, which is why UpdateCursor tests inputModule before using
    // it.
    if (const Handle<SceneObject> events = Scene::Find("_EventSystem")) {
        eventSystem = events->Get<EventSystem>();
        inputModule = events->Get<UiInputModule>();
    }
    // In the editor this makes SetCursor return at once, so the game neither locks nor hides the
    // pointer there.
    editorOverride = Application::IsEditor();
    // The component does its work in OnFrame, so it must outlive the scene in which it was made.
    parentObject->SurviveSceneLoads();
    initialized = true;
    Log::Info("[Input] Available...");
}

void kInput::OnCreate() {
    instance = this;
    // The handlers capture nothing and so do not depend on this object. A new joystick goes
    // through the same assignment as at the start, while a disconnection is only logged.
    Input::OnJoystickConnected([](const Joystick& aJoystick) {
        LogController("[kInput] OnControllerConnected(). A controller was connected! Name = ", aJoystick);
        AssignSystemJoystick();
    });
    Input::OnJoystickDisconnected([](const Joystick& aJoystick) {
        LogController("[kInput] OnControllerDisconnected(). A controller was disconnected! Name = ",
                      aJoystick);
    });
    AssignSystemJoystick();
}

void kInput::OnFrame() {
    UpdateInput();
    UpdateLastUsedControllers();
    UpdateCursor();
}

void kInput::OnDestroy() {
    initialized = false;
    instance = nullptr;
}

void kInput::AssignSystemJoystick() {
    Log::Info("[kInput] AssignSystemJoystick().");
    InputPlayer& system = Input::SystemPlayer();
    // A joystick already assigned is kept, so a second one connected later is not added here.
    if (const Joystick* present = system.FirstJoystick()) {
        Log::Info("[kInput] AssignSystemJoystick(). System already had a joystick:{}",
                  JoystickText(*present));
        return;
    }
    const Joystick* joystick = GetJoystick();
    if (!joystick) {
        Log::Info("[kInput] AssignSystemJoystick(). System joystick not found.");
        return;
    }
    system.AddJoystick(joystick->id);
    Log::Info("[kInput] AssignSystemJoystick(). Adding system joystick: {}", JoystickText(*joystick));
}

const Joystick* kInput::GetJoystick() {
    const auto& joysticks = Input::Joysticks();
    // The first joystick in the list is taken; null means that none is connected.
    return joysticks.empty() ? nullptr : &joysticks.front();
}

void kInput::SetCursor(bool aState) {
    // The return comes before cursorState is written, so in the editor that field does not follow
    // the requests.
    if (editorOverride) return;
    cursorState = aState;
    // Lock and visibility are set as opposites: a visible cursor can move, and a hidden one is
    // locked.
    Input::cursorLocked = !aState;
    Input::cursorVisible = aState;
}

void kInput::UpdateInput() {
    const InputPlayer& system = Input::SystemPlayer();
    // Something in front of the pages, such as a text prompt, has the keys to itself.
    const bool free = !capturedBy;
    // All flags below depend on free. While the keys are captured they turn false, releases
    // included, so a key let go during that time is not reported as up.
    const auto pressed = [&](std::string_view anAction, Side aSide = Side::Positive) {
        return free && system.Pressed(anAction, aSide);
    };
    const auto released = [&](std::string_view anAction, Side aSide = Side::Positive) {
        return free && system.Released(anAction, aSide);
    };
    const auto held = [&](std::string_view anAction) { return free && system.Held(anAction); };

    UISelectButtonDown = pressed("UISelect");
    UISelectButtonUp = released("UISelect");
    UIStartButtonDown = pressed("UIStart");
    UIStartButtonUp = released("UIStart");
    UISubmitButtonDown = pressed("UISubmit");
    UISubmitButtonUp = released("UISubmit");
    UICancelButton = held("UICancel");
    UICancelButtonDown = pressed("UICancel");
    UICancelButtonUp = released("UICancel");
    UICustomizeButton = held("UICustomize");
    UICustomizeButtonDown = pressed("UICustomize");
    UICustomizeButtonUp = released("UICustomize");
    UIBuyButton = held("UIBuy");
    UIBuyButtonDown = pressed("UIBuy");
    UIBuyButtonUp = released("UIBuy");
    UISkipButtonDown = pressed("UISkip");
    UISkipButtonUp = released("UISkip");
    UIAnyButtonDown = free && system.AnyPressed();
    UIAnyButtonUp = free && (system.AnyReleased() || Input::AnyKeyHeld());
    UISelectLeftButtonDown = pressed("UISelectLeft");
    UISelectLeftButtonUp = released("UISelectLeft");
    UISelectRightButtonDown = pressed("UISelectRight");
    UISelectRightButtonUp = released("UISelectRight");
    // One action covers both directions: its negative side means left, and the default positive
    // side means right. Either of the two actions is enough to set a flag.
    UINavigateLeftButtonDown =
        pressed("Horizontal", Side::Negative) || pressed("UIHorizontal", Side::Negative);
    UINavigateLeftButtonUp =
        released("Horizontal", Side::Negative) || released("UIHorizontal", Side::Negative);
    UINavigateRightButtonDown = pressed("Horizontal") || pressed("UIHorizontal");
    UINavigateRightButtonUp = released("Horizontal") || released("UIHorizontal");
}

void kInput::UpdateLastUsedControllers() {
    const std::optional<ControllerType> last = Input::LastControllerType();
    // With no type to report, the fields keep the values they had.
    if (!last) return;
    lastActiveControllerType = *last;
    lastActiveControllerTypeName = NameOf(*last);
    controllerTypeIsKeyboard = *last == ControllerType::Keyboard;
    controllerTypeIsMouse = *last == ControllerType::Mouse;
    controllerTypeIsJoystick = *last == ControllerType::Joystick;
    const Joystick* joystick = Input::SystemPlayer().FirstJoystick();
    // This names the system player's joystick and not the device last used. With a pad assigned it
    // shows the pad's name even while the mouse is in use, and without one it reads Keyboard.
    systemPlayerController = joystick ? joystick->name : "Keyboard";
    // The comparison must come before the old type is replaced. Going from Keyboard to Joystick
    // gives true in that frame, and a following frame that still reports Joystick gives false.
    controllerChanged = *last != oldControllerType;
    if (controllerChanged) oldControllerType = *last;
}

void kInput::UpdateCursor() {
    const bool pointing = lastActiveControllerType == ControllerType::Keyboard ||
                          lastActiveControllerType == ControllerType::Mouse;
    if (inputModule) {
        // After joystick use the interface takes no mouse input, until the keyboard or the mouse
        // is the last device again.
        inputModule->allowMouseInput = pointing;
        inputModule->allowMouseInputIfTouchSupported = pointing;
    }
    const bool pagesWantIt = !HideCursorPanelActive() && !HideCursorAnimationPlaying() && AnyPanelActive();
    // The last device has the final say: after joystick use the cursor is hidden even with the
    // free camera. After keyboard or mouse use, the free camera shows it even where an open
    // GamePanel would hide it.
    SetCursor(pointing && (pagesWantIt || Cameras::isFreeActive));
}
