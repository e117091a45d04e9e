#pragma once
#include <string_view>

#include "engine/data/Fields.hpp"
#include "orvane/common/core/SingletonBehaviour.hpp"

namespace orvane::gralmok {

// The one way to show and hide the small waiting popup over the current
// screen while a request runs. Before the popup manager exists both do nothing.
class LoadingIndicatorController : public common::SingletonBehaviour<LoadingIndicatorController> {
 public:
  void ShowSimpleLoading(std::string_view text);
  void HideSimpleLoading();

  ENGINE_FIELDS(LoadingIndicatorController)
};

}  // namespace orvane::gralmok
