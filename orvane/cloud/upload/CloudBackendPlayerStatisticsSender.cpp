/*
 * Turns a map of totals into one update request for the backend client. The cloud-save setting is
 * tested first, then the client; if either is lacking, the call logs a line and drops the
 * statistics, and the caller gets no sign of it.
 */
#include "orvane/cloud/upload/CloudBackendPlayerStatisticsSender.hpp"

#include "baas/Client.hpp"
#include "engine/core/ComponentType.hpp"
#include "log/Log.hpp"
#include "orvane/cloud/backend/BackendClient.hpp"
#include "orvane/cloud/backend/InnerCloudStatus.hpp"

namespace orvane::cloud {

std::map<std::string, std::string> CloudBackendPlayerStatisticsSender::SetOperations(
    const std::map<std::string, std::int64_t>& statistics) {
  std::map<std::string, std::string> operations;
  // A value of 12 becomes "SET#12". Since it replaces the total instead of adding to it, sending
  // the same statistics twice does no harm.
  for (const auto& [name, value] : statistics) operations.emplace(name, "SET#" + std::to_string(value));
  return operations;
}

void CloudBackendPlayerStatisticsSender::SendStatistics(
    const std::map<std::string, std::int64_t>& statistics) {
  if (!InnerCloudStatus::Instance()->IsCloudSaveEnabled()) {
    logging::Info("cloud", "CloudBackendPlayerStatisticsSender: cloud save is off, statistics not sent");
    return;
  }
  baas::Client* client = BackendClient::Current();
  if (!client) {
    logging::Warn("cloud", "CloudBackendPlayerStatisticsSender: no backend client, statistics not sent");
    return;
  }
  client->UpdatePlayerStatistics(SetOperations(statistics));
}

ENGINE_COMPONENT(CloudBackendPlayerStatisticsSender);

}  // namespace orvane::cloud
