/*
 * Builds an animal pack from member records by acquiring each member from the networked record
 * factory and wrapping the list. The factory is looked up at creation and again on each use until
 * it is found.
 */
#include "orvane/network/NetworkNPCPackFactory.hpp"

#include <vector>

#include "log/Log.hpp"
#include "orvane/network/NetworkVNPCFactory.hpp"

namespace orvane::network {

ENGINE_COMPONENT(NetworkNPCPackFactory);

void NetworkNPCPackFactory::OnCreate() { Factory(); }

NetworkVNPCFactory* NetworkNPCPackFactory::Factory() {
  // Looked up again while missing: the record factory may come later in
  // the scene.
  if (!factory_.Get() && gralmok::VirtualNPCFactory::hasInstance())
    factory_ = dynamic_cast<NetworkVNPCFactory*>(gralmok::VirtualNPCFactory::Instance());
  // Still null when the scene's record factory is of another type, since the cast then fails.
  return factory_.Get();
}

gralmok::VirtualNPCPackPtr NetworkNPCPackFactory::Acquire(const std::string& type,
                                                          std::span<const NPCPackMemberRecord> members) {
  NetworkVNPCFactory* factory = Factory();
  if (!factory) {
    logging::Error("network",
                   "NetworkNPCPackFactory: the scene has no NetworkVNPCFactory; a pack of '{}' is lost",
                   type);
    return nullptr;
  }
  std::vector<gralmok::VirtualNPCPtr> list;
  list.reserve(members.size());
  // The pack keeps the order of the records; an empty span gives an empty pack, not null.
  for (const NPCPackMemberRecord& member : members) list.push_back(factory->Acquire(type, member));
  return std::make_shared<gralmok::VirtualNPCPack>(std::move(list));
}

}  // namespace orvane::network
