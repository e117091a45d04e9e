// One received chat line of 100 characters through the chat mediator: name
// cut, bad-word pass over the message, both escaped, composed into the chat
// view's slots and the chat sound played (goal: under 5 us a line).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "bench/support/AllocationCounter.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"
#include "engine/data/ProjectSettings.hpp"
#include "engine/ui/Text.hpp"
#include "orvane/common/audio/AudioComponents.hpp"
#include "orvane/common/audio/SoundManager.hpp"
#include "orvane/game/ui/ChatMediator.hpp"
#include "orvane/game/ui/ChatView.hpp"

namespace {

using orvane::gralmok::ChatMediator;
using orvane::gralmok::ChatView;

void BM_ChatLineThroughMediator(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  engine::ProjectSettings::Load(world);  // the shipped word lists and sounds
  orvane::common::EnsureAudioComponents();
  // The two interface sources the shipped scenes give the sound manager:
  // without them every line logs that it has nowhere to play its sound.
  orvane::common::SoundManager* sounds = orvane::common::SoundManager::Instance();
  engine::Object* guiSounds = engine::Object::Create("GuiSounds");
  sounds->guiSourceA = guiSounds->AddComponent<engine::AudioSource>();
  sounds->guiSourceB = guiSounds->AddComponent<engine::AudioSource>();
  engine::Object* o = engine::Object::Create("Chat");
  o->SetActive(false);
  auto* view = o->AddComponent<ChatView>();
  for (int i = 0; i < 6; ++i)
    view->chatLines.emplace_back(
        engine::Object::Create("line", &o->GetTransform())->AddComponent<engine::ui::Text>());
  o->SetActive(true);
  ChatMediator* mediator = ChatMediator::Instance();
  mediator->chat = view;
  std::string message;
  while (message.size() < 100) message += "anyone near the <den>? ";
  message.resize(100);
  mediator->SendChatData("wolfpack_hunter77", message, orvane::gralmok::Team::red);  // filter built

  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    ++n;
    mediator->SendChatData("wolfpack_hunter77", message, orvane::gralmok::Team::red);
    benchmark::DoNotOptimize(view->chatLines[5]->text.data());
  }
  state.counters["allocs_per_line"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
}
BENCHMARK(BM_ChatLineThroughMediator)->Unit(benchmark::kMicrosecond);

}  // namespace
