// A remote solve with a large instance and a result of the same size, beside the bare transfer of
// its request and reply. The CPU time is the client's alone.
#include <benchmark/benchmark.h>

#include "VqUtils/Text.h"
#include "agent/VqSolverAgent.h"
#include "agent/WSUtil.h"
#include "support/LoopbackService.h"

namespace vq {
namespace {

// Appends whole lines until the text has reached the size, so it ends at most one line beyond: for
// 1 it stops at the first line that brings it to 1,000,000 bytes or more.
std::string documentOf(std::size_t megabytes) {
  std::string text;
  for (int i = 0; text.size() < megabytes * 1'000'000; ++i) {
    append(text, "<var idx=\"", i, "\">", i / 7.0, "</var>\n");
  }
  return text;
}

test::LoopbackServer serverAnswering(const std::string& document) {
  // The reply is built once and kept in the handler, so wrapping a large document is not repeated
  // for each request.
  return test::LoopbackServer(
      [reply = test::soapAnswer("solve", document)](const test::Client& client) {
        static_cast<void>(client.readRequest());
        client.write(reply);
      });
}

void remoteSolve(benchmark::State& state) {
  const std::string document = documentOf(state.range(0));
  const test::LoopbackServer server = serverAnswering(document);
  VqSolverAgent agent(server.location());
  for (auto _ : state) {
    // The same document serves as instance and as expected result. The comparison runs inside the
    // timed loop and is part of the figure.
    if (agent.solve(document, "") != document) state.SkipWithError("the result has changed");
  }
  // Counts the document once per iteration although it travels in both directions, as
  // transferItsBytes does, so the two rates can be compared.
  state.SetBytesProcessed(state.iterations() * std::ssize(document));
}

void transferItsBytes(benchmark::State& state) {
  const std::string document = documentOf(state.range(0));
  const test::LoopbackServer server = serverAnswering(document);
  // Put together before the loop, so that only the exchange itself is timed.
  const std::string request = concat("Content-Length: ", document.size(), "\n\n", document);
  for (auto _ : state) {
    benchmark::DoNotOptimize(WSUtil::sendSOAPMessage(request, "127.0.0.1", server.port()));
  }
  state.SetBytesProcessed(state.iterations() * std::ssize(document));
}

// Runs with 1, 10 and 100 megabytes; the bare transfer runs only with the largest.
BENCHMARK(remoteSolve)->RangeMultiplier(10)->Range(1, 100)->Unit(benchmark::kMillisecond);
BENCHMARK(transferItsBytes)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vq
