/*
 * Registers the interface's component types and adds the screen pass that paints the canvas shown.
 */
#include "engine/ui/UiModule.h"

#include <utility>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/KeyHint.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiShadow.h"
#include "engine/ui/UiText.h"
#include "engine/ui/events/ButtonShortcut.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/events/OnScreenControls.h"
#include "engine/ui/events/UiInputModule.h"
#include "engine/ui/text/Font.h"

void InstallUi() {
    static bool installed = false;
    // The flag is set as it is tested; going on a second time would add another pass and paint the
    // canvas twice.
    if (std::exchange(installed, true)) return;

    ComponentRegistry::Add<Canvas, CanvasGroup, ClipRect, RectTransform>();
    ComponentRegistry::Add<UiImage, UiRawImage, UiText, UiShadow, Button, ButtonTint, Slider, ScrollView,
                           KeyHint>();
    ComponentRegistry::Add<EventSystem, UiInputModule, EventTrigger, ButtonShortcut, OnScreenButton,
                           OnScreenStick>();

    // The lambda owns the painter, so its buffers live on from frame to frame; painting changes
    // them, hence mutable.
    Graphics::AddScreenPass([painter = CanvasPainter()](Batch2D& aBatch) mutable {
        // The canvas is looked up on each pass, so another may be shown later, and with none
        // nothing is painted.
        if (const Canvas* canvas = Canvas::Shown()) painter.Paint(*canvas, aBatch);
    });
}
