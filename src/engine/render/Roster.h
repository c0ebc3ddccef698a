#pragma once

#include <vector>

// Keeps the running components of one class in a list, so that a frame visits them without searching the
// scene. The class derives from Roster<itself>, joins when enabled and leaves when disabled.
template <class T>
class Roster {
public:
    static const std::vector<T*>& Running() { return members; }

protected:
    void Join() {
        place = members.size();
        members.push_back(static_cast<T*>(this));
    }
    void Leave() {
        members[place] = members.back();
        static_cast<Roster*>(members[place])->place = place;
        members.pop_back();
    }

private:
    static inline std::vector<T*> members;
    size_t place = 0;
};
