#pragma once

#include <optional>

#include "engine/input/Controls.h"
#include "engine/scene/Behaviour.h"

class InputPlayer;

// What a steered missile reads of the player every frame. The mouse steers at half its motion, a game pad
// by its special stick, keys and the touch pad by the driving axes.
class MissileUserController : public Behaviour {
public:
    void Initialize(int aPlayerID);

    float verAxis = 0.0f;
    float horAxis = 0.0f;
    bool verAxisAsBool = false;
    bool horAxisAsBool = false;
    bool cancel = false;  // the cancel action was released in this frame

protected:
    // A game pad's special stick counts this many times over.
    virtual float StickFactor() const = 0;
    void ReadAxes();
    InputPlayer& Player() const;

    std::optional<ControllerType> lastActiveController;

private:
    int playerID = 0;
};

// The DFA missile: the player strafes it and holds a fire button to boost.
class DFAUserController final : public MissileUserController {
public:
    bool boost = false;

protected:
    float StickFactor() const override { return 2.0f; }

private:
    void OnFrame() override;
};

// The DFA missile of the AI boosts all the way down.
class DFAAIController final : public Behaviour {
public:
    void Initialize() {}

    bool boost = true;

private:
    void OnFrame() override { boost = true; }
};

// The redeemer's missile: the player turns it and explodes it with a fire button. The press that launched it
// does not count: the buttons must be let go once before they detonate. It runs while the game is paused.
class RedeemerUserController final : public MissileUserController {
public:
    bool explode = false;

protected:
    float StickFactor() const override { return 1.0f; }

private:
    void OnFrame() override;

    bool armed = false;
};

// Marks a redeemer missile that the AI flies.
class RedeemerAIController final : public Behaviour {
public:
    void Initialize() {}
};
