#include "engine/platform/MainThread.h"

#include <mutex>
#include <vector>

#include "engine/base/Error.h"

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

// Never destroyed, because a worker may still post while the program's statics are being torn down.
Queue& Pending() {
    static Queue& queue = *new Queue;
    return queue;
}

}  // namespace

void MainThread::Post(std::function<void()> aTask) {
    const std::scoped_lock lock(Pending().mutex);
    Pending().tasks.push_back(std::move(aTask));
}

void MainThread::RunPending() {
    std::vector<std::function<void()>> tasks;
    {
        const std::scoped_lock lock(Pending().mutex);
        tasks.swap(Pending().tasks);
    }
    for (const auto& task : tasks) {
        try {
            task();
        } catch (const std::exception& error) {
            Faults::Report("A service's answer", error.what());
        }
    }
}
