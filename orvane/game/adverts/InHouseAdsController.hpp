#pragma once
#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// The in-house adverts' entry point. So far it only takes the request to
// read their configuration again (after every successful cloud start); the
// download and the display come with the in-house adverts themselves.
class InHouseAdsController : public common::SingletonBehaviour<InHouseAdsController> {
 public:
  InHouseAdsController() = default;
  InHouseAdsController(const InHouseAdsController& o) : SingletonBehaviour(o) {}
  InHouseAdsController& operator=(const InHouseAdsController&) { return *this; }

  void ReadConfig();
  int ConfigReads() const { return configReads_; }

  ENGINE_FIELDS(InHouseAdsController)

 private:
  int configReads_ = 0;
};

}  // namespace orvane::gralmok
