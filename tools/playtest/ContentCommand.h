#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

class Session;

// The content command: builds every challenge definition on its track, every vehicle with every weapon that
// fits each of its mounting points, and every page, and listens to the sounds. Each problem is named, with
// where it was found, on standard error; the report counts what was built and the problems.
int RunContent();

// The problems found so far, each once, with where they were found.
class Findings {
public:
    explicit Findings(Session& aSession) : session(aSession) {}

    void Add(std::string_view aWhere, std::string_view aWhat);
    // The problems logged and the resources asked for in vain since the last call.
    void Collect(std::string_view aWhere);

    const std::vector<std::string>& All() const { return all; }

private:
    Session& session;
    std::vector<std::string> all;
    std::set<std::string> seen;
    std::set<std::string> missingSeen;
};

// Builds each vehicle model in turn on the track that stands, checks its parts against what the game looks
// for, and mounts every weapon on every point that the weapon fits. Returns the number of models built.
int CheckVehicles(Session& aSession, Findings& someFindings);
// The number of weapons that can be mounted.
int MountableWeaponCount();
