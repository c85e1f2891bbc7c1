// What every solver adapter holds and offers, and how its failures become error results.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class VqInstance;
class VqOption;
class VqResult;
class VqiLReader;
class VqoLReader;
struct SolverOption;

/// An adapter serves one solve. Set `instance` or `instanceText`, and the options if there are any;
/// call buildSolverInstance, setSolverOptions and solve, or solve alone; take `resultText`.
///
/// An operation that fails leaves an error result in `resultText` and raises an ErrorClass whose
/// message is that whole document.
class DefaultSolver {
 public:
  DefaultSolver();

  /// Runs the solver, after whichever of the other two operations has not run yet.
  virtual void solve() = 0;

  /// Checks that the solver can take the instance, and hands it to the library.
  virtual void buildSolverInstance() = 0;

  /// Hands the library its fixed settings and the options that are meant for it.
  virtual void setSolverOptions() = 0;

  virtual ~DefaultSolver();

  /// Prints a plain listing of the instance.
  void dataEchoCheck() const;

  std::string instanceText;        ///< VqiL; read only when `instance` is null
  std::string optionText;          ///< VqoL; read only when `option` is null
  std::string resultText;          ///< VqrL
  VqInstance* instance = nullptr;  ///< lent by the caller, or read from `instanceText`
  std::unique_ptr<VqResult> result;
  VqOption* option = nullptr;  ///< lent by the caller, or read from `optionText`
  std::string solverName;      ///< in lower case
  bool instanceBuilt = false;
  bool optionsApplied = false;  ///< also after a setSolverOptions that failed

 protected:
  struct OnFailure {
    bool announce = false;     ///< first prints "THERE IS AN ERROR"
    bool freshResult = false;  ///< drops what `result` holds so far
  };

  /// Does the work, and turns whatever it raises into the error result.
  void guard(OnFailure onFailure, const std::function<void()>& work);

  /// How solve begins, outside its guard.
  void runPendingOperations();

  /// Sets `instance`, or raises.
  void obtainInstance();

  /// Sets `option`, unless there is no option text.
  void obtainOption();

  /// Whether there is an option for any solver at all.
  [[nodiscard]] bool hasSolverOptions() const;

  /// The options addressed to one solver, in document order.
  [[nodiscard]] std::vector<const SolverOption*> solverOptionsFor(std::string_view solver) const;

  /// Writes `result` to `resultText`.
  void renderResult();

 private:
  [[noreturn]] void fail(OnFailure onFailure, std::string_view message);

  std::unique_ptr<VqiLReader> instanceReader_;
  std::unique_ptr<VqoLReader> optionReader_;
};

/// An option's value as the number that it begins with; 0 when there is none. An integer that is
/// out of range gives the nearest one.
[[nodiscard]] double numericValue(const SolverOption& option);
[[nodiscard]] int integerValue(const SolverOption& option);

}  // namespace vq
