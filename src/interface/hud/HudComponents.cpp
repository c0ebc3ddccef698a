#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "interface/InterfaceComponents.h"
#include "interface/InterfaceScript.h"
#include "interface/hud/CountDownWeapons.h"
#include "interface/hud/GameModePanels.h"
#include "interface/hud/GamePanelScript.h"
#include "interface/pause/PausePanelScript.h"
#include "interface/results/ResultsPages.h"
#include "interface/results/ResultsPanelScript.h"

void RegisterHudComponents() {
    ComponentRegistry::Add<GamePanelScript, CountDownWeapons, BattlePanelScript, TeamPanelScript,
                           BossPanelScript, PausePanelScript>();
    ComponentRegistry::AddHandler("OnPauseClick", &GamePanelScript::OnPauseClick);
    ComponentRegistry::AddHandler("OnREsumeClick", &PausePanelScript::OnREsumeClick);
    ComponentRegistry::AddHandler("OnRetryClick", &PausePanelScript::OnRetryClick);
    ComponentRegistry::AddHandler("OnQUitClick", &PausePanelScript::OnQUitClick);

    ComponentRegistry::Add<FinishedPanelScript, FailedPanelScript, ProgressPanelScript,
                           ResultsFailedPanelScript, ResultsPanelScript>();
    ComponentRegistry::AddHandler("OnX2Click", &ResultsPanelScript::OnX2Click);
    ComponentRegistry::AddHandler("OnQuitClick", &ResultsPanelScript::OnQuitClick);
    ComponentRegistry::AddHandler("OnRetryClick", &ResultsPanelScript::OnRetryClick);
    ComponentRegistry::AddHandler("OnNextClick", &ResultsPanelScript::OnNextClick);
    ComponentRegistry::AddHandler("OnGaragesClick", &ResultsFailedPanelScript::OnGaragesClick);
    ComponentRegistry::AddHandler("OnRetryClick", &ResultsFailedPanelScript::OnRetryClick);
}
