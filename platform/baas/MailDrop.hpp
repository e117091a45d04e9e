#pragma once
// Hands mails to the machine's mail relay by writing each to a file of a
// drop folder (readable by the owner only), for the relay to send and remove.
#include <filesystem>
#include <functional>

#include "baas/Storage.hpp"

namespace baas {

// A sender for ServiceDef::sendMail; false when the file cannot be written.
std::function<bool(const Mail&)> MailDrop(std::filesystem::path folder);

}  // namespace baas
