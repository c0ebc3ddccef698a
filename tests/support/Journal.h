#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// What the test components did, in order, so that a test can compare it with the order the rules promise.
class Journal {
public:
    static void Note(std::string_view anEntry) { Entries().emplace_back(anEntry); }

    template <class... Args>
    static void Note(fmt::format_string<Args...> aFormat, Args&&... anArguments) {
        Entries().push_back(fmt::format(aFormat, std::forward<Args>(anArguments)...));
    }

    // Everything noted since the last call.
    static std::vector<std::string> Take() { return std::exchange(Entries(), {}); }

private:
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
};
