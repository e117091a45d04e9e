#pragma once
#include <functional>

#include "orvane/cloud/accounts/CredentialsValidationResult.hpp"
#include "orvane/common/result/CloudResult.hpp"

namespace orvane::cloud {

// The callbacks of the cloud client's pending operations, one per kind: a
// later operation of a kind replaces the earlier one's. Saves are not here:
// each save keeps its own callbacks in the save queue, so overlapping saves
// never report into each other's.
struct ClientCallbacks {
  using Success = std::function<void()>;
  using Error = std::function<void(const CloudResult&)>;
  using CreateError = std::function<void(const CloudResult&, CredentialsValidationResult)>;

  Success startSuccess;
  Error startError;
  Success resumeSuccess;
  Error resumeError;
  Success loginSuccess;
  Error loginError;
  Success createSuccess;
  CreateError createError;
  Success logoutSuccess;
  Error logoutError;
  Success resetPasswordSuccess;
  Error resetPasswordError;
  Success abTestsParsed;
};

// Runs a slot that may be empty, from a copy: the callback may start the
// next operation of its kind, which replaces the slot while it runs.
template <class Fn, class... Args>
void InvokeSlot(const Fn& slot, Args&&... args) {
  if (Fn run = slot) run(std::forward<Args>(args)...);
}

}  // namespace orvane::cloud
