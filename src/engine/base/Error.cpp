/*
 * Throws formatted errors and keeps a running count and the latest text of those reported as
 * caught.
 */
#include "engine/base/Error.h"

#include <utility>

#include "engine/base/Log.h"

namespace {

int faultCount = 0;
std::string lastFault;

}  // namespace

void RaiseFormatted(fmt::string_view aFormat, fmt::format_args anArguments) {
    throw Error(fmt::vformat(aFormat, anArguments));
}

void Faults::Report(std::string_view aPlace, std::string_view aMessage) {
    ++faultCount;
    lastFault = fmt::format("{}: {}", aPlace, aMessage);
    Log::Error("[Fault] {}", lastFault);
}

int Faults::Count() {
    return faultCount;
}

const std::string& Faults::Last() {
    return lastFault;
}

int Faults::Take() {
    // Only the count is reset; Last still returns the latest message.
    return std::exchange(faultCount, 0);
}
