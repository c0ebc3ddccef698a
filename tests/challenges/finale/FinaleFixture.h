/*
 * Gives the finale's test fixtures a common base: a race with a car, a tree of named objects and
 * short access to the running script. A derived SetUp calls this one first, since it builds on the
 * tree.
 */
#pragma once

#include <vector>

#include "../ChallengePlayFixture.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/scene/SceneObject.h"

inline constexpr const char* topTriggers[] = {"CheckPoint_Reset_60_Stage1_Dummy",
                                              "CheckPoint_Reset_60_Stage2_Dummy",
                                              "CheckPoint_PrepareStage2_60_Stage2_Dummy",
                                              "CheckPoint_Grinder_270_Stage2_Dummy",
                                              "CheckPoint_Reset_60_Stage3_Dummy",
                                              "CheckPoint_JumpTheShark_20_Jump_Dummy",
                                              "Marker"};

// The finale's scene reduced to the objects that the script looks up, on a track that gives a real car.
class FinaleScriptTest : public ChallengePlayTest {
protected:
    void SetUp() override;

    Challenge37Script& Script() { return *Challenge37Script::instance; }
    // The found handle is dereferenced at once, so the name must be a child that SetUp created
    // under top.
    bool Armed(const char* aTrigger) const { return top->Find(aTrigger)->IsActiveSelf(); }

    Handle<SceneObject> top;
    Handle<SceneObject> core;
    std::vector<Handle<SceneObject>> generators;
};
