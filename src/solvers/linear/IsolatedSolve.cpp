/*
 * Runs a solver in a forked child and carries its result back through a pipe. The child solves,
 * catches exceptions and writes one report; the parent reads that report, collects the child's
 * exit state and then returns the outcome or throws. Both sides call the same transfer code, which
 * fixes the order and form of the fields. Success is judged by a complete report, not by the exit
 * status, so a library that calls exit(0) midway still counts as a failure.
 */
#include "solvers/linear/IsolatedSolve.h"

#include <fcntl.h>
#include <stdio_ext.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <utility>

#include "VqUtils/ErrorClass.h"
#include "VqUtils/FileDescriptor.h"
#include "VqUtils/Text.h"
#include "VqUtils/Uninterrupted.h"
#include "solvers/Failure.h"

namespace vq {
namespace {

/// What the child tells its parent.
struct Report {
  bool failed = false;
  std::string failure;
  LinearOutcome outcome;
};

/// One end of the pipe. Fields travel as their bytes: both processes are the same program at the
/// same addresses, so even an Ending's views of its constant texts stay valid.
class Channel {
 public:
  enum class Direction { send, receive };

  // Takes over the descriptor through the stream. If fdopen fails, the stream is null and transfer
  // returns false.
  Channel(int descriptor, Direction direction)
      : direction_(direction),
        stream_(fdopen(descriptor, direction == Direction::send ? "w" : "r"), std::fclose) {}

  /// Whether all of the report has passed.
  bool transfer(Report& report) {
    LinearOutcome& outcome = report.outcome;
    // This list is the wire format, shared by sender and receiver. The first field that fails
    // stops the rest.
    return stream_ && transferAll(report.failed, report.failure, outcome.ending, outcome.details,
                                  outcome.objective, outcome.values, outcome.duals,
                                  outcome.reducedCosts, outcome.cpuSeconds);
  }

 private:
  bool transferAll(auto&... fields) { return (transferField(fields) && ...); }

  template <class Field>
  bool transferField(Field& field) {
    if constexpr (std::is_trivially_copyable_v<Field>) {
      return transferBytes(&field, sizeof field);
    } else {
      std::size_t size = field.size();
      if (!transferField(size)) return false;
      // Changes nothing when sending, since size came from the field itself. When receiving it
      // makes room for the elements: three doubles arrive as their count, then as 24 bytes.
      field.resize(size);
      return size == 0 || transferBytes(field.data(), size * sizeof field[0]);
    }
  }

  bool transferBytes(void* bytes, std::size_t count) {
    return count == (direction_ == Direction::send ? std::fwrite(bytes, 1, count, stream_.get())
                                                   : std::fread(bytes, 1, count, stream_.get()));
  }

  Direction direction_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream_;
};

double userCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6;
}

void detachStandardInput() {
  const int nothing = open("/dev/null", O_RDONLY);
  if (nothing >= 0) dup2(nothing, STDIN_FILENO);
  __fpurge(stdin);  // lines that the parent's prompt has read ahead
}

[[noreturn]] void serve(LinearSolver& solver, int descriptor) noexcept {
  // The kernel kills the child if its parent dies first, so a long solve is not left running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  detachStandardInput();
  Report report;
  try {
    const double start = userCpuSeconds();
    report.outcome = solver.solve();
    report.outcome.cpuSeconds = userCpuSeconds() - start;
  } catch (...) {
    report.failed = true;
    report.failure = messageOfCurrentFailure();
  }
  // _exit skips the flushing of stdio, so what the solver has printed must go out here.
  std::fflush(stdout);
  // The temporary closes its stream at the end of this statement, which pushes the buffered bytes
  // into the pipe before _exit.
  Channel(descriptor, Channel::Direction::send).transfer(report);
  _exit(0);
}

/// Waits for the child and says how it ended.
std::string endOf(pid_t child) {
  int status = 0;
  uninterrupted([&] { return waitpid(child, &status, 0); });
  return WIFSIGNALED(status) ? strsignal(WTERMSIG(status))
                             : concat("exit status ", WEXITSTATUS(status));
}

[[noreturn]] void failToStart() {
  throw ErrorClass(concat("the solver could not be started: ", std::strerror(errno)));
}

}  // namespace

LinearOutcome solveInIsolation(LinearSolver& solver) {
  int ends[2];
  if (pipe(ends) != 0) failToStart();
  Channel fromChild(ends[0], Channel::Direction::receive);
  FileDescriptor toParent(ends[1]);
  std::fflush(nullptr);  // or both processes would write what is pending
  const pid_t child = fork();
  if (child < 0) failToStart();
  if (child == 0) serve(solver, toParent.get());
  // While the parent holds a writing end, a read from a crashed child's pipe would never meet end
  // of file.
  toParent.close();

  Report report;
  // Reading comes before waiting: a report larger than the pipe's buffer blocks the child until
  // someone reads it.
  const bool complete = fromChild.transfer(report);
  // Waits before either throw below, so a failed run leaves no zombie.
  const std::string end = endOf(child);
  if (!complete) {
    throw ErrorClass(concat("the solver library ended without an answer (", end,
                            "); an option or an extreme number can be the cause"));
  }
  if (report.failed) throw ErrorClass(report.failure);
  return std::move(report.outcome);
}

}  // namespace vq
