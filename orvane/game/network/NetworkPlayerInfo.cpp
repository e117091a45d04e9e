/*
 * Mirrors one character's progression through its owner's participant properties. On enabling, a
 * copy owned here writes the whole set in one call and then subscribes to its model's events, so
 * that a later change writes a single key. A copy owned elsewhere reads the set once and then
 * follows the property notifications. The actor number taken at creation serves both reading and
 * filtering: it picks the participant whose table is read and decides which notifications concern
 * this character.
 */
#include "orvane/game/network/NetworkPlayerInfo.hpp"

#include <charconv>
#include <cstdint>
#include <string>

#include "orvane/common/characters/CharacterCache.hpp"
#include "orvane/network/CharacterIdLookup.hpp"
#include "orvane/network/connection/NetworkCallbacks.hpp"
#include "orvane/network/connection/PlayerPropertyAccess.hpp"
#include "orvane/network/connection/SkillCodeTable.hpp"
#include "rooms/RoomClient.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NetworkPlayerInfo);
ENGINE_TYPE(NetworkPlayerInfo);

namespace {
using IntProperty = network::PlayerPropertyAccess<std::int32_t>;
using ByteProperty = network::PlayerPropertyAccess<std::uint8_t>;
// The full publish, the full apply and AttributeFromKey all loop over this list. An attribute left
// out here is neither sent in full nor recognised on arrival, even if AttributeKey has a key for
// it.
constexpr AttributeType kAttributes[] = {AttributeType::Health, AttributeType::Damage, AttributeType::Defence,
                                         AttributeType::Speed};

// Slot 2 gives "O2". OnPlayerPropertiesChanged cuts off exactly one character to get the number
// back, so the prefix has to stay one character long.
std::string SlotKey(int slot) { return std::string(NetworkPlayerInfo::kActiveSkill) + std::to_string(slot); }
}  // namespace

std::string_view NetworkPlayerInfo::AttributeKey(AttributeType attribute) {
  switch (attribute) {
    case AttributeType::Health:
      return kHealth;
    case AttributeType::Damage:
      return kDamage;
    case AttributeType::Defence:
      return kDefence;
    case AttributeType::Speed:
      return kSpeed;
    default:
      return "Nl";
  }
}

// Inverts AttributeKey by trying it on the listed attributes, so a key is spelled in one place
// only. "Nl" comes back as Null because Null is not in the list.
AttributeType NetworkPlayerInfo::AttributeFromKey(std::string_view key) {
  for (AttributeType a : kAttributes)
    if (AttributeKey(a) == key) return a;
  return AttributeType::Null;
}

void NetworkPlayerInfo::OnCreate() {
  auto* character = GetComponent<common::CharacterCache>();
  character_ = engine::Ref<common::CharacterCache>(character);
  // Read once; Owner() and the notification filter rely on this number from then on.
  ownerActor_ = network::CharacterIdLookup::GetOwnerActorNumber(character);
}

// Looks the participant up on each call instead of keeping a pointer to it. The result is null
// without a room client.
const rooms::Player* NetworkPlayerInfo::Owner() const {
  const rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  return client ? client->FindPlayer(ownerActor_) : nullptr;
}

bool NetworkPlayerInfo::OwnedHere() const {
  const common::CharacterCache* character = character_.Get();
  return character && character->IsMine();
}

void NetworkPlayerInfo::OnEnable() {
  // A world without a room client (an offline character) has no properties
  // to follow, and no notifications to make.
  if (rooms::RoomClient::Find(GetWorld()))
    network::NetworkCallbacks::Instance()->PlayerPropertiesChanged.Add(
        this, &NetworkPlayerInfo::OnPlayerPropertiesChanged);
  // A copy owned elsewhere returns before the model subscriptions below, so the values it applies
  // from the network are not published again.
  if (!OwnedHere()) {
    ApplyAllProperties();
    return;
  }
  PublishAllProperties();
  // If the model is not ready, nothing is subscribed and publishing_ stays false, which OnDisable
  // relies on.
  if (PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr) {
    model->OnExpChange.Add(this, &NetworkPlayerInfo::PublishExperience);
    model->OnLevelChange.Add(this, &NetworkPlayerInfo::PublishLevel);
    model->OnAttributeChange.Add(this, &NetworkPlayerInfo::PublishAttribute);
    model->OnActiveSkillChange.Add(this, &NetworkPlayerInfo::PublishActiveSkill);
    publishing_ = true;
  }
}

void NetworkPlayerInfo::OnDisable() {
  // Asking hasInstance first avoids calling Instance() during teardown when there is no callbacks
  // object.
  if (network::NetworkCallbacks::hasInstance())
    network::NetworkCallbacks::Instance()->PlayerPropertiesChanged.RemoveOwner(this);
  // The flag records that the model events were subscribed, so the decision to unsubscribe does
  // not depend on who owns the character now.
  if (!publishing_) return;
  publishing_ = false;
  if (PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr) {
    model->OnExpChange.RemoveOwner(this);
    model->OnLevelChange.RemoveOwner(this);
    model->OnAttributeChange.RemoveOwner(this);
    model->OnActiveSkillChange.RemoveOwner(this);
  }
}

// Collects the values in one table and hands them over in a single call. Nothing is sent if the
// model, the client or the owner is missing.
void NetworkPlayerInfo::PublishAllProperties() {
  PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr;
  rooms::RoomClient* client = rooms::RoomClient::Find(GetWorld());
  const rooms::Player* owner = Owner();
  if (!model || !client || !owner) return;
  rooms::PropertyTable props;
  props.Set(kExperience, rooms::Value(std::int32_t{model->ExpPoints()}));
  props.Set(kLevel, rooms::Value(std::int32_t{model->Level()}));
  for (AttributeType a : kAttributes)
    props.Set(AttributeKey(a), rooms::Value(std::int32_t{model->GetAttributeLevel(a)}));
  // Without stored progress the skill slots are left out, but the other values are still sent.
  if (const PlayerProgress* progress = model->GetPlayerProgress())
    for (const ActiveSkillData& slot : progress->SkillsStorage().ActiveSkills)
      props.Set(SlotKey(slot.SlotID), rooms::Value(network::SkillCodeTable::GetSkillCode(slot.SkillID)));
  client->SetPlayerProperties(owner->actorNumber, props);
}

// The event's argument is ignored, here and in the handlers below: the value sent is the one the
// model holds at the time of the call.
void NetworkPlayerInfo::PublishExperience(int) {
  if (PlayerRPGController* model = playerRPGController())
    IntProperty::SetProperty(Owner(), kExperience, model->ExpPoints());
}

void NetworkPlayerInfo::PublishLevel(int) {
  if (PlayerRPGController* model = playerRPGController())
    IntProperty::SetProperty(Owner(), kLevel, model->Level());
}

void NetworkPlayerInfo::PublishAttribute(AttributeType attribute, int) {
  if (PlayerRPGController* model = playerRPGController())
    IntProperty::SetProperty(Owner(), AttributeKey(attribute), model->GetAttributeLevel(attribute));
}

// The code is written as a byte, the type ApplyActiveSkill reads back.
void NetworkPlayerInfo::PublishActiveSkill(int slot, const std::string&) {
  if (PlayerRPGController* model = playerRPGController())
    ByteProperty::SetProperty(Owner(), SlotKey(slot),
                              network::SkillCodeTable::GetSkillCode(model->GetActiveSkill(slot)));
}

void NetworkPlayerInfo::ApplyAllProperties() {
  ApplyExperience();
  ApplyLevel();
  for (AttributeType a : kAttributes) ApplyAttribute(a);
  for (int slot = 1; slot <= 3; ++slot) ApplyActiveSkill(slot);
}

void NetworkPlayerInfo::ApplyExperience() {
  if (PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr)
    model->ApplyRemoteExperience(IntProperty::GetProperty(Owner(), kExperience, 0));
}

void NetworkPlayerInfo::ApplyLevel() {
  PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr;
  const int level = IntProperty::GetProperty(Owner(), kLevel, 0);
  // An unchanged level is not applied again: with the model at 4 and the property at 4,
  // ApplyRemoteLevel is not called.
  if (model && level != model->Level()) model->ApplyRemoteLevel(level);
}

void NetworkPlayerInfo::ApplyAttribute(AttributeType attribute) {
  if (PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr)
    model->ApplyRemoteAttribute(attribute, IntProperty::GetProperty(Owner(), AttributeKey(attribute), 1));
}

// A slot key that is absent leaves the model's slot as it is and returns false, whereas
// experience, level and attributes are read with a fallback value.
bool NetworkPlayerInfo::ApplyActiveSkill(int slot) {
  const rooms::Player* owner = Owner();
  PlayerRPGController* model = IsReady() ? playerRPGController() : nullptr;
  const std::string key = SlotKey(slot);
  if (!owner || !model || !owner->properties.Contains(key)) return false;
  const std::uint8_t code = ByteProperty::GetProperty(owner, key, 255);
  model->ApplyRemoteActiveSkill(slot, network::SkillCodeTable::GetSkillId(code));
  return true;
}

void NetworkPlayerInfo::OnPlayerPropertiesChanged(const rooms::Player& participant,
                                                  const rooms::PropertyTable& changed) {
  // The owner is the source of these values and skips its own notifications. The character is
  // tested separately because OwnedHere also returns false when there is none.
  if (!character_.Get() || OwnedHere() || participant.actorNumber != ownerActor_) return;
  // The changed table only tells which keys to refresh. The Apply methods read the values from the
  // owner's own property table, so that table must already hold the change.
  for (const rooms::PropertyTable::Entry& e : changed) {
    const std::string_view key = e.key;
    if (key == kExperience) {
      ApplyExperience();
    } else if (key == kLevel) {
      ApplyLevel();
    } else if (AttributeFromKey(key) != AttributeType::Null) {
      ApplyAttribute(AttributeFromKey(key));
    } else if (key.find('O') != std::string_view::npos) {
      int slot = 0;
      const std::string_view rest = key.substr(1);
      const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), slot);
      // The whole rest of the key must be a number: "O3" gives slot 3, while "O2x" parses 2 but
      // stops before the end and becomes 0.
      if (ec != std::errc() || end != rest.data() + rest.size()) slot = 0;
      ApplyActiveSkill(slot);
    }
  }
}

}  // namespace orvane::gralmok
