#pragma once

#include <string>

#include "engine/input/Controls.h"
#include "engine/scene/Behaviour.h"

class EventSystem;
class UiInputModule;
struct Joystick;

// Turns the menu actions into flags that hold for one frame, follows which kind of controller was used last,
// keeps a game pad with the menus, and shows or hides the cursor. Driving does not come through here.
class kInput final : public Behaviour {
public:
    static void Initialize();
    static void Reset() {}

    static void AssignSystemJoystick();
    static const Joystick* GetJoystick();
    // Shown and free, or hidden and locked. In the developers' mode the cursor is left alone.
    static void SetCursor(bool aState);

    static inline Handle<kInput> instance;
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;
    static inline Handle<EventSystem> eventSystem;
    static inline Handle<UiInputModule> inputModule;
    static inline bool cursorState = false;
    static inline bool editorOverride = false;

    static inline bool UISelectButtonDown, UISelectButtonUp;
    static inline bool UIStartButtonDown, UIStartButtonUp;
    static inline bool UISubmitButtonDown, UISubmitButtonUp;
    static inline bool UICancelButton, UICancelButtonDown, UICancelButtonUp;
    static inline bool UICustomizeButton, UICustomizeButtonDown, UICustomizeButtonUp;
    static inline bool UIBuyButton, UIBuyButtonDown, UIBuyButtonUp;
    static inline bool UISelectLeftButtonDown, UISelectLeftButtonUp;
    static inline bool UISelectRightButtonDown, UISelectRightButtonUp;
    static inline bool UINavigateLeftButtonDown, UINavigateLeftButtonUp;
    static inline bool UINavigateRightButtonDown, UINavigateRightButtonUp;
    static inline bool UISkipButtonDown, UISkipButtonUp;
    static inline bool UIAnyButtonDown, UIAnyButtonUp;  // the second is also on while any key is held

    static inline ControllerType lastActiveControllerType = ControllerType::Keyboard;
    static inline std::string lastActiveControllerTypeName;
    static inline std::string systemPlayerController;
    // All three are on until some device has been used.
    static inline bool controllerTypeIsKeyboard = true, controllerTypeIsMouse = true,
                       controllerTypeIsJoystick = true;
    static inline bool controllerChanged = false;  // for the one frame in which the kind changed

    // While this object exists, something in front of the pages has the input and every flag stays off.
    static inline Handle<SceneObject> capturedBy;

private:
    int Order() const override { return HookOrder::inputFlags; }
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    static void UpdateInput();
    static void UpdateLastUsedControllers();
    static void UpdateCursor();
};
