#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

class TextureScrollingScript;

// The finale's giant tracked machine. It rolls along the street while the player is outside it and stands
// while the player is aboard (the street moves instead); its top part takes off on six boosters, loses them
// one by one, falls, ploughs along a line of explosions and is finished by a nuke. It also owns the doors,
// the rear hatch, the booster flames and the guide arrows that the finale switches.
//
// Its start-up must have run before the finale looks at it, since the finale reads `top` and `bottom`; it
// runs when the crawler is created. Several states are entered by assignment rather than SetState, because
// SetState clears `duration`, which the Grind state counts down.
class CrawlerScript : public Behaviour {
public:
    enum class States {
        Idle,
        Move,
        Stop,
        Launching,
        ExplodeBoosters,
        Falling,
        PreGoingDown,
        GoingDown,
        Crash,
        Grind,
        PreNuke,
        Nuke,
        PostNuke,
    };
    NESTED_ENUM_NAMES(States, Idle, Move, Stop, Launching, ExplodeBoosters, Falling, PreGoingDown, GoingDown,
                      Crash, Grind, PreNuke, Nuke, PostNuke)

    // Back at the origin of its parent, boosters off and cold, hatch closing.
    void Reset();
    void SetState(States aState);
    // Spins the boosters up; the flames light 5 s later unless the crawler is set Idle first.
    void SetActiveTopBoosters(bool aState);
    void SetCrawlerBoosterFlames(bool aState);
    void SetHatchOpen(bool aState) const;
    // Doors 1 to 4 of the top part; a closed door's stand-in collider shows while it is shut.
    void SetDoorOpen(int aDoorNumber, bool aState) const;
    void ResetArrows() const;

    static constexpr float boosterFlamesDelay = 5.0f;
    static constexpr float defeatDistance = -5000.0f;  // local z that the crawler may not roll past
    static constexpr float crashLineLength = 300.0f;   // how far ahead of the top part the line starts
    static constexpr float goingDownSpeed = 90.0f;
    static constexpr float groundRayLength = 75.0f;
    static constexpr int boosterCount = 6;
    static constexpr int doorCount = 4;

    States state = States::Idle;
    std::array<Vector3, 3> positions{};
    float duration = 0.0f;  // the Grind state's time left
    float deltaTime = 0.0f;
    float speed = 20.0f;  // also the street's speed while the crawler stands
    Handle<SceneObject> top;
    Handle<SceneObject> bottom;
    Handle<SceneObject> arrowsStage1;
    Handle<SceneObject> arrowsStage2;
    Handle<SceneObject> arrowsLaunch;
    Handle<SceneObject> arrowsJump;
    Handle<SceneObject> creditsRollDummy;
    int layerMask = 1;  // what the falling top part meets: layer 0 only
    Handle<TextureScrollingScript> trackScrolling;
    Asset<Material> track13Skybox;
    Asset<Material> track13SkyboxFalling;
    float perBoosterDelay = 0.0f;
    std::vector<Handle<SceneObject>> boosters;  // flames not yet blown off
    Handle<SceneObject> crashLineStart;
    std::vector<float> explosionPositions;
    std::vector<float> referencePositionsList;
    Handle<SceneObject> bossDust;
    float delayPerExplosion = 0.0f;
    float sourceDelayPerExplosion = 0.0f;
    std::array<std::string, 3> explosionSFXs{"ExplosionSmall", "ExplosionMedium", "ExplosionLarge"};

    FIELDS(CrawlerScript, speed)

private:
    void OnCreate() override;
    void OnFrame() override;
    void StartUp();
    void SetSkybox(const Asset<Material>& aSky) const;
    void SetupBoosterExplosions();
    void BuildCrashLine();
    void UpdateMove();
    void UpdateExplodeBoosters();
    void UpdateFalling() const;
    void UpdateGoingDown();
    void UpdateCrash();
    void UpdateGrind();
    void UpdateNuke();
    // One blast of the crash line, `anOffset` along it; the dust follows it down by `aDustDrop`.
    void CrashLineBlast(float anOffset, float aDustDrop, int aDustParticles);
    Handle<SceneObject> TopChild(const std::string& aPath) const;
    void SetSpinning(SceneObject& anObject, bool aState) const;

    bool started = false;
};
