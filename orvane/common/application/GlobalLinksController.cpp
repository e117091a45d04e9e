/*
 * Each handler asks LinksProvider for its address at the moment of the call and passes it to the
 * web client, so a config filled in later is picked up. Without a config the address passed on is
 * empty.
 */
#include "orvane/common/application/GlobalLinksController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/application/LinksProvider.hpp"
#include "web/WebClient.hpp"

namespace orvane::common {

void GlobalLinksController::OpenMoreGames() { web::WebClient::Get().OpenUrl(LinksProvider::MoreGamesLink()); }
void GlobalLinksController::OpenPrivacyPolicy() {
  web::WebClient::Get().OpenUrl(LinksProvider::PrivacyPolicyLink());
}
void GlobalLinksController::OpenTwitterPage() { web::WebClient::Get().OpenUrl(LinksProvider::TwitterLink()); }

ENGINE_COMPONENT(GlobalLinksController);
ENGINE_METHOD(GlobalLinksController, OpenMoreGames);
ENGINE_METHOD(GlobalLinksController, OpenPrivacyPolicy);
ENGINE_METHOD(GlobalLinksController, OpenTwitterPage);

}  // namespace orvane::common
