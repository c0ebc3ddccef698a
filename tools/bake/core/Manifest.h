#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace bake {

// What a job read and wrote when it last ran.
struct JobRecord {
    std::set<std::string> inputs;
    std::set<std::string> outputs;
    uint64_t fingerprint = 0;
    std::string error;  // empty after a success
};

// The baker's memory between runs, kept in the output folder. Losing it only costs a full bake.
struct Manifest {
    static Manifest Load(const std::filesystem::path& aFile);
    void Save(const std::filesystem::path& aFile) const;

    std::map<std::string, JobRecord> jobs;
};

}  // namespace bake
