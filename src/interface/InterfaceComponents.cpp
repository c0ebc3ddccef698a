/*
 * Adds the interface's component types to ComponentRegistry in one call, then lets the HUD, the
 * menu pages and the finale pages add their own. The order inside is canvas, page scripts and
 * button effects first, tweens second, page groups last.
 */
#include "interface/InterfaceComponents.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiText.h"
#include "foundation/GameInputs.h"
#include "interface/InputTriggerScript.h"
#include "interface/InterfaceScript.h"
#include "interface/MenuPageComponents.h"
#include "interface/branding/KBranding.h"
#include "interface/buttons/ButtonRolloverSFX.h"
#include "interface/buttons/FocusFrame.h"
#include "interface/buttons/KButton.h"
#include "interface/buttons/MeshEffects.h"
#include "interface/buttons/PanelViewer.h"
#include "interface/buttons/RolloverEffects.h"
#include "interface/buttons/SafeArea.h"
#include "interface/fades/FadePanelScript.h"
#include "interface/finale/FinalePages.h"
#include "interface/hud/CountDownWeapons.h"
#include "interface/status/StatusView.h"
#include "interface/tweens/KTweenKinds.h"
#include "interface/tweens/KTweenTransforms.h"
#include "services/NativeAdsUnit.h"

// A new shared component or effect belongs in the first list and needs its header included above,
// since the registry takes the types as template arguments.
void RegisterInterfaceComponents() {
    ComponentRegistry::Add<InterfaceScript, PanelScript, FadePanelScript, StatusView, InputTriggerScript,
                           ButtonRolloverSFX, FocusFrame, PanelViewer, SafeArea, KBranding, KButton,
                           KGradient, KBevelEmboss, KTextSpacing, OverlayImageRolloverEffect,
                           GradientTextRolloverEffect>();
    // The tween kinds are listed one by one; adding a class to the tween headers does not register
    // it.
    ComponentRegistry::Add<KTweenAlpha, KTweenColor, KTweenBlink, KTweenPosition, KTweenRotation, KTweenScale,
                           KTweenSize, KTweenWidth, KTweenHeight, KTweenFOV, KTweenTransform,
                           KTweenTransformCamera>();
    // Page components are registered by their own functions, so a new page's script goes there and
    // not in the lists above.
    RegisterHudComponents();
    RegisterMenuPageComponents();
    RegisterFinalePageComponents();
}
