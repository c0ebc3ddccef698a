#pragma once

#include <array>
#include <string>
#include <vector>

// What to photograph and how; Main.cpp describes each option.
struct ViewOptions {
    std::vector<std::string> addresses;
    std::vector<std::string> extras;
    std::array<int, 2> size{640, 360};
    int columns = 0;
    float fieldOfView = 0.0f;

    std::vector<std::array<float, 2>> orbits;
    std::vector<std::array<float, 6>> shots;
    std::vector<std::string> viewpoints;
    std::vector<std::string> chased;
    float radius = 0.0f;

    std::vector<float> times;
    std::string clip;
    std::array<float, 3> turn{};
    float speed = 0.0f;
    int emitted = 0;
    bool night = false;
    std::vector<std::array<float, 3>> lamps;
    std::string quality = "Medium";  // Off, Low, Medium or High, as the player's graphics options
};
