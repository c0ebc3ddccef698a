#include "engine/render/Environment.h"

Environment& Environment::Current() {
    if (!Running().empty()) return *Running().back();
    static Environment* const standIn = new Environment;  // never freed: it must outlast every scene
    return *standIn;
}
