// The counts and flat arrays of an instance.
#include <algorithm>
#include <cstdint>

#include "VqUtils/MemoryBudget.h"
#include "instance/VqInstance.h"

namespace vq {
namespace {

// The three header getters share this routine: `text` is a pointer to the member to read, and
// `copy` is the getter's own slot in derived_. The result is returned by value, so a string that a
// caller holds survives a later change of the tree.
std::string headerText(std::string& copy, const InstanceHeader* header,
                       std::string InstanceHeader::*text, std::string_view method) {
  // An empty copy means that the text has not been read yet or that it is really empty, and both
  // cases go to the header again. A text that was copied once is returned without looking at the
  // header, so a missing header raises only when there is nothing remembered to return.
  if (copy.empty()) {
    if (header == nullptr) {
      throw ErrorClass(concat("instanceHeader object undefined in method ", method, "()"));
    }
    copy = header->*text;
  }
  return copy;
}

// Raises before a reference is formed, so cachedCount() can read a member of the result without a
// null check of its own.
template <class Part>
const Part& required(const Part* part, std::string_view method) {
  if (part == nullptr) throw ErrorClass(concat("data object undefined in method ", method, "()"));
  return *part;
}

// The part is needed only by the first request. After that the cached count answers even if the
// part has been removed, which is why listOf() accepts a null part. A negative count is remembered
// and returned as it stands; size() is the place that clamps it.
template <class Part>
int cachedCount(std::optional<int>& cache, const Part* part, int Part::*count,
                std::string_view method) {
  if (!cache) cache = required(part, method).*count;
  return *cache;
}

/// A list of a part that may have been removed since it was counted.
template <class Part, class T>
std::span<const std::unique_ptr<T>> listOf(const Part* part, OwnedList<T> Part::*list) {
  if (part == nullptr) return {};
  return part->*list;
}

/// The element at a position of a list that has been processed, but may have changed since.
template <class T>
const T& elementAt(std::span<const std::unique_ptr<T>> list, std::size_t position) {
  // Both tests are needed. The list can be shorter than the count that was derived from it
  // earlier, and a slot within the list can be null, as the slots are that setCount() adds until
  // an element is put into them.
  if (position >= list.size() || !list[position]) {
    throw ErrorClass("an element has been removed from the instance while it is in use");
  }
  return *list[position];
}

/// An array with `fill(entry, element)` for each of the first `count` elements.
template <class Entry, class T, class Fill>
const std::vector<Entry>& perElement(Derived<std::vector<Entry>>& array, bool modified,
                                     std::span<const std::unique_ptr<T>> list, std::size_t count,
                                     Fill fill) {
  // While `modified` is true the entries are derived again on every request, not just the first.
  // The lambda may capture by reference because get() runs it before returning. The result refers
  // to the cached vector itself, so a later refill changes what the caller sees.
  return array.get(modified, [&](std::vector<Entry>& entries) {
    // Resizing keeps the entries that are already there, so their storage is reused; going from 5
    // elements to 3 destroys just the last two.
    entries.resize(count);
    for (std::size_t i = 0; i < count; ++i) fill(entries[i], elementAt(list, i));
  });
}

// The generic `element` lets one lambda serve variables, objectives and constraints, which all
// have a `name`.
constexpr auto copyName = [](std::string& name, const auto& element) { name = element.name; };

/// A short document can declare 100,000 objectives and as many variables.
void requireRoomForDenseRows(std::int64_t objectives, int variables) {
  // The gradients hold the rows a second time, and the solver needs room of its own.
  if (!MemoryBudget().claim(objectives * variables, 3 * sizeof(double))) {
    // The 64-bit `objectives` makes the whole product 64-bit: 100,000 objectives by 100,000
    // variables are 10,000,000,000 entries, more than a 32-bit int holds. At 24 bytes an entry,
    // with 8-byte doubles, that would be 240 GB.
    throw ErrorClass("the instance has too many objectives and variables to fit in memory");
  }
}

}  // namespace

// `__func__` is passed from here so that the error names the getter that was called, as in
// "undefined in method getInstanceName()", and not the shared helper.
std::string VqInstance::getInstanceName() {
  return headerText(derived_.instanceName, instanceHeader.get(), &InstanceHeader::name, __func__);
}

std::string VqInstance::getInstanceSource() {
  return headerText(derived_.instanceSource, instanceHeader.get(), &InstanceHeader::source,
                    __func__);
}

std::string VqInstance::getInstanceDescription() {
  return headerText(derived_.instanceDescription, instanceHeader.get(),
                    &InstanceHeader::description, __func__);
}

// ---- Counts ----

int VqInstance::getVariableNumber() {
  return cachedCount(derived_.variableCount, dataPart(&InstanceData::variables),
                     &Variables::numberOfVariables, __func__);
}

int VqInstance::getObjectiveNumber() {
  return cachedCount(derived_.objectiveCount, dataPart(&InstanceData::objectives),
                     &Objectives::numberOfObjectives, __func__);
}

int VqInstance::getConstraintNumber() {
  return cachedCount(derived_.constraintCount, dataPart(&InstanceData::constraints),
                     &Constraints::numberOfConstraints, __func__);
}

int VqInstance::getLinearConstraintCoefficientNumber() {
  // The early return means that an instance with no variables or no constraints does not need a
  // coefficient part at all. Nothing is cached on this path, and the variables and constraints
  // parts themselves must exist or have been counted before, or their getters raise.
  if (getVariableNumber() <= 0 || getConstraintNumber() <= 0) return 0;
  return cachedCount(derived_.linearCoefficientCount,
                     dataPart(&InstanceData::linearConstraintCoefficients),
                     &LinearConstraintCoefficients::numberOfValues, __func__);
}

int VqInstance::getNumberOfQuadraticTerms() {
  return cachedCount(derived_.quadraticTermCount, dataPart(&InstanceData::quadraticCoefficients),
                     &QuadraticCoefficients::numberOfQuadraticTerms, __func__);
}

int VqInstance::getNumberOfNonlinearExpressions() {
  return cachedCount(derived_.nlElementCount, dataPart(&InstanceData::nonlinearExpressions),
                     &NonlinearExpressions::numberOfNonlinearExpressions, __func__);
}

// Negative counts become 0 here, so code that takes an InstanceSize needs no sign checks. All
// three parts are consulted: a request that needs only the number of variables still raises if the
// constraints were never counted and are absent.
InstanceSize VqInstance::size() {
  return {.variables = std::max(getVariableNumber(), 0),
          .objectives = std::max(getObjectiveNumber(), 0),
          .constraints = std::max(getConstraintNumber(), 0)};
}

void VqInstance::recount() {
  // This must be read before the caches are cleared, since it is the cached counts that tell which
  // size the arrays were derived for.
  const InstanceSize remembered = size();
  derived_.variableCount = derived_.objectiveCount = derived_.constraintCount = std::nullopt;
  // The second size() counts from the tree again. If 5 variables were remembered and the tree now
  // says 4, everything derived is dropped, because rows and matrices depend on these sizes too; if
  // nothing differs, the arrays are kept.
  if (size() != remembered) derived_ = {};
}

// ---- Variables ----

const VariableArrays& VqInstance::variableArrays() {
  // The other variable getters come through here, so they share one fill and one set of checks.
  // The count may come from the cache while the list is read from the tree, and it is fill() that
  // checks the two against each other.
  return derived_.variables.get(m_bVariablesModified, [&](VariableArrays& arrays) {
    arrays.fill(listOf(dataPart(&InstanceData::variables), &Variables::var), getVariableNumber());
  });
}

bool VqInstance::processVariables() {
  // Called for its checks and its fill; a bad element is reported by raising, so the method
  // returns nothing but true.
  variableArrays();
  return true;
}

std::span<const double> VqInstance::getVariableLowerBounds() {
  return variableArrays().lowerBounds;
}
std::span<const double> VqInstance::getVariableUpperBounds() {
  return variableArrays().upperBounds;
}
std::span<const char> VqInstance::getVariableTypes() { return variableArrays().types; }
int VqInstance::getNumberOfIntegerVariables() { return variableArrays().integerCount; }
int VqInstance::getNumberOfBinaryVariables() { return variableArrays().binaryCount; }
int VqInstance::getNumberOfSemiContinuousVariables() {
  return variableArrays().semiContinuousCount;
}
int VqInstance::getNumberOfSemiIntegerVariables() { return variableArrays().semiIntegerCount; }
int VqInstance::getNumberOfStringVariables() { return variableArrays().stringCount; }

std::span<const std::string> VqInstance::getVariableNames() {
  // The number of names is taken from the derived types, so the variables are checked before a
  // name is copied and the names match the other arrays in length.
  return perElement(derived_.variableNames, m_bVariablesModified,
                    listOf(dataPart(&InstanceData::variables), &Variables::var),
                    variableArrays().types.size(), copyName);
}

// ---- Objectives ----

const ObjectiveArrays& VqInstance::objectiveArrays() {
  return derived_.objectives.get(m_bObjectivesModified, [&](ObjectiveArrays& arrays) {
    arrays.fill(listOf(dataPart(&InstanceData::objectives), &Objectives::obj),
                getObjectiveNumber());
  });
}

bool VqInstance::processObjectives() {
  objectiveArrays();
  return true;
}

std::span<const std::string> VqInstance::getObjectiveMaxOrMins() {
  return objectiveArrays().maxOrMins;
}
std::span<const int> VqInstance::getObjectiveCoefficientNumbers() {
  return objectiveArrays().coefficientNumbers;
}
std::span<const double> VqInstance::getObjectiveConstants() { return objectiveArrays().constants; }
std::span<const double> VqInstance::getObjectiveWeights() { return objectiveArrays().weights; }

std::span<const std::string> VqInstance::getObjectiveNames() {
  return perElement(derived_.objectiveNames, m_bObjectivesModified,
                    listOf(dataPart(&InstanceData::objectives), &Objectives::obj),
                    objectiveArrays().weights.size(), copyName);
}

const OwnedList<SparseVector>& VqInstance::getObjectiveCoefficients() {
  return perElement(derived_.sparseObjectives, m_bObjectivesModified,
                    listOf(dataPart(&InstanceData::objectives), &Objectives::obj),
                    objectiveArrays().weights.size(),
                    [&](std::unique_ptr<SparseVector>& row, const Objective& objective) {
                      // The rows are held by pointer, and ensure() lets a row from an earlier fill
                      // be used again instead of being replaced.
                      fillSparseRow(ensure(row), objective, size());
                    });
}

std::span<const std::vector<double>> VqInstance::getDenseObjectiveCoefficients() {
  const auto list = listOf(dataPart(&InstanceData::objectives), &Objectives::obj);
  // Deriving the objectives first validates them, and the length of `weights` is then the number
  // of rows.
  const int count = countOf(objectiveArrays().weights);
  return derived_.denseObjectives.get(m_bObjectivesModified, [&](auto& rows) {
    // The memory claim comes before the first allocation, so an oversized instance raises a clear
    // error instead of failing halfway through the rows.
    requireRoomForDenseRows(count, size().variables);
    rows.resize(count);
    for (int k = 0; k < count; ++k) fillDenseRow(rows[k], elementAt(list, k), size());
  });
}

bool VqInstance::initObjGradients() {
  const auto rows = getDenseObjectiveCoefficients();
  // The gradients are a separate copy, so writing to them leaves the cached coefficients as they
  // were.
  objectiveGradients_.assign(rows.begin(), rows.end());
  return true;
}

// ---- Constraints ----

const ConstraintArrays& VqInstance::constraintArrays() {
  return derived_.constraints.get(m_bConstraintsModified, [&](ConstraintArrays& arrays) {
    arrays.fill(listOf(dataPart(&InstanceData::constraints), &Constraints::con),
                getConstraintNumber());
  });
}

bool VqInstance::processConstraints() {
  constraintArrays();
  return true;
}

std::span<const double> VqInstance::getConstraintLowerBounds() {
  return constraintArrays().lowerBounds;
}
std::span<const double> VqInstance::getConstraintUpperBounds() {
  return constraintArrays().upperBounds;
}
std::span<const double> VqInstance::getConstraintConstants() {
  return constraintArrays().constants;
}
std::span<const char> VqInstance::getConstraintTypes() { return constraintArrays().types; }

std::span<const std::string> VqInstance::getConstraintNames() {
  return perElement(derived_.constraintNames, m_bConstraintsModified,
                    listOf(dataPart(&InstanceData::constraints), &Constraints::con),
                    constraintArrays().types.size(), copyName);
}

// ---- Linear coefficients ----

CoefficientMatrices& VqInstance::matrices() {
  return derived_.matrices.get(m_bLinearCoefficientsModified, [&](CoefficientMatrices& matrices) {
    const int count = getLinearConstraintCoefficientNumber();
    // A null part makes fill() view nothing. It is passed for a count of 0 even when a coefficient
    // part exists, so that an instance without variables or constraints yields no matrix.
    matrices.fill(count > 0 ? dataPart(&InstanceData::linearConstraintCoefficients) : nullptr,
                  count, size());
  });
}

bool VqInstance::processLinearConstraintCoefficients() {
  matrices();
  return true;
}

bool VqInstance::getLinearConstraintCoefficientMajor() { return matrices().storedColumnMajor(); }

const SparseMatrix* VqInstance::getLinearConstraintCoefficientsInColumnMajor() {
  return matrices().inMajor(true);
}

const SparseMatrix* VqInstance::getLinearConstraintCoefficientsInRowMajor() {
  return matrices().inMajor(false);
}

// ---- Quadratic terms and nl elements ----

std::span<const std::unique_ptr<QuadraticTerm>> VqInstance::quadraticTermElements() {
  const QuadraticCoefficients* part = dataPart(&InstanceData::quadraticCoefficients);
  if (part == nullptr) return {};
  return firstEntries(part->qTerm, getNumberOfQuadraticTerms());
}

std::span<const std::unique_ptr<Nl>> VqInstance::nlElements() {
  const auto list =
      listOf(dataPart(&InstanceData::nonlinearExpressions), &NonlinearExpressions::nl);
  return firstEntries(list, getNumberOfNonlinearExpressions());
}

const QuadraticTerms* VqInstance::getQuadraticTerms() {
  const auto fill = [&](std::unique_ptr<QuadraticTerms>& arrays) {
    // Cleared first so that an early return leaves null, the result for an instance without terms,
    // and not the arrays of an earlier fill.
    arrays.reset();
    // The count can be remembered as positive after the part has been removed, so the list itself
    // is tested as well.
    if (getNumberOfQuadraticTerms() <= 0 || quadraticTermElements().empty()) return;
    const InstanceSize limits = size();
    arrays = std::make_unique<QuadraticTerms>();
    for (const auto& element : quadraticTermElements()) {
      const QuadraticTerm& term = checkedTerm(element.get(), limits);
      arrays->rowIndexes.push_back(term.idx);
      arrays->varOneIndexes.push_back(term.idxOne);
      arrays->varTwoIndexes.push_back(term.idxTwo);
      arrays->coefficients.push_back(term.coef);
    }
  };
  // There is no modified flag for quadratic terms: the first result stays until derived_ is
  // invalidated or reset.
  return derived_.quadraticTerms.get(false, fill).get();
}

std::span<const int> VqInstance::getQuadraticRowIndexes() {
  return derived_.quadraticRows.get(false, [&](std::vector<int>& rows) {
    rows.clear();
    const QuadraticTerms* terms = getQuadraticTerms();
    if (terms == nullptr) return;
    // Sorting a copy leaves the row indexes in `terms` in step with their variables and
    // coefficients. Rows 3, 0, 3 become 0, 3.
    rows = terms->rowIndexes;
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    rows.shrink_to_fit();
  });
}

int VqInstance::getNumberOfQuadraticRowIndexes() { return countOf(getQuadraticRowIndexes()); }

}  // namespace vq
