#pragma once
#include <cstdint>

namespace rooms {

// Failure codes the server answers an operation with; they travel as 16-bit
// numbers with a message. The game tells some of them apart (a full room, a
// room that does not exist), so their numbers are fixed.
namespace ErrorCode {
constexpr std::int16_t kOk = 0;
constexpr std::int16_t kInvalidOperation = -2;      // not allowed for this player (acting as another)
constexpr std::int16_t kNotAllowedNow = -3;         // not in a room, already in one, ...
constexpr std::int16_t kInvalidArguments = -6;      // a malformed or out-of-range request
constexpr std::int16_t kExpectedValuesDiffer = -7;  // a check-and-set that lost
constexpr std::int16_t kRoomNotFound = 32758;
constexpr std::int16_t kMaxUsersReached = 32757;
constexpr std::int16_t kNoMatchFound = 32760;
constexpr std::int16_t kServerFull = 32762;  // the server's room limit
constexpr std::int16_t kRoomClosed = 32764;
constexpr std::int16_t kRoomFull = 32765;
constexpr std::int16_t kRoomNameTaken = 32766;
constexpr std::int16_t kRateLimited = 32743;
}  // namespace ErrorCode

}  // namespace rooms
