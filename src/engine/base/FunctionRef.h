/*
 * Refers to any callable through two pointers: its address and a function that knows its type and
 * calls it.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

// A borrowed callable for a parameter: it never allocates, and must not outlive the call.
template <class Signature>
class FunctionRef;

template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    // The lambda captures nothing, so it converts to a plain function pointer. The callable is
    // taken as const, so a mutable lambda does not fit.
    template <class Callable>
    requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(const Callable& aCallable)
        : callable(std::addressof(aCallable)), invoke([](const void* aTarget, Args... anArguments) -> Result {
              return static_cast<Result>(
                  (*static_cast<const Callable*>(aTarget))(std::forward<Args>(anArguments)...));
          }) {}

    Result operator()(Args... anArguments) const {
        return invoke(callable, std::forward<Args>(anArguments)...);
    }

private:
    const void* callable;
    Result (*invoke)(const void*, Args...);
};
