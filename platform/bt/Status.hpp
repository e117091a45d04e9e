#pragma once
#include <cstdint>

namespace bt {

// What a task or node answers for a tick. Inactive: not run since it was last
// entered (or never).
enum class Status : std::uint8_t { Inactive, Success, Failure, Running };

const char* ToString(Status s);

}  // namespace bt
