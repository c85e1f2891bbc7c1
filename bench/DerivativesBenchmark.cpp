// What a nonlinear solver asks of an instance, once and in every iteration. The time per variable
// should hardly grow with the size.
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include "instance/Instances.h"

namespace vq::test {
namespace {

using enum NodeKind;
using Family = std::unique_ptr<VqInstance> (*)(int variables);

NodePtr x(int index) { return makeVariable(index); }

template <class Term>
NodePtr sumOf(int count, Term term) {
  NodePtr node = makeNode(sum);
  node->setNumberOfChildren(count);
  for (int i = 0; i < count; ++i) node->children()[i] = term(i);
  return node;
}

/// Minimize the sum of (x_i^2 - x_i+1)^2 subject to sin(x_i+1 - x_i+2) exp(x_i) + x_i+1^3.
std::unique_ptr<VqInstance> banded(int n) {
  auto instance = blankInstance(n, 1, n - 2);
  addNl(*instance, -1, sumOf(n - 1, [](int i) {
    return makeNode(square, makeNode(minus, makeNode(square, x(i)), x(i + 1)));
  }));
  for (int i = 0; i < n - 2; ++i) {
    NodePtr wave = makeNode(sin, makeNode(minus, x(i + 1), x(i + 2)));
    addNl(*instance, i,
          makeNode(plus, makeNode(times, std::move(wave), makeNode(exp, x(i))),
                   makeNode(power, x(i + 1), makeNumber(3))));
  }
  return instance;
}

/// Minimize the sum of (x_i^2 + h^2)^2 subject to the sum of ln(x_i + h); h is the last variable.
std::unique_ptr<VqInstance> arrowhead(int n) {
  auto instance = blankInstance(n, 1, 1);
  addNl(*instance, -1, sumOf(n - 1, [n](int i) {
    return makeNode(square, makeNode(plus, makeNode(square, x(i)), makeNode(square, x(n - 1))));
  }));
  addNl(*instance, 0,
        sumOf(n - 1, [n](int i) { return makeNode(ln, makeNode(plus, x(i), x(n - 1))); }));
  return instance;
}

/// Minimize the last variable times the sum of the squares of the others: a single term that has
/// all the variables, and 2 n - 2 entries in its Hessian.
std::unique_ptr<VqInstance> wideProduct(int n) {
  auto instance = blankInstance(n, 1, 1);
  addNl(*instance, -1,
        makeNode(times, x(n - 1), sumOf(n - 1, [](int i) { return makeNode(square, x(i)); })));
  return instance;
}

void reportPerVariable(benchmark::State& state) {
  using benchmark::Counter;
  state.counters["per variable"] = Counter(static_cast<double>(state.range(0)),
                                           Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void setUp(benchmark::State& state, Family family) {
  std::unique_ptr<VqInstance> instance;
  for ([[maybe_unused]] auto _ : state) {
    state.PauseTiming();
    instance = family(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    benchmark::DoNotOptimize(instance->getLagrangianHessianSparsityPattern());
  }
  reportPerVariable(state);
}

void fullEvaluation(benchmark::State& state, Family family) {
  const auto instance = family(static_cast<int>(state.range(0)));
  instance->getLagrangianHessianSparsityPattern();
  std::vector<double> point(state.range(0));
  for (int j = 0; j < countOf(point); ++j) point[j] = 1 + 0.1 * (j % 7);
  const std::vector<double> multipliers(state.range(0), 0.5);
  const double* at = point.data();
  const double* lambda = multipliers.data();

  for ([[maybe_unused]] auto _ : state) {
    point[0] += 1e-9;
    instance->calculateAllObjectiveFunctionValues(at, nullptr, nullptr, true, 0);
    instance->calculateObjectiveFunctionGradient(at, nullptr, nullptr, -1, false, 1);
    instance->calculateAllConstraintFunctionValues(at, nullptr, nullptr, false, 0);
    instance->calculateAllConstraintFunctionGradients(at, nullptr, nullptr, false, 1);
    benchmark::DoNotOptimize(instance->calculateLagrangianHessian(at, lambda, lambda, false, 2));
  }
  reportPerVariable(state);
}

void sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->RangeMultiplier(10)->Range(1000, 100'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(fullEvaluation, banded, banded)->Apply(sizes);
BENCHMARK_CAPTURE(fullEvaluation, arrowhead, arrowhead)->Apply(sizes);
BENCHMARK_CAPTURE(fullEvaluation, wideProduct, wideProduct)->Apply(sizes);
BENCHMARK_CAPTURE(setUp, banded, banded)->Apply(sizes);
BENCHMARK_CAPTURE(setUp, arrowhead, arrowhead)->Apply(sizes);
BENCHMARK_CAPTURE(setUp, wideProduct, wideProduct)->Apply(sizes);

}  // namespace
}  // namespace vq::test
