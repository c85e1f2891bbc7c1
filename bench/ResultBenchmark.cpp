// Filling and writing a solution with reduced costs, beside the bare formatting of its numbers.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "VqUtils/NumberText.h"
#include "result/VqrLWriter.h"

namespace vq {
namespace {

std::vector<double> randomValues(std::size_t count) {
  // The fixed seed gives the same numbers in every run, so timings of different runs concern the
  // same text.
  std::mt19937 random(1);
  std::uniform_real_distribution<double> distribution(-1000, 1000);
  std::vector<double> values(count);
  for (double& value : values) value = distribution(random);
  return values;
}

void fillAndWriteResult(benchmark::State& state) {
  const std::vector<double> values = randomValues(state.range(0));
  for (auto _ : state) {
    // A new result in each iteration, so its construction and destruction are timed as well.
    VqResult result;
    result.setVariableNumber(countOf(values));
    result.setSolutionNumber(1);
    // The bare pointer carries no length, so the number of variables has to be set beforehand.
    result.setPrimalVariableValuesDense(0, values.data());
    result.setNumberOfOtherVariableResults(0, 1);
    result.setAnOtherVariableResultDense(0, 0, "reduced costs", "", "", values);
    benchmark::DoNotOptimize(VqrLWriter().writeVqrL(&result));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void formatItsNumbers(benchmark::State& state) {
  // Two numbers per variable, as the result above holds a primal value and a reduced cost for
  // each: 1,000,000 variables give 2,000,000 numbers.
  const std::vector<double> values = randomValues(2 * state.range(0));
  for (auto _ : state) {
    std::string text;
    for (const double value : values) appendDouble(text, value);
    benchmark::DoNotOptimize(text);
  }
  // Counts variables, not numbers, to match the rate of fillAndWriteResult.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(fillAndWriteResult)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(formatItsNumbers)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
