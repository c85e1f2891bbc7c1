// Reading and writing VqiL, beside libxml2 merely scanning the same text.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

#include "VqUtils/Text.h"
#include "instance-formats/VqiLReader.h"
#include "instance-formats/VqiLWriter.h"

namespace vq {
namespace {

/// 240 MB: 1,000,000 named variables and 5,000,000 coefficients, hardly any of them in a run.
std::string linearDocument() {
  constexpr int variables = 1'000'000;
  constexpr int constraints = 200'000;
  constexpr int perColumn = 5;
  constexpr int values = variables * perColumn;
  std::mt19937 random(1);
  // Gives 0 to 99.999999 in steps of a millionth: a draw of 12,345,678 becomes 12.345678.
  const auto number = [&] { return static_cast<double>(random() % 100'000'000) / 1e6; };

  std::string text = concat("<vqil><instanceHeader/><instanceData><variables numberOfVariables='",
                            variables, "'>\n");
  for (int j = 0; j < variables; ++j) {
    append(text, "<var name='x", j, "' ub='", number(), "'/>\n");
  }
  append(text, "</variables><objectives><obj numberOfObjCoef='", variables, "'>\n");
  for (int j = 0; j < variables; ++j) append(text, "<coef idx='", j, "'>", number(), "</coef>\n");
  append(text, "</obj></objectives><constraints numberOfConstraints='", constraints, "'>\n");
  for (int i = 0; i < constraints; ++i) {
    append(text, "<con name='c", i, "' lb='", number(), "'/>\n");
  }
  // One element stands for all the column starts: 1,000,001 of them in steps of 5, from 0 to
  // 5,000,000, which is one per variable and the end of the last column.
  append(text, "</constraints><linearConstraintCoefficients numberOfValues='", values,
         "'><start><el mult='", variables + 1, "' incr='", perColumn, "'>0</el></start><rowIdx>\n");
  // Splits the rows into 5 bands of 40,000, one for each entry of a column. The rows of a column
  // are therefore distinct and ascending without a check. For k = 7, the third entry of column 1,
  // the row lies between 80,000 and 119,999; the highest possible row is 199,999, still below the
  // number of constraints.
  constexpr int band = constraints / perColumn;
  for (int k = 0; k < values; ++k) {
    append(text, "<el>", k % perColumn * band + random() % band, "</el>\n");
  }
  text += "</rowIdx><value>\n";
  for (int k = 0; k < values; ++k) append(text, "<el>", number(), "</el>\n");
  text += "</value></linearConstraintCoefficients></instanceData></vqil>\n";
  return text;
}

/// An objective of 500,000 terms (a x_j - sin x_k)^2: all of it for the scanner and the grammar.
std::string nonlinearDocument() {
  constexpr int terms = 500'000;
  std::string text =
      concat("<vqil><instanceHeader/><instanceData><variables numberOfVariables='", terms,
             "'><var mult='", terms, "'/></variables><objectives><obj/></objectives>",
             "<nonlinearExpressions numberOfNonlinearExpressions='1'><nl idx='-1'><sum>\n");
  for (int j = 0; j < terms; ++j) {
    // The term j pairs x_j with x_(j/2), rounded down, so both indexes stay below the number of
    // variables: j = 5 takes x_5 with coefficient 1.078125 and the sine of x_2. Neighbouring terms
    // share the variable under the sine.
    append(text, "<square><minus><variable idx='", j, "' coef='", 1 + j / 64.0,
           "'/><sin><variable idx='", j / 2, "'/></sin></minus></square>\n");
  }
  text += "</sum></nl></nonlinearExpressions></instanceData></vqil>\n";
  return text;
}

using Document = std::string();

// Each generator has its own static text, made at the first call and kept until the program ends.
// The benchmarks of one document thus work on the same text, and as they fetch it before their
// loops, making it is not timed.
template <Document* make>
const std::string& kept() {
  static const std::string text = make();
  return text;
}

template <Document* make>
void scanWithLibxml2(benchmark::State& state) {
  const std::string& text = kept<make>();
  // All callbacks are null, so libxml2 parses the text but builds no tree and reports no element
  // to anyone.
  xmlSAXHandler noCallbacks{.initialized = XML_SAX2_MAGIC};
  for (auto _ : state) {
    if (xmlSAXUserParseMemory(&noCallbacks, nullptr, text.data(), countOf(text)) != 0) {
      state.SkipWithError("not well-formed");
    }
  }
  state.SetBytesProcessed(state.iterations() * countOf(text));
}

template <Document* make>
void readDocument(benchmark::State& state) {
  const std::string& text = kept<make>();
  for (auto _ : state) {
    // Lives on the heap so that reset() can destroy it while the clock is stopped; a local reader
    // would be destroyed within the measured time.
    auto reader = std::make_unique<VqiLReader>();
    benchmark::DoNotOptimize(reader->readVqiL(text));
    state.PauseTiming();
    reader.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * countOf(text));
}

template <Document* make>
void writeDocument(benchmark::State& state) {
  // Stays in scope for the whole loop, since the instance was obtained from it.
  VqiLReader reader;
  const VqInstance* instance = reader.readVqiL(kept<make>());
  std::int64_t written = 0;
  for (auto _ : state) {
    std::string text = VqiLWriter().writeVqiL(instance);
    // Adds up what was really written, which need not be as long as the text that was read. Nine
    // texts of 240 MB would already exceed a 32-bit count.
    written += countOf(text);
    state.PauseTiming();
    // Swapping with an empty temporary gives the memory back while the clock is stopped; clear()
    // would leave that to the destructor, in the timed part.
    std::string().swap(text);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(written);
}

// The three benchmarks of a document stand together, so reading and writing can be set against the
// bare scan of the same text.
BENCHMARK(scanWithLibxml2<linearDocument>)->Unit(benchmark::kMillisecond);
BENCHMARK(readDocument<linearDocument>)->Unit(benchmark::kMillisecond);
BENCHMARK(writeDocument<linearDocument>)->Unit(benchmark::kMillisecond);
BENCHMARK(scanWithLibxml2<nonlinearDocument>)->Unit(benchmark::kMillisecond);
BENCHMARK(readDocument<nonlinearDocument>)->Unit(benchmark::kMillisecond);
BENCHMARK(writeDocument<nonlinearDocument>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
