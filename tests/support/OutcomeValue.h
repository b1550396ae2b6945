#pragma once
// An outcome's value as an optional, none when the outcome failed, so that one comparison checks
// both that a read succeeded and what it gave.
#include "platform/values/Outcome.h"

#include <optional>

template <typename T>
std::optional<T> okValue(const ValueOutcome<T>& outcome)
{
    return outcome.ok ? std::optional<T>(outcome.value) : std::nullopt;
}
