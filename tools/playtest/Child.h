#pragma once

#include <optional>
#include <string>
#include <vector>

// Runs this program again with the arguments and returns what it printed on standard output; its progress on
// standard error is dropped. Empty when it could not be run or did not end of itself; `aStatus` is then left
// as it was.
std::optional<std::string> RunChild(const std::vector<std::string>& someArguments, int& aStatus);
