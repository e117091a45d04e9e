#include "orvane/common/application/GlobalLinksController.hpp"

#include "engine/core/ComponentType.hpp"
#include "orvane/common/application/LinksProvider.hpp"
#include "web/WebClient.hpp"

namespace orvane::common {

void GlobalLinksController::OpenMoreGames() {
  web::WebClient::Get().OpenUrl(LinksProvider::GetMoreGamesLink());
}
void GlobalLinksController::OpenPrivacyPolicy() {
  web::WebClient::Get().OpenUrl(LinksProvider::GetPrivacyPolicyLink());
}
void GlobalLinksController::OpenTwitterPage() {
  web::WebClient::Get().OpenUrl(LinksProvider::GetTwitterPageLink());
}

ENGINE_COMPONENT(GlobalLinksController);

}  // namespace orvane::common
