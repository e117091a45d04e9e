/*
 * Turns a press of a social button into one counter update and a set of analytics reports. The
 * counter in the save decides whether the press is the player's first of that kind, and each
 * report carries the button's name and the active scene. The analytics controller is looked up at
 * creation and again on a press while it is missing.
 */
#include "orvane/cloud/analytics/SocialAnalyticsController.hpp"

#include <string>

#include "engine/core/ComponentType.hpp"
#include "engine/data/Scenes.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/analytics/AnalyticsController.hpp"
#include "orvane/common/settings/CommonSaveManager.hpp"

namespace orvane::cloud {

ENGINE_COMPONENT(SocialAnalyticsController);
ENGINE_TYPE(SocialAnalyticsController);
ENGINE_METHOD(SocialAnalyticsController, OnFacebookPressed);
ENGINE_METHOD(SocialAnalyticsController, OnTwitterPressed);
ENGINE_METHOD(SocialAnalyticsController, OnPrivacePressed);
ENGINE_METHOD(SocialAnalyticsController, OnMoregamesPressed);

namespace {
std::string_view NameOf(SocialButtonType type) {
  switch (type) {
    case SocialButtonType::Facebook:
      return "Facebook";
    case SocialButtonType::Twitter:
      return "Twitter";
    case SocialButtonType::Privacy:
      return "Privacy";
    // Covers Moregames as well as any value outside the enumeration.
    default:
      return "Moregames";
  }
}
}  // namespace

void SocialAnalyticsController::OnCreate() {
  analyticsController_ = engine::Ref<AnalyticsController>(AnalyticsController::FindFor(*this));
  if (!analyticsController_) logging::Error("cloud", "GralAnalyticsController.analyticsController NOT FOUND");
}

void SocialAnalyticsController::ReportSocialClick(SocialButtonType type) {
  // The controller may not have existed yet when OnCreate searched for it.
  if (!analyticsController_)
    analyticsController_ = engine::Ref<AnalyticsController>(AnalyticsController::FindFor(*this));
  common::CommonSaveHolder* save = common::CommonSaveManager::Instance()->SaveHolder();
  const std::string_view name = NameOf(type);
  // A total of 1 after adding 1 means the first press. Without a save nothing is counted and the
  // press is reported as a later one. The count is taken before the controller is checked, so a
  // press that cannot be reported still uses up the first.
  const bool first = save && save->GameStatistics().AddToStat(name, 1, "Analytics", Social) == 1;
  AnalyticsController* analytics = analyticsController_.Get();
  if (!analytics) return;
  const std::string scene = engine::Scenes::Current().Active().Name();
  // A first press sends this hit in addition to the general one, so the SocialClicks hits cover
  // first and later presses alike.
  if (first) analytics->SendEventHit(SocialFirst, name, scene, 1);
  analytics->SendEventHit(SocialClicks, name, scene, 1);
  analytics->SendCustomEvent(SocialClicks,
                             {{"Type:", std::string(name)}, {"Location:", scene}, {"IsFirst", first}});
  // A first Facebook press in a scene named "Menu" gives "SocialClicks:SocialFirst:Facebook:Menu";
  // later presses have SocialNext in second place.
  analytics->SendGACusomEvent(std::string(SocialClicks) + ":" +
                              std::string(first ? SocialFirst : SocialNext) + ":" + std::string(name) + ":" +
                              scene);
}

}  // namespace orvane::cloud
