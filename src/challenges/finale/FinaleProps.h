#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

class Collider;
class CrawlerScript;
class VehicleScript;

// The parts of the finale's world that swing or slide between two poses over a fixed time: the whole track,
// the doors between the crawler's decks and its rear hatch. The hatch also tells whether the player has
// boarded the rolling crawler, so that the street can scroll under it instead.

// The track root. Open sinks the world 300 units and tilts it 15° away in 3 s, so that the crawler's top part
// seems to climb; Close brings it back; Move scrolls it along z like the street tiles. Changing the state
// half-way snaps to the start pose of the motion that was running, and a new motion restarts once after its
// first frame.
class WorldMoverScript : public Behaviour {
public:
    enum class States { Idle, Move, Open, Close };
    NESTED_ENUM_NAMES(States, Idle, Move, Open, Close)

    void SetState(States aState);

    States state = States::Idle;
    States oldState = States::Idle;
    float duration = 0.0f;
    float sourceDuration = 3.0f;
    float lerp = 0.0f;
    float speed = 20.0f;
    std::array<Vector3, 2> positions;
    std::array<Quaternion, 2> angles;
    FIELDS(WorldMoverScript, speed)

    static constexpr float sinkDepth = 300.0f;
    static constexpr float tiltDegrees = -15.0f;

private:
    void OnStart() override;
    void OnFrame() override;
};

// A door of the crawler's top part: Open sinks it 15 units in a second, Close raises it again.
class DoorOpenScript : public Behaviour {
public:
    enum class States { Idle, Open, Close };
    NESTED_ENUM_NAMES(States, Idle, Open, Close)

    void SetState(States aState);

    States state = States::Idle;
    float duration = 0.0f;
    float sourceDuration = 1.0f;
    float lerp = 0.0f;
    std::array<Vector3, 2> positions;

private:
    void OnStart() override;
    void OnFrame() override;
};

// The crawler's rear hatch: Open swings it 47° down in half a second. While it stands open and the car's
// wheels are on it or on the crawler's floor, the street scrolls; back on the street, it stops again.
class HatchOpenScript : public Behaviour {
public:
    enum class States { Idle, Open, Close };
    NESTED_ENUM_NAMES(States, Idle, Open, Close)

    void SetState(States aState);
    // Whether the car stands on the street rather than on the crawler.
    bool BackOnTile() const;

    States state = States::Idle;
    States oldState = States::Idle;
    float duration = 0.0f;
    float sourceDuration = 0.5f;
    float lerp = 0.0f;
    bool doorOpen = false;
    std::array<Quaternion, 2> angles;

    static constexpr float groundRayLength = 3.0f;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void Board();
    // What the car stands on: what its wheel rays met, or for a vehicle without wheels what lies just
    // under its body.
    std::vector<Handle<Collider>> GroundColliders() const;

    Handle<Collider> collider;
    Handle<Collider> floorCollider;
    Handle<VehicleScript> carScript;
    Handle<CrawlerScript> crawler;
};
