/*
 * Queues scene loads and unloads and carries them out in one hook at the end of the frame. Start
 * reads the file at once, adds a Record so that the handle is valid, and leaves a Job in jobs_.
 * RunEndOfFrame does the queued unloads, then Advance builds roots and Complete switches scenes
 * and notifies. Object hooks and callbacks may change records_ on the way, so handles are carried
 * across them, not iterators.
 */
#include "engine/data/Scenes.hpp"

#include <algorithm>

#include "engine/core/ObjectRegistry.hpp"
#include "engine/data/ObjectTreeBuilder.hpp"
#include "engine/data/Resources.hpp"
#include "engine/data/Template.hpp"
#include "log/Log.hpp"

namespace engine {
namespace {
constexpr std::string_view kScenesTag = "data";
const std::string kNoName;
const nlohmann::json kNoSettings = nlohmann::json::object();

// Counts the objects a node will produce, for the progress figure. A template's root stands for
// the node itself, so its count replaces the 1 and the node's own children are added: a template
// of 3 objects with 2 plain children gives 5. The depth limit ends the count for templates that
// contain themselves.
std::size_t CountObjects(const TemplateNode& node, Resources& resources, int depth) {
  std::size_t n = 1;
  if (!node.templatePath.empty() && depth < 16) {
    if (auto t = resources.Get<Template>(node.templatePath))
      n = CountObjects(t->Root(), resources, depth + 1);
  }
  for (const auto& c : node.children) n += CountObjects(c, resources, depth);
  return n;
}
}  // namespace

struct Scenes::Job {
  std::shared_ptr<SceneLoad> op;
  SceneFile file;
  std::unique_ptr<ObjectTreeBuilder> builder;
  std::size_t nextRoot = 0;
  std::size_t total = 1;
  bool atOnce = false;
};

Scenes::Scenes(World& world) : world_(world) {
  hook_ = world_.AddPhaseHook(Phase::EndOfFrame, [this] { RunEndOfFrame(); });
}

Scenes::~Scenes() { world_.RemovePhaseHook(hook_); }

Scenes& Scenes::Of(World& world) {
  if (Scenes* s = world.FindService<Scenes>()) return *s;
  return world.EmplaceService<Scenes>(world);
}

const BuildList& Scenes::Build() {
  if (!build_) build_ = BuildList::Load(Resources::Of(world_).DataRoot() / "Scenes");
  return *build_;
}

const Scenes::Record* Scenes::Find(int handle) const {
  for (const Record& r : records_)
    if (r.handle == handle) return &r;
  return nullptr;
}

Scene Scenes::Load(std::string_view name, LoadMode mode) {
  auto op = Start(name, mode, true);
  return op->Failed() ? Scene() : op->GetScene();
}

Scene Scenes::Load(int buildIndex, LoadMode mode) {
  const std::string name = Build().NameAt(buildIndex);
  if (name.empty()) {
    logging::Error(kScenesTag, "No scene has the build index {} (the build lists {})", buildIndex,
                   Build().Count());
    return Scene();
  }
  return Load(name, mode);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name, LoadMode mode) {
  return Start(name, mode, false);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(int buildIndex, LoadMode mode) {
  const std::string name = Build().NameAt(buildIndex);
  if (name.empty()) {
    logging::Error(kScenesTag, "No scene has the build index {} (the build lists {})", buildIndex,
                   Build().Count());
    auto op = std::make_shared<SceneLoad>();
    op->mode_ = mode;
    op->Finish(true);
    return op;
  }
  return LoadAsync(name, mode);
}

// The file is read here and not at the end of the frame, so a bad one has failed before the caller
// gets the load, and leaves no record or job.
std::shared_ptr<SceneLoad> Scenes::Start(std::string_view name, LoadMode mode, bool atOnce) {
  auto op = std::make_shared<SceneLoad>();
  op->mode_ = mode;
  Resources& resources = Resources::Of(world_);
  auto file = SceneFile::Load(resources.DataRoot() / "Scenes", std::string(name));
  if (!file) {
    op->Finish(true);
    return op;
  }
  Record record;
  record.handle = world_.Objects().NewSceneHandle();
  record.name = std::string(name);
  record.buildIndex = Build().IndexOf(name);
  record.settings = file->settings;
  records_.push_back(std::move(record));
  op->scene_ = Scene(records_.back().handle);

  auto job = std::make_unique<Job>();
  job->op = op;
  job->atOnce = atOnce;
  job->total = 0;
  for (const auto& root : file->roots) job->total += CountObjects(root, resources, 0);
  job->file = std::move(*file);
  ObjectTreeBuilder::Options options;
  options.file = "Scenes/" + std::string(name) + ".json";
  options.scene = op->scene_.Handle();
  options.holdRootsInactive = true;  // nothing of the scene runs before all of it is there
  job->builder = std::make_unique<ObjectTreeBuilder>(world_, resources, std::move(options));
  jobs_.push_back(std::move(job));
  return op;
}

bool Scenes::Unload(Scene scene) {
  const Record* r = Find(scene.Handle());
  if (!r) {
    logging::Warn(kScenesTag, "Cannot unload scene handle {}: no such scene is loaded or loading",
                  scene.Handle());
    return false;
  }
  if (std::find(unloads_.begin(), unloads_.end(), r->handle) == unloads_.end()) unloads_.push_back(r->handle);
  return true;
}

bool Scenes::SetActive(Scene scene) {
  const Record* r = Find(scene.Handle());
  if (!r || !r->loaded) {
    logging::Warn(kScenesTag, "Cannot make scene handle {} active: it is not loaded", scene.Handle());
    return false;
  }
  SetActiveHandle(r->handle);
  return true;
}

// active_ changes before the handlers run, so Active() already gives the next scene inside them.
void Scenes::SetActiveHandle(int handle) {
  world_.Objects().SetActiveScene(handle);
  if (handle == active_) return;
  const Scene previous(active_);
  active_ = handle;
  activeChanged_.Invoke(previous, Scene(handle));
}

int Scenes::LoadedCount() const {
  return static_cast<int>(
      std::count_if(records_.begin(), records_.end(), [](const Record& r) { return r.loaded; }));
}

// The index counts loaded records: with A loaded, B still loading and C loaded, index 1 is C. An
// index out of range, negative included, gives an invalid scene.
Scene Scenes::LoadedAt(int index) const {
  int i = 0;
  for (const Record& r : records_) {
    if (!r.loaded) continue;
    if (i++ == index) return Scene(r.handle);
  }
  return Scene();
}

Scene Scenes::FindByName(std::string_view name) const {
  for (const Record& r : records_)
    if (r.loaded && r.name == name) return Scene(r.handle);
  return Scene();
}

Scene Scenes::FindByBuildIndex(int buildIndex) {
  Build();
  // A record's index is -1 by default, so a negative argument is kept from matching.
  for (const Record& r : records_)
    if (r.loaded && r.buildIndex == buildIndex && buildIndex >= 0) return Scene(r.handle);
  return Scene();
}

Scene Scenes::SceneOf(const Object& object) const { return Scene(object.SceneHandle()); }

void Scenes::RunEndOfFrame() {
  if (running_) return;  // a notification handler stepping the world
  running_ = true;
  World::Scope scope(world_);

  // Swapped out first, so an unload asked for by a handler waits for the next end of frame and
  // does not change the list being walked.
  std::vector<int> unloads;
  unloads.swap(unloads_);
  for (int handle : unloads) UnloadNow(handle);

  // Loads asked for at once finish this frame, in order; then the oldest
  // spread load gets this frame's share.
  for (std::size_t i = 0; i < jobs_.size();) {
    if (!jobs_[i]->atOnce) {
      ++i;
      continue;
    }
    // Taken out of the queue first, since its handlers may start loads and so change jobs_. The
    // index stays put because the next job has moved into its place. An at-once load added by a
    // handler is reached in this same loop.
    std::unique_ptr<Job> job = std::move(jobs_[i]);
    jobs_.erase(jobs_.begin() + static_cast<std::ptrdiff_t>(i));
    // As a size_t, -1 is the largest value, so no budget stops the build.
    Advance(*job, static_cast<std::size_t>(-1));
    Complete(*job);
  }
  if (!jobs_.empty()) {
    Job& job = *jobs_.front();
    if (Advance(job, objectsPerFrame_)) {
      std::unique_ptr<Job> done = std::move(jobs_.front());
      jobs_.pop_front();
      Complete(*done);
    }
  }
  running_ = false;
}

// With a budget of 64 and roots of 40 objects each, two roots are built, 80 objects in all. At 30
// of 120 objects, progress is 0.9 * 0.25 = 0.225; min holds it at 0.9 if more are built than were
// counted.
bool Scenes::Advance(Job& job, std::size_t budget) {
  const std::size_t start = job.builder->ObjectsBuilt();
  // A root is built whole, so a frame may go over its share by one root.
  while (job.nextRoot < job.file.roots.size() && job.builder->ObjectsBuilt() - start < budget) {
    job.builder->Build(job.file.roots[job.nextRoot], nullptr);
    ++job.nextRoot;
  }
  const float built = static_cast<float>(job.builder->ObjectsBuilt());
  const float total = static_cast<float>(std::max<std::size_t>(job.total, 1));
  job.op->progress_ = 0.9f * std::min(1.0f, built / total);
  return job.nextRoot >= job.file.roots.size();
}

void Scenes::Complete(Job& job) {
  const int handle = job.op->scene_.Handle();
  auto it =
      std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.handle == handle; });
  if (it == records_.end()) return;  // unloaded meanwhile

  if (job.op->mode_ == LoadMode::Single) {
    // The new scene is active before the old ones go, so what their last
    // hooks and the new scene's first hooks create lands in it.
    SetActiveHandle(handle);
    // Handles are collected first because UnloadNow erases from records_. Scenes still loading are
    // left alone.
    std::vector<int> others;
    for (const Record& r : records_)
      if (r.handle != handle && r.loaded) others.push_back(r.handle);
    for (int h : others) UnloadNow(h);
    // Objects made before any scene was loaded, in no named scene.
    world_.Objects().DestroyScene(0);
  } else if (const Record* active = Find(active_); !active || !active->loaded) {
    // A load next to open scenes becomes active just when no loaded scene is, as with the first
    // scene of a world.
    SetActiveHandle(handle);
  }

  job.builder->Finish();  // fields set, then the scene's objects switched on
  // Searched again, because the unloads and the objects' first hooks may have moved the records
  // since `it` was found. Those hooks still see the scene as valid but not loaded.
  for (Record& r : records_)
    if (r.handle == handle) r.loaded = true;
  logging::Info(kScenesTag, "Scene '{}' loaded ({} objects)", Scene(handle).Name(),
                job.builder->ObjectsBuilt());
  sceneLoaded_.Invoke(Scene(handle), job.op->mode_);
  job.op->Finish(false);
}

void Scenes::UnloadNow(int handle) {
  auto it =
      std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.handle == handle; });
  if (it == records_.end()) return;

  // A scene still loading stops here, and its load reports failure.
  std::unique_ptr<Job> cancelled;
  for (auto j = jobs_.begin(); j != jobs_.end(); ++j) {
    if ((*j)->op->scene_.Handle() == handle) {
      // Held to the end, so that the load reports failure after the record is gone and its scene
      // is no longer valid.
      cancelled = std::move(*j);
      jobs_.erase(j);
      break;
    }
  }
  // Copied now, since hooks run by the destruction may start loads, which can reallocate records_
  // and leave `it` dangling.
  const bool wasLoaded = it->loaded;
  world_.Objects().DestroyScene(handle);

  if (active_ == handle) {
    // With no other loaded scene the active handle falls back to 0. The loop has no break, so the
    // last match wins.
    int next = 0;
    for (const Record& r : records_)
      if (r.loaded && r.handle != handle) next = r.handle;  // the most recently loaded
    SetActiveHandle(next);
  }
  // The record stays marked as loaded until the erase, so LoadedCount still includes it while the
  // handlers run. A scene that was still loading gets no such notification.
  if (wasLoaded) sceneUnloaded_.Invoke(Scene(handle));
  records_.erase(
      std::find_if(records_.begin(), records_.end(), [&](const Record& r) { return r.handle == handle; }));
  if (cancelled) cancelled->op->Finish(true);
}

// ---- Scene ---------------------------------------------------------------

namespace {
// Uses FindService and not Of, so that a question about a scene does not create the service.
// Handle 0 is no scene.
const Scenes::Record* RecordOf(int handle) {
  World* world = World::Current();
  if (!world || handle == 0) return nullptr;
  Scenes* scenes = world->FindService<Scenes>();
  return scenes ? scenes->Find(handle) : nullptr;
}
}  // namespace

bool Scene::IsValid() const { return RecordOf(handle_) != nullptr; }
bool Scene::IsLoaded() const {
  const auto* r = RecordOf(handle_);
  return r && r->loaded;
}
// The reference points into records_, so copy the name before anything starts or unloads a scene.
const std::string& Scene::Name() const {
  const auto* r = RecordOf(handle_);
  return r ? r->name : kNoName;
}
int Scene::BuildIndex() const {
  const auto* r = RecordOf(handle_);
  return r ? r->buildIndex : -1;
}
const nlohmann::json& Scene::Settings() const {
  const auto* r = RecordOf(handle_);
  return r ? r->settings : kNoSettings;
}
void Scene::GetRootObjects(std::vector<Object*>& out) const {
  out.clear();
  if (World* world = World::Current(); world && IsValid()) world->Objects().RootObjects(handle_, out);
}

}  // namespace engine
