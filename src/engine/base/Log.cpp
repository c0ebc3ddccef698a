/*
 * Passes a line that reaches the threshold to the sink if one is set, otherwise to standard error.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <utility>

namespace {

Log::Level threshold = Log::Level::Info;
Log::Sink sink;

}  // namespace

void Log::Write(Level aLevel, std::string_view aLine) {
    if (aLevel < threshold) return;
    if (sink) return sink(aLevel, aLine);
    // Indexed by the level's number, so the order must follow Level.
    constexpr const char* prefixes[] = {"", "warning: ", "error: "};
    // The view need not end in a null, so its length goes along.
    std::fprintf(stderr, "%s%.*s\n", prefixes[static_cast<int>(aLevel)], static_cast<int>(aLine.size()),
                 aLine.data());
}

void Log::SetThreshold(Level aLevel) {
    threshold = aLevel;
}

Log::Sink Log::SetSink(Sink aSink) {
    return std::exchange(sink, std::move(aSink));
}

void Log::Format(Level aLevel, fmt::string_view aFormat, fmt::format_args anArguments) {
    if (aLevel >= threshold) Write(aLevel, fmt::vformat(aFormat, anArguments));
}
