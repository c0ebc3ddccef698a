#pragma once

#include "engine/scene/Behaviour.h"

class GamePanelScript;

// The HUD's driving pad: its buttons call the handlers, and the player's controller reads the state each
// frame and clears the one-shot flags. The throttle is always on unless the brake is held. The two fire
// buttons are triggers: while one is held, by its press and release handlers or by its key, the pad sets
// its flag again in every frame, so that weapons that charge or spin up see the trigger held.
class GameInputs final : public Behaviour {
public:
    // -1 is left and +1 is right.
    void OnHorizonDown(int direction) { currentDirection = direction; }
    void OnHorizonUp(int direction);
    void OnBreakDown() { verAxis = -1.0f; }
    void OnBreakUp() { verAxis = 1.0f; }
    void OnDriftClick() { drift = true; }
    void OnAttackClick() { attack = true; }
    void OnAttack1Click() { attack1 = true; }
    void OnAttackDown() { attack = attackHeld = true; }
    void OnAttackUp() { attackHeld = false; }
    void OnAttack1Down() { attack1 = attack1Held = true; }
    void OnAttack1Up() { attack1Held = false; }
    void OnSpecialClick() { specialFire = true; }
    void OnLightClick() { light = !light; }
    void OnCameraClick() { changeCamera = !changeCamera; }
    void OnResetClick() { reset = true; }

    static inline Handle<GameInputs> instance;

    Handle<GamePanelScript> controller;
    float horAxis = 0.0f;
    float verAxis = 0.0f;
    bool drift = false;
    bool attack = false;
    bool attack1 = false;
    bool specialFire = false;
    bool changeCamera = false;  // the backward view, which stays until the next click
    bool light = false;
    bool reset = false;
    Handle<SceneObject> btPrimary;
    Handle<SceneObject> btSecondary;
    Handle<SceneObject> btSpecial;
    Handle<SceneObject> btFlash;
    Handle<SceneObject> btCamera;
    Handle<SceneObject> btBreak;
    Handle<SceneObject> rightBtView;  // holds the weapon buttons
    int currentDirection = 0;
    bool attackHeld = false;   // the primary fire button, between its press and its release
    bool attack1Held = false;  // the secondary one
    FIELDS(GameInputs, controller, btPrimary, btSecondary, btSpecial, btFlash, btCamera, btBreak, rightBtView)

private:
    int Order() const override { return HookOrder::touchPad; }
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void HoldTriggers();
    void ShowWeaponButtons();
    void ReadBoundControls();
};
