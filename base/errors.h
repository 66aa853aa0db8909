#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>

namespace brisvane {

/// Ends the script call in which it is thrown. The engine binding catches it and prints its text.
struct FatalError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Why a `Result` has no value.
struct Failure {
    std::string text;
};

/// A value, or the text that says why there is none.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome(std::move(value)) {}
    Result(Failure failure) : outcome(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(outcome); }
    T& operator*() { return std::get<T>(outcome); }
    T* operator->() { return &std::get<T>(outcome); }
    const std::string& error() const { return std::get<Failure>(outcome).text; }

private:
    std::variant<T, Failure> outcome;
};

}  // namespace brisvane
