// Marking 50,000 list items by a pattern must cost O(n): one bit per item,
// the count kept as it goes, the enumeration by machine words.
#include <benchmark/benchmark.h>

#include "kit/lists/pick_list.h"
#include "kit/windows/window.h"
#include "scaffold/headless_session.h"

namespace {

void BM_MarkByPattern50000(benchmark::State& state) {
  kit::HeadlessSession run;
  kit::PickList list;
  list.Init(2, 2, 57, 13, kit::KitWindowColours(), kit::WinOptListControl, 56,
            kit::PickChoice::Multiple, 50000, {});
  for (auto _ : state) {
    for (std::uint32_t i = 1; i <= 50000; ++i)
      if (i % 3 != 0) list.Select(i);
    std::uint32_t sum = 0;
    for (std::uint32_t i = list.FirstSelected(); i != 0; i = list.NextSelected(i)) sum += i;
    benchmark::DoNotOptimize(sum);
    for (std::uint32_t i = 1; i <= 50000; ++i) list.Deselect(i);
  }
  state.SetItemsProcessed(state.iterations() * 50000);
}
BENCHMARK(BM_MarkByPattern50000);

}  // namespace
