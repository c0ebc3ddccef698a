#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Runs a check in a child process, which may crash or change what only it can see. The check returns what
// went wrong, and an empty text when all held; a child that does not finish says so.
std::string RunInChild(const std::function<std::string()>& aCheck);

// Runs a check in a child that has a small file system of its own mounted on `aFolder`, so that the check
// can fill it or make it read-only without touching the machine. Nothing when the system allows no private
// mounts, as for a user who is not root.
std::optional<std::string> RunOnPrivateDisk(const std::filesystem::path& aFolder, int aKilobytes,
                                            const std::function<std::string()>& aCheck);

// Makes a folder that RunOnPrivateDisk mounted read-only, or fills it; both inside the child.
bool MakeReadOnly(const std::filesystem::path& aFolder);
bool FillDisk(const std::filesystem::path& aFolder);
