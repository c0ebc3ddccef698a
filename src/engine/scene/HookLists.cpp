/*
 * Keeps the running behaviours of each per-frame phase in order and calls their hooks. Add appends
 * an entry and RemoveFrom blanks one, so both can happen in the middle of a pass. Before the next
 * pass Tidy drops the blanks, sorts and renews each behaviour's place. Start hooks wait in a list
 * of their own, which is worked off before each pass.
 */
#include "engine/scene/HookLists.h"

#include <algorithm>

#include "engine/scene/Frame.h"

namespace {

struct Entry {
    Behaviour* behaviour;  // none once it has left, so that leaving does not disturb a pass
    int order;
};

struct List {
    std::vector<Entry> entries;
    bool tidy = true;
};

std::array<List, 3> lists;
// Handles, because a behaviour can be destroyed before its start is due.
std::vector<Handle<Behaviour>> waitingToStart;

// Stable and free of allocation, and quick because only the newest entries are out of place.
template <class Iterator, class Key>
void SortByInsertion(Iterator aBegin, Iterator anEnd, Key aKey) {
    for (Iterator next = aBegin; next != anEnd; ++next) {
        if (next == aBegin || aKey(next[-1]) <= aKey(*next)) continue;
        // The upper bound puts an entry behind its equals, which keeps the order of enabling:
        // after 0, 0, 100 a new 0 lands third.
        std::rotate(std::ranges::upper_bound(aBegin, next, aKey(*next), {}, aKey), next, next + 1);
    }
}

}  // namespace

void HookLists::Add(Behaviour& aBehaviour) {
    if (!aBehaviour.started) waitingToStart.emplace_back(aBehaviour);
    for (int phase = 0; phase < Behaviour::phaseCount; ++phase) {
        if (aBehaviour.hookless[phase]) continue;
        List& list = lists[phase];
        aBehaviour.places[phase] = static_cast<int>(list.entries.size());
        list.entries.push_back({&aBehaviour, aBehaviour.Order()});
        list.tidy = false;
    }
}

void HookLists::Remove(Behaviour& aBehaviour) {
    for (int phase = 0; phase < Behaviour::phaseCount; ++phase) RemoveFrom(aBehaviour, phase);
}

void HookLists::RemoveFrom(Behaviour& aBehaviour, int aPhase) {
    // Clearing the place makes a second removal do nothing, so an entry that has since gone to
    // another behaviour is not blanked.
    const int place = std::exchange(aBehaviour.places[aPhase], Behaviour::unlisted);
    if (place == Behaviour::unlisted) return;
    lists[aPhase].entries[place].behaviour = nullptr;
    lists[aPhase].tidy = false;
}

void HookLists::RunStarts() {
    SortByInsertion(waitingToStart.begin(), waitingToStart.end(),
                    [](const Handle<Behaviour>& aBehaviour) { return aBehaviour ? aBehaviour->Order() : 0; });
    // The size is read anew each time, since a start hook may enable further behaviours; they are
    // started in this same loop, after the sorted ones.
    for (size_t i = 0; i < waitingToStart.size(); ++i) {
        Behaviour* behaviour = waitingToStart[i];
        // One that is not running is dropped with its flag still unset, so Add lists it again when
        // it is next enabled. The flag also stops a second start for a behaviour listed twice.
        if (!behaviour || !behaviour->IsRunning() || std::exchange(behaviour->started, true)) continue;
        Guarded(*behaviour, [&] { behaviour->OnStart(); });
    }
    waitingToStart.clear();
}

void HookLists::Tidy(int aPhase) {
    List& list = lists[aPhase];
    if (std::exchange(list.tidy, true)) return;
    std::erase_if(list.entries, [](const Entry& anEntry) { return !anEntry.behaviour; });
    SortByInsertion(list.entries.begin(), list.entries.end(),
                    [](const Entry& anEntry) { return anEntry.order; });
    for (int place = 0; const Entry& entry : list.entries) entry.behaviour->places[aPhase] = place++;
}

template <void (Behaviour::*Hook)()>
void HookLists::Run(int aPhase) {
    RunStarts();
    Tidy(aPhase);
    const std::vector<Entry>& entries = lists[aPhase].entries;
    // The count is fixed at the beginning, so a behaviour enabled during the pass waits for the
    // next one. Indexing is needed because an append may move the entries.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        Behaviour* behaviour = entries[i].behaviour;
        if (!behaviour) continue;
        try {
            (behaviour->*Hook)();
        } catch (...) {
            // Throws the caught error again inside Guarded, which reports it with the component's
            // path; the pass then goes on.
            Guarded(*behaviour, [] { throw; });
        }
    }
}

void HookLists::RunPhysicsHooks() {
    Run<&Behaviour::OnPhysicsStep>(Behaviour::physicsPhase);
}

void HookLists::RunFrameHooks() {
    Run<&Behaviour::OnFrame>(Behaviour::framePhase);
}

void HookLists::RunLateHooks() {
    Run<&Behaviour::OnLateFrame>(Behaviour::latePhase);
}
