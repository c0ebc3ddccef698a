/*
 * Makes the interface's page classes known to the component registry and ties the names of their
 * click handlers to member functions. The name tags and clock data are plain members of the pages,
 * not components, and so have no entry here.
 */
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
#include "interface/hud/SpecialWeaponPanelScript.h"
#include "interface/intro/CinematicPanelScript.h"
#include "interface/loading/LoadingPages.h"
#include "interface/menu/MainPanelScript.h"
#include "interface/pause/PausePanelScript.h"
#include "interface/results/ResultsPages.h"
#include "interface/results/ResultsPanelScript.h"

// A page class needs its place in one of the Add lists, and a click method its own AddHandler
// line. Pages that take their clicks through OnButton, such as CinematicPanelScript, need only the
// first.
void RegisterHudComponents() {
    ComponentRegistry::Add<GamePanelScript, CountDownWeapons, BattlePanelScript, TeamPanelScript,
                           BossPanelScript, EndBossPanelScript, PausePanelScript, SpecialWeaponPanelScript>();
    ComponentRegistry::AddHandler("OnPauseClick", &GamePanelScript::OnPauseClick);
    // The names are plain strings whose case counts: "OnQUitClick" and "OnQuitClick" are two
    // different names here. Renaming a method does not change its string.
    ComponentRegistry::AddHandler("OnREsumeClick", &PausePanelScript::OnREsumeClick);
    ComponentRegistry::AddHandler("OnRetryClick", &PausePanelScript::OnRetryClick);
    ComponentRegistry::AddHandler("OnQUitClick", &PausePanelScript::OnQUitClick);

    // The two loading pages are listed, but not LoadingShowPage, which only supplies their shared
    // steps.
    ComponentRegistry::Add<FinishedPanelScript, FailedPanelScript, ProgressPanelScript,
                           ResultsFailedPanelScript, ResultsPanelScript, CinematicPanelScript,
                           PreloaderPanelScript, LoadingPanelScript, MainPanelScript>();
    ComponentRegistry::AddHandler("OnStartClick", &MainPanelScript::OnStartClick);
    // A name may come up more than once, as this one does for the pause page too. The class in the
    // member pointer tells the entries apart.
    ComponentRegistry::AddHandler("OnQUitClick", &MainPanelScript::OnQUitClick);
    ComponentRegistry::AddHandler("OnOptionsClick", &MainPanelScript::OnOptionsClick);
    ComponentRegistry::AddHandler("OnAchievementsClick", &MainPanelScript::OnAchievementsClick);
    ComponentRegistry::AddHandler("OnHelpClick", &MainPanelScript::OnHelpClick);
    ComponentRegistry::AddHandler("OnX2Click", &ResultsPanelScript::OnX2Click);
    ComponentRegistry::AddHandler("OnQuitClick", &ResultsPanelScript::OnQuitClick);
    ComponentRegistry::AddHandler("OnRetryClick", &ResultsPanelScript::OnRetryClick);
    ComponentRegistry::AddHandler("OnNextClick", &ResultsPanelScript::OnNextClick);
    ComponentRegistry::AddHandler("OnGaragesClick", &ResultsFailedPanelScript::OnGaragesClick);
    ComponentRegistry::AddHandler("OnRetryClick", &ResultsFailedPanelScript::OnRetryClick);
}
