#pragma once

#include <optional>
#include <string_view>

#include "base/numbers.h"

namespace brisvane {

/// Base of an enumeration that has member functions. `Self` lists its values from 0 in `enum Code`, ending with
/// `Count`. A value converts to its code, so it can be compared, switched on and used as an index.
template <class Self>
class ClosedSet {
public:
    /// The value with this code; none outside the set.
    static constexpr std::optional<Self> from_code(u8 code) {
        if (code >= Self::Count) return std::nullopt;
        return Self(static_cast<typename Self::Code>(code));
    }

    constexpr operator u8() const { return code; }

protected:
    constexpr explicit ClosedSet(u8 value) : code(value) {}

private:
    u8 code;
};

/// The display name of the value with this code; empty outside the set.
template <class Set>
std::string_view name_of_code(u8 code) {
    const std::optional<Set> value = Set::from_code(code);
    return value ? value->name() : "";
}

}  // namespace brisvane
