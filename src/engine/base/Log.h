#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

// The log, one line per call, on standard error unless a sink replaces that. An error line is only a
// line: what counts as a fault is in Faults.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level aLevel, std::string_view aLine)>;

    template <class... Args>
    static void Info(fmt::format_string<const Args&...> aFormat, const Args&... anArguments) {
        Format(Level::Info, aFormat, fmt::make_format_args(anArguments...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> aFormat, const Args&... anArguments) {
        Format(Level::Warning, aFormat, fmt::make_format_args(anArguments...));
    }
    template <class... Args>
    static void Error(fmt::format_string<const Args&...> aFormat, const Args&... anArguments) {
        Format(Level::Error, aFormat, fmt::make_format_args(anArguments...));
    }

    static void Write(Level aLevel, std::string_view aLine);

    // Lines below this level are dropped before they are formatted.
    static void SetThreshold(Level aLevel);

    // Returns the sink that was in place. An empty sink stands for standard error.
    static Sink SetSink(Sink aSink);

private:
    static void Format(Level aLevel, fmt::string_view aFormat, fmt::format_args anArguments);
};
