#pragma once

#include <optional>

#include "engine/scene/Behaviour.h"

// Every behaviour's routines and delayed calls. An entry that is stopped only stops: it is freed at the end
// of the frame, when none of them can be on the stack.
class Timers {
public:
    enum class Kind { Routine, Call };

    // Picks entries of one owner; an empty part matches every one.
    struct Filter {
        const Behaviour* owner;
        Kind kind;
        std::optional<std::string_view> name;
        std::optional<RoutineId> id;
    };

    static RoutineId Start(Behaviour& anOwner, Routine aRoutine, std::string_view aName);
    static void Schedule(Behaviour& anOwner, float aSeconds, std::string_view aName,
                         std::function<void()> aCall);
    static void Stop(const Filter& aFilter);
    static bool Any(const Filter& aFilter);

    static void RunDue();
    static void RunEndOfFrame();
    static void FreeStopped();

private:
    struct Entry;

    static std::vector<std::unique_ptr<Entry>>& Entries();
    static void Resume(Entry& anEntry);
    static void Await(Entry& anEntry, Routine::Wait aWait);
    static bool IsDue(const Entry& anEntry);
};
