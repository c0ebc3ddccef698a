#pragma once

#include <string>

namespace bake {

class Plan;

// One kind of content and the code that bakes it.
struct Family {
    std::string name;
    void (*plan)(Plan&);
    // Changes whenever the family's code does, and then all of its jobs run again.
    std::string codeVersion;
};

}  // namespace bake
