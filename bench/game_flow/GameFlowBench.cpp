// A popup shown and closed through the popup manager, as every message of
// the game is. Goal: under 2 µs a cycle, no allocations once warm.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "../../tests/orvane/game/ui/PopupStage.hpp"
#include "bench/support/AllocationCounter.hpp"
#include "engine/core/World.hpp"

namespace {

void BM_PopupShowAndHide(benchmark::State& state) {
  engine::World world;
  engine::World::Scope scope(world);
  popuptest::PopupStage stage;
  stage.AddNetworkPopups();
  const std::string& type = stage.Map().CustomInfoPopupType();
  orvane::gralmok::GralPopup* popup = stage.creator->ShowGralPopup(type);
  stage.creator->OnPopupCloseClicked(*popup);
  const std::uint64_t before = bench::Allocations();
  std::int64_t n = 0;
  for (auto _ : state) {
    stage.creator->ShowGralPopup(type);
    popup->CloseButtonClicked();
    ++n;
  }
  state.counters["allocs_per_cycle"] =
      static_cast<double>(bench::Allocations() - before) / static_cast<double>(std::max<std::int64_t>(n, 1));
  state.counters["shown_after"] = popup->isShown ? 1 : 0;
}
BENCHMARK(BM_PopupShowAndHide);

}  // namespace

BENCHMARK_MAIN();
