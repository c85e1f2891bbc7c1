// Initial values through the VqoL reader, the dense setter and the writer. Each is linear when the
// items per second stay level as the list grows.
#include <benchmark/benchmark.h>

#include <numeric>
#include <vector>

#include "option/VqoLReader.h"
#include "option/VqoLWriter.h"

namespace vq {
namespace {

VqOption withInitialValues(int n) {
  std::vector<double> values(n);
  std::iota(values.begin(), values.end(), 0.125);
  VqOption option;
  option.setInitVarValuesDense(n, values.data());
  return option;
}

void setInitialValues(benchmark::State& state) {
  while (state.KeepRunning()) benchmark::DoNotOptimize(withInitialValues(state.range()));
  state.SetItemsProcessed(state.iterations() * state.range());
}

void writeInitialValues(benchmark::State& state) {
  VqOption option = withInitialValues(state.range());
  while (state.KeepRunning()) benchmark::DoNotOptimize(VqoLWriter::writeVqoL(&option));
  state.SetItemsProcessed(state.iterations() * state.range());
}

void readInitialValues(benchmark::State& state) {
  VqOption option = withInitialValues(state.range());
  const std::string document = VqoLWriter::writeVqoL(&option);
  while (state.KeepRunning()) benchmark::DoNotOptimize(VqoLReader().readVqoL(document));
  state.SetItemsProcessed(state.iterations() * state.range());
}

void listSizes(benchmark::internal::Benchmark* run) {
  run->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(setInitialValues)->Apply(listSizes);
BENCHMARK(writeInitialValues)->Apply(listSizes);
BENCHMARK(readInitialValues)->Apply(listSizes);

}  // namespace
}  // namespace vq
