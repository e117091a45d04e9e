/*
 * Keeps one set of split tests, built on the first request unless a caller has supplied one
 * before.
 */
#include "orvane/cloud/splittests/ABTestSetupManager.hpp"

#include <utility>

#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/services/CommonDataHolder.hpp"
#include "orvane/common/settings/ParserBase.hpp"

namespace orvane::cloud {

void ABTestSetupManager::OnStart() {
  parser_ = engine::FindFirst<common::ParserBase>();
  if (parser_ == nullptr) logging::Warn("cloud", "ABTestSetupManager can't find PARSER");
}

ABTestSetup& ABTestSetupManager::AbTestSetup() {
  if (!isSetupBuilt_) {
    abTestSetup_ = BuildSetup();
    isSetupBuilt_ = true;
  }
  return abTestSetup_;
}

void ABTestSetupManager::SetAbTestSetup(ABTestSetup setup) {
  abTestSetup_ = std::move(setup);
  // Counts as built, so the next AbTestSetup call does not overwrite the supplied set.
  isSetupBuilt_ = true;
}

ABTestSetup ABTestSetupManager::BuildSetup() {
  common::CommonDataHolder* holder = common::CommonDataHolder::Instance();
  // AbTestSetup keeps this empty set like any other, so the holder has to exist before the first
  // request.
  if (holder == nullptr) return ABTestSetup();
  return ABTestSetup(holder->GetABTests<ABtest>());
}

ENGINE_COMPONENT(ABTestSetupManager);

}  // namespace orvane::cloud
