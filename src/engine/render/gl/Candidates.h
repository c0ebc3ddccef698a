#pragma once

#include <vector>

#include "engine/math/Bounds.h"

class Renderer;
struct View;

// A renderer that a camera would show if it were in front of it; one behind may still cast a shadow.
struct Candidate {
    Renderer* renderer;
    Bounds bounds;
};

void GatherCandidates(const View& aView, std::vector<Candidate>& aCandidates);
