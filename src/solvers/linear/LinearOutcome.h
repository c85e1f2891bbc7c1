// What a run of a linear solver has found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

/// How a run ended, in the words of a result's solution status.
struct Ending {
  bool operator==(const Ending&) const = default;

  std::string_view type;
  std::string_view description;
};

namespace ending {

inline constexpr Ending optimal{"optimal", ""};
inline constexpr Ending infeasible{"infeasible", "the problem is primal infeasible"};
inline constexpr Ending unbounded{"unbounded", "the problem is unbounded"};
inline constexpr Ending primalObjectiveLimit{"other", "primal objective limit reached"};
inline constexpr Ending dualObjectiveLimit{"other", "dual objective limit reached"};
inline constexpr Ending iterationLimit{"other", "iteration limit reached"};
inline constexpr Ending abandoned{"other", "there are numerical difficulties"};
inline constexpr Ending approximate{"other", "the solution is approximate"};
inline constexpr Ending undecided{"other", ""};

// Of branch and bound only.
inline constexpr Ending integerInfeasible{"infeasible", "the integer program is infeasible"};
inline constexpr Ending relaxationDualInfeasible{"infeasible",
                                                 "the continuous relaxation is dual infeasible"};
inline constexpr Ending relaxationUnbounded{"other", "the continuous relaxation is unbounded"};
inline constexpr Ending nodeLimit{"other", "node limit reached"};
inline constexpr Ending timeLimit{"other", "time limit reached"};
inline constexpr Ending solutionLimit{"other", "solution limit reached"};
inline constexpr Ending gapLimit{"other", "gap limit reached"};
inline constexpr Ending unknown{"other", "unknown"};

}  // namespace ending

/// What the solver does not have is left empty.
struct LinearOutcome {
  Ending ending = ending::undecided;
  std::string details;  ///< continues the ending's description
  std::optional<double> objective;
  std::vector<double> values;
  std::vector<double> duals;
  std::vector<double> reducedCosts;
  double cpuSeconds = 0;
};

}  // namespace vq
