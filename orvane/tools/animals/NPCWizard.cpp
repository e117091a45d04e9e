/*
 * Builds an animal from lists of models, materials and animations and saves it to files. OnFrame
 * compares the lists with those last processed; a change in models or materials gathers the
 * renderers under one root, turns that tree into a template on the animal's data, then builds and
 * measures the core character. Clips are matched by name afterwards. The setters edit the same
 * data object, which is shared with CurrentNPCDataHolder, and LoadNpc replaces it. Save writes a
 * clone, so the animal being edited keeps its in-memory records.
 */
#include "orvane/tools/animals/NPCWizard.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/anim/Animator.hpp"
#include "engine/core/ComponentType.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/World.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/SceneWriter.hpp"
#include "engine/data/TypeRegistry.hpp"
#include "engine/render/MeshFilter.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Projector.hpp"
#include "engine/render/SkinnedMeshRenderer.hpp"
#include "log/Log.hpp"
#include "orvane/common/characters/CharacterFactory.hpp"
#include "orvane/game/animals/CurrentNPCDataHolder.hpp"
#include "orvane/game/animals/GralNPCCustomData.hpp"
#include "orvane/game/animals/NPCEconomyTemplates.hpp"
#include "orvane/tools/animals/NPCDatabaseBrowser.hpp"
#include "orvane/tools/animals/NpcTypeValuesGenerator.hpp"

namespace orvane::gralmok {

ENGINE_COMPONENT(NPCWizard);
ENGINE_TYPE(NPCWizard);

namespace {

constexpr std::string_view kLog = "npc-wizard";
constexpr std::string_view kNpcLayer = "NPC";

template <class T>
std::vector<std::shared_ptr<T>> SharedAll(const NPCWizard::Assets<T>& list) {
  // Entries without an asset are skipped, so the result can be shorter than the list.
  std::vector<std::shared_ptr<T>> out;
  out.reserve(list.size());
  for (const auto& entry : list)
    if (auto shared = entry.Shared()) out.push_back(std::move(shared));
  return out;
}

void PutOnNpcLayer(engine::Object& object) {
  const int layer = engine::World::Get().Layers().NameToLayer(kNpcLayer);
  if (layer < 0) {
    logging::Warn(kLog, "there is no \"NPC\" layer: \"{}\" keeps its layer", object.Name());
    return;
  }
  object.SetLayer(layer);
}

// The renderer of a model part and the mesh it draws, or null.
engine::Renderer* PartRenderer(engine::Object& part, std::shared_ptr<engine::Mesh>* mesh) {
  // A skinned renderer is preferred to a plain one with a filter. The mesh is written only when a
  // renderer is returned, and can still be null then if the renderer has none.
  if (auto* skinned = part.GetComponent<engine::SkinnedMeshRenderer>()) {
    *mesh = skinned->mesh.Shared();
    return skinned;
  }
  auto* renderer = part.GetComponent<engine::MeshRenderer>();
  auto* filter = part.GetComponent<engine::MeshFilter>();
  if (renderer && filter) {
    *mesh = filter->mesh.Shared();
    return renderer;
  }
  return nullptr;
}

// Gives a copy of the renderer template another part's mesh; false when the
// template cannot draw that kind of part.
bool TakeMesh(engine::Object& copy, bool skinnedPart, std::shared_ptr<engine::Mesh> mesh) {
  // The flag describes the part the mesh came from, not the copy: a skinned mesh needs a skinned
  // renderer in the copy, any other needs a mesh filter.
  if (skinnedPart) {
    auto* skinned = copy.GetComponent<engine::SkinnedMeshRenderer>();
    if (!skinned) return false;
    skinned->SetMesh(std::move(mesh));
    return true;
  }
  auto* filter = copy.GetComponent<engine::MeshFilter>();
  if (!filter) return false;
  filter->SetMesh(std::move(mesh));
  return true;
}

// Lists parents before their children, depth first. An inactive object ends the walk there, so
// nothing below it is listed.
void CollectActive(engine::Transform& t, std::vector<engine::Transform*>& out) {
  if (!t.GetObject().ActiveInHierarchy()) return;
  out.push_back(&t);
  for (std::size_t i = 0; i < t.ChildCount(); ++i) CollectActive(*t.Child(i), out);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter matters: tolower is undefined for the negative values a plain char
  // can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// The assembled model as a template, so the core character builds it.
std::shared_ptr<engine::Template> TemplateOf(const nlohmann::json& tree, const std::string& name) {
  auto result = std::make_shared<engine::Template>();
  engine::ReadContext ctx;
  ctx.file = "assembled model " + name;
  if (!engine::Template::FillAsset(*result, tree, ctx)) return nullptr;
  return result;
}

// A data asset as its file holds it, named by its type.
std::string AssetFileText(const engine::Asset& asset) {
  nlohmann::json out = engine::Resources::ToJson(asset);
  // The type name is added only when the written form lacks it and the registry knows the type.
  if (!out.contains("$type"))
    if (const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(asset))) out["$type"] = info->name;
  return out.dump(1) + "\n";
}

// A record the wizard made in memory is written beside the animal and
// referred to by its new path; one read from a file keeps its own path.
template <class T>
engine::FileStatus WriteMadeRecord(engine::AssetRef<T>& ref, const std::filesystem::path& folder,
                                   const std::string& resourceFolder, const std::string& fileName) {
  const T* record = ref.Get();
  // No record, or one that already has a path, counts as success with nothing written.
  if (!record || !ref.Path().empty()) return {};
  engine::FileStatus written =
      engine::Files::WriteAtomically(folder / (fileName + ".json"), AssetFileText(*record));
  // The reference changes only after the write has worked, so it does not name a file that could
  // not be written.
  if (written.Ok()) ref = engine::AssetRef<T>(resourceFolder + "/" + fileName);
  return written;
}

}  // namespace

// Reads the single digit after the first "LOD", case-sensitive: "Wolf_LOD2" gives 2, "LOD12" gives
// 1, and a name with no such digit gives 0. The result is never negative, which InstantiateModels
// relies on.
int NPCWizard::LodNumber(std::string_view name) {
  const std::size_t at = name.find("LOD");
  if (at == std::string_view::npos || at + 3 >= name.size()) return 0;
  const char digit = name[at + 3];
  return digit >= '0' && digit <= '9' ? digit - '0' : 0;
}

// The name is kept even with no character or data yet; CreateCoreCharacter gives it to the next
// character it builds.
void NPCWizard::SetName(std::string value) {
  name_ = std::move(value);
  if (common::CharacterCache* character = characterCache_.Get()) character->GetObject().SetName(name_);
  if (npcData_) npcData_->SetDisplayName(name_);
}

void NPCWizard::SetTier(std::int32_t value) {
  tier_ = value;
  common::NPCCustomData* custom = npcData_ ? npcData_->CustomData() : nullptr;
  if (!custom) {
    logging::Warn(kLog, "tier {} kept by the wizard only: the animal has no custom data", value);
    return;
  }
  custom->SetTier(value);
  custom->SetMinPackCount(1);
  // Higher tiers come in smaller packs: tier 1 allows 1 to 4 animals, tier 4 exactly 1.
  custom->SetMaxPackCount(5 - value);
  if (auto* gral = dynamic_cast<GralNPCCustomData*>(custom))
    gral->SetEconomyConfig(NPCEconomyTemplates::Instance()->GetEconomyTemplate(value));
  else
    logging::Warn(kLog, "the animal's custom data is not the game's: no economy template for tier {}", value);
}

// Null is accepted and clears the current animal. Data of another type is refused before anything
// changes, so the present animal stays.
bool NPCWizard::SetSpecificNPCData(std::shared_ptr<common::SpecificCharacterData> data) {
  auto gral = std::dynamic_pointer_cast<GralSpecificNPCData>(data);
  if (data && !gral) {
    logging::Error(kLog, "refused animal data \"{}\": it is not the game's animal data", data->DisplayName());
    return false;
  }
  npcData_ = std::move(gral);
  // The holder is updated before the event, so listeners that ask it already find the new data.
  CurrentNPCDataHolder::Instance()->SetNpcData(npcData_);
  OnNpcDataSet.Invoke(npcData_);
  return true;
}

void NPCWizard::SetAnimator(std::shared_ptr<engine::AnimatorOverrideController> controller) {
  animatorOverride_ = std::move(controller);
}

// Edits a copy of the measurements and hands it back through the setter, so the other values are
// kept. The change is a plain function pointer, which means the lambdas passed in cannot capture;
// the value travels as an argument.
void NPCWizard::ChangeMeasurements(void (*change)(common::CharacterMeasurements&, float), float value) {
  if (!npcData_) {
    logging::Warn(kLog, "no animal data to change the measurements of");
    return;
  }
  common::CharacterMeasurements m = npcData_->Measurements();
  change(m, value);
  npcData_->SetMeasurements(m);
}

void NPCWizard::SetScale(float scale) {
  ChangeMeasurements([](common::CharacterMeasurements& m, float v) { m.Scale = v; }, scale);
}

void NPCWizard::SetBlobShadowAspect(float aspect) {
  ChangeMeasurements([](common::CharacterMeasurements& m, float v) { m.BlobShadowAspectRatio = v; }, aspect);
}

// The factor applies to the base offset from CalculateProjectorOffset, not to the current one, so
// repeated calls do not add up: with a base of 2, a factor of 1.5 gives 3 and a later factor of 1
// gives 2 again.
void NPCWizard::SetBlobShadowSize(float factor) {
  ChangeMeasurements([](common::CharacterMeasurements& m, float v) { m.BlobShadowProjectorOffset = v; },
                     baseProjectorOffset_ * factor);
}

void NPCWizard::CreateNewNpc() {
  // Destroyed here because ResetWizard only drops the reference and would leave the character in
  // the scene.
  if (common::CharacterCache* character = characterCache_.Get()) engine::Destroy(&character->GetObject());
  ResetWizard();
  ApplyUpdateMode(false);
}

// Returns the wizard's inputs, data and derived state to their starting values without destroying
// any object; callers that want the character gone destroy it first.
void NPCWizard::ResetWizard() {
  models.clear();
  materials.clear();
  animations.clear();
  firstSoundClips.clear();
  secondSoundClips.clear();
  name_.clear();
  // -1 means no tier, the same value LoadNpc uses for an animal without custom data.
  tier_ = -1;
  npcData_.reset();
  characterCache_ = nullptr;
  modelBounds_ = engine::Bounds{};
  processedModels_.reset();
  processedMaterials_.reset();
  mainModelRoot_ = nullptr;
  assembledModel_ = nullptr;
  modelInfo_ = nullptr;
  animatorOverride_.reset();
  baseProjectorOffset_ = 0.0f;
  highestLodIndex_ = -1;
  // The matched clips stay: a new animal of the same art keeps its animations.
  ApplyUpdateMode(false);
}

// Fires the event only on a real change, so ResetWizard and its callers can both switch the mode
// off. The flag is set first, so a listener reads the new mode.
void NPCWizard::ApplyUpdateMode(bool on) {
  if (on == updateMode_) return;
  updateMode_ = on;
  OnUpdateModeChanged.Invoke(on);
}

void NPCWizard::LoadNpc(std::string_view npcName) {
  // Fetched before anything is cleared, so a failed lookup leaves the present animal untouched.
  // Data refused for its type is found out only after the reset, and the wizard is then left
  // empty.
  std::shared_ptr<common::SpecificNPCData> loaded = NPCDatabaseBrowser::Instance()->GetNpcData(npcName);
  if (!loaded) {
    logging::Warn(kLog, "\"{}\" cannot be loaded: the directory has no readable data for it", npcName);
    return;
  }
  if (common::CharacterCache* character = characterCache_.Get()) engine::Destroy(&character->GetObject());
  ResetWizard();
  if (!SetSpecificNPCData(std::move(loaded))) return;
  // Set directly instead of through SetName, since the data already carries this name.
  name_ = npcData_->DisplayName();
  const common::NPCCustomData* custom = npcData_->CustomData();
  tier_ = custom ? custom->Tier() : -1;
  // The model lists are empty after the reset, so the character is built from the model its data
  // already refers to, without assembling. Update mode follows last, when its listeners can find
  // the finished character.
  CreateCoreCharacter();
  ApplyUpdateMode(true);
}

void NPCWizard::UpdateAll() { StartRoutine(UpdateAllRoutine()); }

engine::Routine NPCWizard::UpdateAllRoutine() {
  OnUpdateAllStarted.Invoke();
  const std::vector<std::string> names = NPCDatabaseBrowser::Instance()->GetNpcNames();
  for (std::size_t i = 0; i < names.size(); ++i) co_await engine::WaitFrame{};
  OnUpdateAllFinished.Invoke();
}

std::filesystem::path NPCWizard::SaveFolder() const {
  return engine::Resources::Current().ResourceRoot() / saveLocation;
}

// Checks the name and data before touching the disk, then writes the model, the made records and
// the animal's own file into a folder named after the animal. References inside the files are
// built from saveLocation, whatever folder is passed.
engine::FileStatus NPCWizard::Save(bool asReskin, const std::filesystem::path& folder) {
  if (name_.empty()) {
    logging::Warn(kLog, "Could not initialize folder structure. NPC name has not been set up!");
    return {"the animal has no name"};
  }
  // The name becomes a folder and the start of each file's name, so it has to be usable as one
  // part of a path.
  if (!engine::Files::IsSafePart(name_)) {
    logging::Error(kLog, "\"{}\" cannot name a folder: nothing saved", name_);
    return {"'" + name_ + "' cannot name a folder"};
  }
  if (!npcData_) {
    logging::Warn(kLog, "\"{}\" has no animal data: nothing saved", name_);
    return {"the animal has no data"};
  }
  // Only a warning: such a material has no path to be written as, but the rest of the animal is
  // still saved.
  for (const auto& material : materials)
    if (material.Get() && material.Path().empty())
      logging::Warn(kLog, "a material of \"{}\" was made in code: the saved model has no material there",
                    name_);
  const std::filesystem::path target = folder / name_;
  const std::string resourceFolder = saveLocation + "/" + name_;
  engine::FileStatus status = engine::Files::CreateFolders(target);

  // The stored copy refers to files; the animal being edited keeps its records.
  auto stored = std::static_pointer_cast<GralSpecificNPCData>(npcData_->Clone());
  // An existing type is kept; only an empty one takes the animal's name.
  if (stored->npcType.empty()) stored->npcType = name_;
  // The tree is null until models have been assembled, so an animal loaded and saved without new
  // models keeps its old model reference.
  if (status.Ok() && !assembledModel_.is_null()) {
    // A copy, so the type tag stays out of the wizard's own tree.
    nlohmann::json model = assembledModel_;
    model["$type"] = engine::Template::kStoredName;
    status = engine::Files::WriteAtomically(target / (name_ + "Model.json"), model.dump(1) + "\n");
    if (status.Ok())
      stored->characterModel = engine::AssetRef<engine::Template>(resourceFolder + "/" + name_ + "Model");
  }
  if (status.Ok()) status = WriteMadeRecord(stored->customData, target, resourceFolder, name_ + "CustomData");
  if (status.Ok()) status = WriteMadeRecord(stored->stats, target, resourceFolder, name_ + "Stats");
  // Written last, after the files it refers to, and skipped once any earlier step has failed.
  // Files written before a failure stay on disk.
  if (status.Ok())
    status = engine::Files::WriteAtomically(target / (name_ + ".json"), AssetFileText(*stored));
  if (!status.Ok()) {
    logging::Error(kLog, "\"{}\" not saved: {}", name_, status.error);
    return status;
  }
  // Runs after the new files are in place, and before OnSaved tells listeners about them.
  NpcTypeValuesGenerator::Instance()->Generate();
  logging::Info(kLog, "saved \"{}\"{} in {}", name_, asReskin ? " as a reskin" : "", target.string());
  OnSaved.Invoke();
  return {};
}

void NPCWizard::OnStart() {
  if (CurrentNPCDataHolder::hasInstance()) {
    // An animal authored or tested before this scene is loaded again; the
    // wizard's own data, given before its first frame, is kept as it is.
    const auto& current = CurrentNPCDataHolder::Instance()->NpcData();
    if (current && current != npcData_) {
      LoadNpc(current->NpcType());
      // LoadNpc switches update mode on itself, so the switch-off below must not follow it.
      return;
    }
  }
  ApplyUpdateMode(false);
}

void NPCWizard::OnFrame() {
  // A one-shot request: the flag is lowered as it is served, or the wizard would be emptied again
  // each frame.
  if (reset) {
    reset = false;
    ResetWizard();
  }
  // Models come first, so that clips processed in the same frame meet the new main root.
  ProcessModels();
  ProcessAnimations();
}

void NPCWizard::ProcessModels() {
  const bool modelsSame = IsUnchanged(models, processedModels_) || BothEmpty(models, processedModels_);
  const bool materialsSame =
      IsUnchanged(materials, processedMaterials_) || BothEmpty(materials, processedMaterials_);
  // Either list changing rebuilds the whole model, since the materials are put on the renderers
  // during assembly.
  if (modelsSame && materialsSame) return;

  const std::vector<engine::Object*> instances = InstantiateModels();
  if (!mainModelRoot_) return;  // nothing to assemble: the animal on screen stays
  AssembleRenderers(instances);
  // The main root is among these instances, yet the steps below still read its tree. This order
  // therefore depends on Destroy taking effect later than the call itself.
  for (engine::Object* instance : instances) engine::Destroy(instance);
  MarkHeadAndTorso();
  // Taken after the renderers, levels and markers are in place, because this tree is what both the
  // character and Save use.
  assembledModel_ = engine::SceneWriter::WriteTree(mainModelRoot_->GetObject(), "wizard_");
  if (npcData_)
    if (auto assembled = TemplateOf(assembledModel_, mainModelRoot_->GetObject().Name()))
      npcData_->characterModel = engine::AssetRef<engine::Template>(std::move(assembled));
  // Must come before the measurements, which look for the shadow projector on the new character.
  CreateCoreCharacter();
  CalculateMeasurements();
  // Recorded only after a full build, so materials given before any usable model still count as a
  // change.
  processedMaterials_ = materials;
}

std::vector<engine::Object*> NPCWizard::InstantiateModels() {
  highestLodIndex_ = -1;
  mainModelRoot_ = nullptr;
  modelInfo_ = nullptr;
  std::vector<engine::Object*> instances;
  for (const auto& model : models) {
    const engine::Template* source = model.Get();
    engine::Object* instance = source ? engine::Instantiate(*source) : nullptr;
    if (!instance) {
      logging::Warn(kLog, "model \"{}\" cannot be built: left out", model.Path());
      continue;
    }
    instances.push_back(instance);
    const int level = LodNumber(instance->Name());
    // The first model built always becomes the main one, as levels start at 0 and the highest at
    // -1. After that only a strictly higher level replaces it: levels 0, 2, 1 make the second
    // model the main one, and on a tie the earlier stays.
    if (level > highestLodIndex_) {
      highestLodIndex_ = level;
      mainModelRoot_ = &instance->GetTransform();
    }
  }
  // Recorded even if some models could not be built, so an unchanged model list is not by itself a
  // reason to build again.
  processedModels_ = models;
  return instances;
}

// Works in two passes: the main model's own renderers are set up first, then each part of the
// other models becomes a copy of one of those renderers with its mesh swapped. Needs
// mainModelRoot_ to be set.
void NPCWizard::AssembleRenderers(const std::vector<engine::Object*>& instances) {
  engine::Transform& root = *mainModelRoot_.Get();
  const std::vector<std::shared_ptr<engine::Material>> slots = SharedAll(materials);
  std::vector<engine::Renderer*> parts;
  engine::Object* rendererTemplate = nullptr;
  for (std::size_t i = 0; i < root.ChildCount(); ++i) {
    engine::Object& child = root.Child(i)->GetObject();
    std::shared_ptr<engine::Mesh> mesh;
    engine::Renderer* renderer = PartRenderer(child, &mesh);
    if (!renderer) continue;
    // The last child that has a mesh decides the bounds used later for the measurements.
    if (mesh) modelBounds_ = mesh->bounds;
    renderer->materials = materials;
    renderer->SetSharedMaterials(slots);
    parts.push_back(renderer);
    PutOnNpcLayer(child);
    // The last renderer found serves as the template for the copies below.
    rendererTemplate = &child;
  }

  for (engine::Object* instance : instances) {
    if (&instance->GetTransform() == &root) continue;
    engine::Transform& other = instance->GetTransform();
    for (std::size_t i = 0; i < other.ChildCount(); ++i) {
      engine::Object& child = other.Child(i)->GetObject();
      std::shared_ptr<engine::Mesh> mesh;
      if (!PartRenderer(child, &mesh)) continue;
      if (!rendererTemplate) {
        // Without a renderer of the main model the level has no skeleton to follow.
        logging::Warn(kLog, "\"{}\" left out: the main model \"{}\" has no renderer to copy", child.Name(),
                      root.GetObject().Name());
        continue;
      }
      const bool skinnedPart = child.GetComponent<engine::SkinnedMeshRenderer>() != nullptr;
      engine::Object* copy = engine::Instantiate(*rendererTemplate);
      // Read before the mesh is moved away in the next statement. The copy takes this name, from
      // which its level is read further down.
      const std::string meshName = mesh ? mesh->name : child.Name();
      if (!copy || !TakeMesh(*copy, skinnedPart, std::move(mesh))) {
        logging::Warn(kLog, "\"{}\" left out: the main model's renderer cannot draw it", child.Name());
        if (copy) engine::Destroy(copy);
        continue;
      }
      copy->SetName(meshName);
      std::shared_ptr<engine::Mesh> unused;
      engine::Renderer* renderer = PartRenderer(*copy, &unused);
      renderer->materials = materials;
      renderer->SetSharedMaterials(slots);
      parts.push_back(renderer);
      PutOnNpcLayer(child);
    }
  }

  // Room for the highest level and for at least as many slots as there are parts: highest level 2
  // with two parts gives 3 slots, highest level 0 with four parts gives 4. Slots no part claims
  // stay empty.
  const std::size_t size = std::max(static_cast<std::size_t>(highestLodIndex_ + 1), parts.size());
  std::vector<engine::Ref<engine::Renderer>> lods(size);
  for (engine::Renderer* part : parts) {
    engine::Object& object = part->GetObject();
    object.GetTransform().SetParent(&root, false);
    const auto level = static_cast<std::size_t>(LodNumber(object.Name()));
    // The part is already attached to the root, so it stays in the model and is missing only from
    // the level list.
    if (level >= lods.size()) {
      logging::Warn(kLog, "\"{}\" has level {} beyond the model's {} levels: left out of them", object.Name(),
                    level, lods.size());
      continue;
    }
    // When two parts have the same level, the later one takes the slot; copies come after the main
    // model's own parts.
    lods[level] = engine::Ref<engine::Renderer>(part);
  }
  common::CharacterModelInfo* info = root.GetObject().GetComponent<common::CharacterModelInfo>();
  // A model that already carries this component keeps it and has its level list replaced.
  if (!info) info = root.GetObject().AddComponent<common::CharacterModelInfo>();
  info->lodRenderers = std::move(lods);
  modelInfo_ = engine::Ref<common::CharacterModelInfo>(info);
}

void NPCWizard::MarkHeadAndTorso() {
  engine::Transform* root = mainModelRoot_.Get();
  if (!root) return;
  std::vector<engine::Transform*> all;
  // Collected before any marker is created, so the loop does not visit the new "Torso" objects.
  CollectActive(*root, all);
  engine::Transform* head = nullptr;
  engine::Transform* torso = nullptr;
  for (engine::Transform* t : all) {
    const std::string lower = Lower(t->GetObject().Name());
    // Tested before "spine", so a name with both counts as a head. The last match wins: for nested
    // Spine, Spine1 and Spine2 each bone gets a marker, and the torso is the one on Spine2.
    if (lower.find("head") != std::string::npos) {
      head = t;
    } else if (lower.find("spine") != std::string::npos) {
      engine::Object* marker = engine::Object::Create("Torso", t);
      marker->GetTransform().SetLocalPosition(glm::vec3(0.0f));
      torso = &marker->GetTransform();
    }
  }
  if (common::CharacterModelInfo* info = modelInfo_.Get()) {
    // Stays null when no name matched, which also clears a head set earlier.
    info->head = engine::Ref<engine::Transform>(head);
    info->torso = engine::Ref<engine::Transform>(torso);
  }
}

void NPCWizard::CreateCoreCharacter() {
  if (common::CharacterCache* character = characterCache_.Get()) engine::Destroy(&character->GetObject());
  // Cleared before building, so a failed build does not leave a reference to the destroyed
  // character.
  characterCache_ = nullptr;
  engine::Object* character = common::CharacterFactory::CreateCharacter(npcCoreTemplate.Get(), npcData_);
  if (!character) return;
  if (!name_.empty()) character->SetName(name_);
  characterCache_ = engine::Ref<common::CharacterCache>(character->GetComponent<common::CharacterCache>());
  RestoreMadeMaterials(*character);
}

void NPCWizard::RestoreMadeMaterials(engine::Object& character) const {
  // The model reaches the character as a template, which names materials by
  // their paths: one made in code has none and would come back empty.
  std::vector<engine::Renderer*> renderers;
  character.GetComponentsInChildren(renderers, true);
  for (engine::Renderer* renderer : renderers) {
    bool restored = false;
    for (std::size_t i = 0; i < renderer->materials.size() && i < materials.size(); ++i)
      if (!renderer->materials[i].Get() && materials[i].Get()) {
        renderer->materials[i] = materials[i];
        restored = true;
      }
    if (restored) renderer->SetSharedMaterials(SharedAll(renderer->materials));
  }
}

void NPCWizard::CalculateMeasurements() {
  const glm::vec3 size = modelBounds_.size;
  common::CharacterMeasurements m;
  m.Center = modelBounds_.center;
  m.Radius = std::max(size.x, size.z) * 0.5f;
  m.Height = size.y;
  m.YOffset = 0.05f * m.Height + 0.05f;
  if (size.x > 0.0f) {
    m.BlobShadowAspectRatio = size.z / size.x;
  } else {
    logging::Warn(kLog, "the model has no width: its shadow is made round");
    m.BlobShadowAspectRatio = 1.0f;
  }
  m.BlobShadowProjectorOffset = CalculateProjectorOffset();
  // Without data the results are dropped, but the base projector offset has already been updated
  // above.
  if (!npcData_) return;
  npcData_->SetMeasurements(m);
  OnMeasurementsCalculated.Invoke(npcData_);
}

float NPCWizard::CalculateProjectorOffset() {
  const common::CharacterCache* character = characterCache_.Get();
  const engine::Projector* projector =
      character ? character->GetObject().GetComponentInChildren<engine::Projector>() : nullptr;
  if (!projector) {
    logging::Warn(kLog, "the animal on screen has no shadow projector: shadow offset 0");
    baseProjectorOffset_ = 0.0f;
    return baseProjectorOffset_;
  }
  // The distance at which the projector's cone just covers half the model's
  // depth; a cone that is flat or wider than a half-space has no such distance.
  const float halfAngle = glm::radians(projector->fieldOfView * 0.5f);
  const float halfDepth = modelBounds_.Extents().z;
  // Keeps the tangent positive and finite, so the division below gives a usable distance.
  if (halfAngle <= 0.0f || halfAngle >= glm::radians(90.0f)) {
    logging::Warn(kLog, "shadow projector field of view {} cannot fit the model: shadow offset 0",
                  projector->fieldOfView);
    baseProjectorOffset_ = 0.0f;
  } else {
    // For a half depth of 1, a field of view of 90 degrees gives 1 / tan(45) = 1, and 60 degrees
    // gives about 1.73. It is stored as well as returned, for SetBlobShadowSize to scale.
    baseProjectorOffset_ = halfDepth / std::tan(halfAngle);
  }
  return baseProjectorOffset_;
}

void NPCWizard::ProcessAnimations() {
  engine::AnimatorOverrideController* controller = animatorOverride_.get();
  // Without a controller nothing is recorded as processed, so clips listed early wait until one is
  // set.
  if (!controller || IsUnchanged(animations, processedAnimations_) ||
      BothEmpty(animations, processedAnimations_))
    return;
  std::vector<engine::AnimationClipPair> pairs = controller->GetOverrides();
  for (engine::AnimationClipPair& pair : pairs) {
    if (!pair.original) continue;
    for (const auto& entry : animations) {
      std::shared_ptr<engine::AnimationClip> clip = entry.Shared();
      // A clip fits when its name contains the original's: "Wolf_Run" replaces "Run". The first
      // fit in list order is taken, so "RunFast" listed earlier would win. Pairs without a fit
      // keep the replacement they had.
      if (clip && clip->name.find(pair.original->name) != std::string::npos) {
        pair.replacement = std::move(clip);
        break;
      }
    }
  }
  controller->ApplyOverrides(pairs);
  processedAnimations_ = animations;
  if (engine::Transform* root = mainModelRoot_.Get())
    if (auto* animator = root->GetObject().GetComponentInChildren<engine::Animator>(true)) {
      animator->SetController(animatorOverride_);
      animator->SetEnabled(true);
    }
}

}  // namespace orvane::gralmok
