/*
 * Runs the routines and delayed calls of all behaviours from one list. Start runs a routine at
 * once up to its first real wait, while Schedule only queues a call. RunDue and RunEndOfFrame then
 * resume whatever IsDue or an end-of-frame wait lets through, and Await notes the next wait.
 * Stopping merely marks an entry, so until FreeStopped the list changes only by growing at its
 * end.
 */
#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/scene/Frame.h"

using Until = Routine::Wait::Until;

namespace {

// Spare the frame its walks over every entry when there can be nothing to do.
bool anyStopped = false;
bool anyAtEndOfFrame = false;

}  // namespace

struct Timers::Entry {
    ~Entry() {
        if (routine) routine.destroy();
    }

    void Stop() {
        stopped = true;
        anyStopped = true;
    }

    bool Matches(const Filter& aFilter) const {
        // A stopped entry matches nothing, though it stays in the list until FreeStopped. Whether
        // it holds a coroutine tells the two kinds apart.
        return !stopped && owner == aFilter.owner && (aFilter.kind == Kind::Routine) == bool(routine) &&
               (!aFilter.name || aFilter.name == name) && (!aFilter.id || aFilter.id == id);
    }

    Behaviour* owner = nullptr;
    std::string name;
    RoutineId id = RoutineId::None;
    Routine::Coroutine routine;
    std::function<void()> call;

    Until until = Until::GameTime;
    double dueTime = 0.0;
    int64_t dueFrame = 0;
    bool stopped = false;
};

std::vector<std::unique_ptr<Timers::Entry>>& Timers::Entries() {
    static auto& entries = *new std::vector<std::unique_ptr<Entry>>;
    return entries;
}

RoutineId Timers::Start(Behaviour& anOwner, Routine aRoutine, std::string_view aName) {
    static unsigned long long lastId = 0;
    Entry& entry = *Entries().emplace_back(
        new Entry{&anOwner, std::string(aName), RoutineId{++lastId}, aRoutine.Release()});
    // The routine may start others and make the list reallocate; the reference holds because each
    // entry has its own allocation.
    Resume(entry);
    return entry.id;
}

void Timers::Schedule(Behaviour& anOwner, float aSeconds, std::string_view aName,
                      std::function<void()> aCall) {
    Entries().emplace_back(new Entry{.owner = &anOwner,
                                     .name = std::string(aName),
                                     .call = std::move(aCall),
                                     .dueTime = Time::gameTime + aSeconds});
}

void Timers::Stop(const Filter& aFilter) {
    for (const auto& entry : Entries()) {
        if (entry->Matches(aFilter)) entry->Stop();
    }
}

bool Timers::Any(const Filter& aFilter) {
    return std::ranges::any_of(Entries(), [&](const auto& anEntry) { return anEntry->Matches(aFilter); });
}

void Timers::RunDue() {
    // The count is taken beforehand, so entries added during the walk wait for the next one.
    // Indexing is needed because adding may move the list's storage.
    for (size_t i = 0, count = Entries().size(); i < count; ++i) {
        Entry& entry = *Entries()[i];
        if (entry.stopped || !IsDue(entry)) continue;
        if (entry.routine) {
            Resume(entry);
        } else {
            // Marked before the call, so that Any no longer counts it from inside; the function
            // itself lives on until FreeStopped.
            entry.Stop();
            Guarded(*entry.owner, entry.call);
        }
    }
}

void Timers::RunEndOfFrame() {
    // Cleared before the walk, so a routine that waits for the end of a frame again sets it anew
    // for the next frame.
    if (!std::exchange(anyAtEndOfFrame, false)) return;
    for (size_t i = 0, count = Entries().size(); i < count; ++i) {
        Entry& entry = *Entries()[i];
        if (!entry.stopped && entry.until == Until::EndOfFrame) Resume(entry);
    }
}

void Timers::FreeStopped() {
    // A routine's locals may start or stop others as they go, so the list must be whole by then.
    static std::vector<std::unique_ptr<Entry>> stopped;
    if (!std::exchange(anyStopped, false)) return;
    for (auto& entry : Entries()) {
        if (entry->stopped) stopped.push_back(std::move(entry));
    }
    std::erase(Entries(), nullptr);
    stopped.clear();
}

bool Timers::IsDue(const Entry& anEntry) {
    constexpr double rounding = 1e-6;  // sixty frames of 1/60 s must make a whole second
    // A resumed routine waits at least until the next frame, even for 0 seconds. Delayed calls
    // keep dueFrame 0 and depend on time alone.
    if (Time::FrameCount() < anEntry.dueFrame) return false;
    switch (anEntry.until) {
        case Until::GameTime: return Time::gameTime + rounding >= anEntry.dueTime;
        case Until::RealTime: return Time::realTime + rounding >= anEntry.dueTime;
        // For NextFrame the frame check above was enough; EndOfFrame is left to RunEndOfFrame.
        default: return anEntry.until == Until::NextFrame;
    }
}

void Timers::Await(Entry& anEntry, Routine::Wait aWait) {
    anEntry.until = aWait.until;
    anyAtEndOfFrame = anyAtEndOfFrame || aWait.until == Until::EndOfFrame;
    anEntry.dueFrame = Time::FrameCount() + 1;
    anEntry.dueTime = (aWait.until == Until::RealTime ? Time::realTime : Time::gameTime) + aWait.seconds;
}

// Runs the innermost routine, and goes on outwards or inwards until one of them really waits.
void Timers::Resume(Entry& anEntry) {
    for (bool justBegun = false; !anEntry.stopped;) {
        Routine::Coroutine outer;
        Routine::Coroutine inner = anEntry.routine;
        while (inner.promise().nested) outer = std::exchange(inner, inner.promise().nested);

        inner.resume();
        if (!inner.done()) {
            // True when the routine has just awaited another one; the next pass finds that one
            // innermost and runs it straight away.
            justBegun = inner.promise().wait.until == Until::NestedDone;
            if (!justBegun) return Await(anEntry, inner.promise().wait);
        } else if (const std::exception_ptr error = inner.promise().error) {
            // An error ends the whole entry: it is not passed to the outer routines, but rethrown
            // under Guarded on the owner's behalf.
            anEntry.Stop();
            Guarded(*anEntry.owner, [&] { std::rethrow_exception(error); });
        } else if (!outer) {
            anEntry.Stop();
        } else {
            std::exchange(outer.promise().nested, nullptr).destroy();
            // A nested routine that ended without ever waiting costs its outer one a frame.
            // Otherwise a loop around such routines could hold up the frame forever. After a real
            // wait the outer one goes on at once.
            if (justBegun) return Await(anEntry, NextFrame());
        }
    }
}
