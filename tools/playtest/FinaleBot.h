#pragma once

#include <string>
#include <vector>

#include "challenges/Challenges.h"
#include "engine/input/Controls.h"
#include "engine/math/Vector3.h"

class SceneObject;

// Plays the finale with the keys alone, as a player who knows it would: it chases the crawler and shoots out
// its generators, drives up the hatch and through the decks, races the drones round their loop, climbs to the
// top deck, shoots the boss turret's core while it is bared and drives off the jump. It notes every state of
// the finale as it first sees it, and once the results are up it leaves for the garage.
class FinaleBot {
public:
    void Drive();
    void Release();
    // The results have been left and the garage stands.
    bool Done() const { return done; }
    // A won finale still has its crash, nuke, credits and results to come; a lost one does not.
    bool PlaysOn() const {
        return !states.empty() &&
               Challenges::currentChallengeProgressData.state == ChallengeProgressData::States::Victory;
    }
    // The finale's states, by name, in the order in which they came.
    const std::vector<std::string>& States() const { return states; }
    int Deaths() const { return deaths; }
    // The money that the results page says the run earned.
    int Paid() const { return paid; }

private:
    // Steers for a point of the crawler's space; brakes for sharp turns and when nearer than `aStopAt`.
    void SteerTo(const SceneObject& aFrame, Vector3 aLocal, float aStopAt = 0.0f);
    // Returns how far off the car's heading the point lies: 0 dead ahead, 1 abeam or behind.
    float SteerToward(Vector3 aPoint, float aStopAt);
    // Follows a path of the crawler's space, point by point, from the first one still ahead, at no more than
    // the given speed.
    void FollowPath(const SceneObject& aFrame, const std::vector<Vector3>& aPath, float aTopSpeed);
    float Speed() const;
    // Both guns, as long as the target stays in the sights.
    void Shoot(bool aState);
    void ChaseGenerators();
    void FightBoss();
    void RaceDrones();
    // Backs off a wall after standing against it, or drives off it when `aForward`; true while it does.
    bool Unstick(bool aForward = false);
    void LeaveResults();
    void NoteState();

    bool left = false, right = false, brake = false, fire = false, secondary = false, submit = false;
    size_t pathStep = 0;
    int lastState = -1;
    float resultsSeconds = 0.0f;
    float stuckSeconds = 0.0f;
    float reverseSeconds = 0.0f;
    bool pulse = false;    // braking in alternate frames
    float aimSide = 0.0f;  // where the last aim lay: right of the nose when positive
    enum class DronePhase { Chase, Back, Wait };
    DronePhase dronePhase = DronePhase::Chase;
    bool backingUp = false;  // rocking about the boss fight's firing spot
    bool onBossLine = false;
    bool done = false;
    bool wasAlive = true;
    int deaths = 0;
    int paid = 0;
    std::vector<std::string> states;
};
