#pragma once
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "engine/data/Fields.hpp"

namespace orvane::cloud {

class AnalyticsController;

enum class SocialButtonType : int { Facebook = 0, Twitter = 1, Privacy = 2, Moregames = 3 };

// Reports presses of the social and information buttons, telling the
// player's first press of each kind (counted in the save's game statistics
// under "Analytics"/"Social") from later ones. Opens nothing.
class SocialAnalyticsController : public engine::Component {
 public:
  static constexpr std::string_view Social = "Social";
  static constexpr std::string_view SocialClicks = "SocialClicks";
  static constexpr std::string_view SocialFirst = "SocialFirst";
  static constexpr std::string_view SocialNext = "SocialNext";

  SocialAnalyticsController() = default;
  SocialAnalyticsController(const SocialAnalyticsController& o) : Component(o) {}
  SocialAnalyticsController& operator=(const SocialAnalyticsController&) { return *this; }

  void OnCreate() override;

  void OnFacebookPressed() { ReportSocialClick(SocialButtonType::Facebook); }
  void OnTwitterPressed() { ReportSocialClick(SocialButtonType::Twitter); }
  void OnPrivacePressed() { ReportSocialClick(SocialButtonType::Privacy); }
  void OnMoregamesPressed() { ReportSocialClick(SocialButtonType::Moregames); }

  ENGINE_FIELDS(SocialAnalyticsController)

 private:
  void ReportSocialClick(SocialButtonType type);

  engine::Ref<AnalyticsController> analyticsController_;
};

}  // namespace orvane::cloud
