#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

// Something went wrong that the caller cannot work around. Raised inside a hook, it is caught at the
// hook's boundary, logged and counted, and the frame goes on.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseFormatted(fmt::string_view aFormat, fmt::format_args anArguments);

template <class... Args>
[[noreturn]] void Raise(fmt::format_string<const Args&...> aFormat, const Args&... anArguments) {
    RaiseFormatted(aFormat, fmt::make_format_args(anArguments...));
}

// The errors that were caught at a boundary. Tests and play-throughs fail on any of them.
class Faults {
public:
    static void Report(std::string_view aPlace, std::string_view aMessage);
    static int Count();
    static const std::string& Last();

    // Returns the count and forgets it, for a caller that provoked the errors on purpose.
    static int Take();
};
