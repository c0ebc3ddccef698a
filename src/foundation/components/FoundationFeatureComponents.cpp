/*
 * Fills the component registry in two steps: first the behaviour classes, then the GameInputs
 * methods that are reached by name. The function keeps nothing itself; all it does ends up in
 * ComponentRegistry.
 */
#include "foundation/components/FoundationFeatureComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "foundation/GameInputs.h"
#include "foundation/audio/AudioPositionScript.h"
#include "foundation/audio/FadeAudio.h"
#include "foundation/audio/RandomAudioClip.h"
#include "foundation/components/CameraMouse.h"
#include "foundation/components/SceneComponents.h"
#include "foundation/developer/DrawBounds.h"
#include "foundation/kInput.h"
#include "foundation/localization/KLocalize.h"
#include "interface/hud/GamePanelScript.h"

void RegisterFoundationFeatureComponents() {
    // A new behaviour of these groups has to join this list before a scene file can name it;
    // including its header registers nothing.
    ComponentRegistry::Add<GameInputs, kInput, KLocalize, AudioPositionScript, FadeAudio, RandomAudioClip,
                           DrawBounds, AutoRorate, RotateGO, CameraRotator, MovingObj, PhysicsUpdateRate,
                           FixScrollRect, CameraMouseDrag, CameraMouseRotate, Test, TestBug>();
    // The string is the name that scene data uses, and the compiler does not check it against the
    // method beside it. A method can be renamed in C++ with its string left alone, while a changed
    // string cuts off the scenes that still use the old one.
    ComponentRegistry::AddHandler("OnHorizonDown", &GameInputs::OnHorizonDown);
    ComponentRegistry::AddHandler("OnHorizonUp", &GameInputs::OnHorizonUp);
    ComponentRegistry::AddHandler("OnBreakDown", &GameInputs::OnBreakDown);
    ComponentRegistry::AddHandler("OnBreakUp", &GameInputs::OnBreakUp);
    ComponentRegistry::AddHandler("OnDriftClick", &GameInputs::OnDriftClick);
    ComponentRegistry::AddHandler("OnAttackClick", &GameInputs::OnAttackClick);
    ComponentRegistry::AddHandler("OnAttack1Click", &GameInputs::OnAttack1Click);
    ComponentRegistry::AddHandler("OnAttackDown", &GameInputs::OnAttackDown);
    ComponentRegistry::AddHandler("OnAttackUp", &GameInputs::OnAttackUp);
    ComponentRegistry::AddHandler("OnAttack1Down", &GameInputs::OnAttack1Down);
    ComponentRegistry::AddHandler("OnAttack1Up", &GameInputs::OnAttack1Up);
    ComponentRegistry::AddHandler("OnSpecialClick", &GameInputs::OnSpecialClick);
    ComponentRegistry::AddHandler("OnLightClick", &GameInputs::OnLightClick);
    ComponentRegistry::AddHandler("OnCameraClick", &GameInputs::OnCameraClick);
    ComponentRegistry::AddHandler("OnResetClick", &GameInputs::OnResetClick);
}
