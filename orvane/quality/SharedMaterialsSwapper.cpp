/*
 * Changes shared materials in place, so whatever uses such a material changes with it. Creation
 * saves a copy of each authored state, start switches the ground material on low shader quality,
 * and scene unload switches it again. Quitting puts the saved copies back. The saved copy and the
 * flag for which material is on live in the entry assets, not in the swapper, so swappers using
 * the same assets share them.
 */
#include "orvane/quality/SharedMaterialsSwapper.hpp"

#include "engine/core/Object.hpp"
#include "log/Log.hpp"
#include "orvane/common/application/EnvironmentEventsLauncher.hpp"
#include "orvane/common/core/Messenger.hpp"
#include "orvane/common/presentation/QualityController.hpp"

namespace orvane::quality {

ENGINE_COMPONENT(SharedMaterialsSwapper);
ENGINE_TYPE(SharedMaterialsSwapper);

namespace {
std::string_view TypeName(SharedMaterialType type) {
  for (const auto& entry : EngineEnumEntries(type))
    if (entry.value == type) return entry.name;
  return "?";
}
}  // namespace

void SharedMaterialsSwapper::OnCreate() {
  for (const auto& ref : entries) {
    SharedMaterialsSwapperParams* entry = ref.Get();
    const engine::Material* shared = entry ? entry->sharedMaterial.Get() : nullptr;
    // Taken once per asset: a swapper made while the other material is in
    // (after a flip by hand) must not take that as the authored state.
    if (!shared || entry->defaultMaterial) continue;
    // A separate material is needed because the shared one gets overwritten; keeping a mere
    // reference would lose the authored values at the first switch.
    entry->defaultMaterial = std::make_shared<engine::Material>(shared->shader);
    entry->defaultMaterial->CopyPropertiesFrom(*shared);
  }
}

void SharedMaterialsSwapper::OnStart() {
  common::Messenger<>::AddListener(common::EnvironmentEventsLauncher::kSceneUnloaded, this,
                                   &SharedMaterialsSwapper::OnSceneUnloaded);
  // Remembers that the listener is registered, so it is removed once even though both unload and
  // destruction get there.
  listening_ = true;
  if (LowShaderQuality()) SwitchMaterial(SharedMaterialType::Ground);
}

void SharedMaterialsSwapper::OnDestroy() {
  // Also covers a swapper destroyed before it started, which has nothing to remove.
  if (!listening_) return;
  common::Messenger<>::RemoveListener(common::EnvironmentEventsLauncher::kSceneUnloaded, this,
                                      &SharedMaterialsSwapper::OnSceneUnloaded);
  listening_ = false;
}

void SharedMaterialsSwapper::OnSceneUnloaded() {
  // Stops listening first, so a later unload cannot flip the material again.
  OnDestroy();
  // This is a toggle: it undoes the switch made at start when nothing else has switched the ground
  // material in between.
  if (LowShaderQuality()) SwitchMaterial(SharedMaterialType::Ground);
}

// Sets the default outright instead of toggling, so the outcome does not depend on how often a
// material was switched before.
void SharedMaterialsSwapper::OnAppQuit() {
  for (const auto& ref : entries)
    if (SharedMaterialsSwapperParams* entry = ref.Get()) SetDefaultMaterial(entry->sharedMaterialType);
}

bool SharedMaterialsSwapper::LowShaderQuality() {
  return QualityController::Instance()->ShaderQualityData().shaderQuality == ShaderQualityType::low;
}

// The first entry of the type wins; null entries are passed over, and a type with no entry is
// logged and gives null.
SharedMaterialsSwapperParams* SharedMaterialsSwapper::Find(SharedMaterialType type) const {
  for (const auto& ref : entries)
    if (SharedMaterialsSwapperParams* entry = ref.Get(); entry && entry->sharedMaterialType == type)
      return entry;
  logging::Error("quality", "No shared material of type {} to switch.", TypeName(type));
  return nullptr;
}

// All switches end here. The flag records the requested state, and the copy is made only when both
// the shared material and its source exist.
void SharedMaterialsSwapper::Put(SharedMaterialsSwapperParams& entry, bool defaultOn) {
  entry.defaultMaterialOn = defaultOn;
  engine::Material* shared = entry.sharedMaterial.Get();
  const engine::Material* source = defaultOn ? entry.defaultMaterial.get() : entry.otherMaterial.Get();
  if (!shared || !source) return;
  // The shader is set along with the properties, since the two materials may use different ones.
  shared->shader = source->shader;
  shared->CopyPropertiesFrom(*source);
}

void SharedMaterialsSwapper::SwitchMaterial(SharedMaterialType type) {
  SharedMaterialsSwapperParams* entry = Find(type);
  if (!entry) return;
  // With the default on, the flag goes from true to false and the other material is copied in; a
  // second call brings the default back.
  const bool defaultOn = !entry->defaultMaterialOn;
  logging::Info("quality", "{}{}", defaultOn ? "set default material " : "set other material ",
                TypeName(type));
  Put(*entry, defaultOn);
}

void SharedMaterialsSwapper::SetDefaultMaterial(SharedMaterialType type) {
  if (SharedMaterialsSwapperParams* entry = Find(type)) Put(*entry, true);
}

// Unlike the toggle, repeating this call keeps the other material in place.
void SharedMaterialsSwapper::SetCustomMaterial(SharedMaterialType type) {
  if (SharedMaterialsSwapperParams* entry = Find(type)) Put(*entry, false);
}

}  // namespace orvane::quality
