// The VqiL reader, and all that a solve does with the instance before a solver sees it.
#include <vector>

#include "Fuzzer.h"
#include "instance-formats/VqiLReader.h"
#include "instance-formats/VqiLWriter.h"
#include "instance/VqInstance.h"

namespace vq::fuzz {
namespace {

void writeAndReadBack(const VqInstance& instance, bool writeBase64) {
  VqiLWriter writer;
  writer.writeBase64 = writeBase64;
  const std::string text = writer.writeVqiL(&instance);
  VqiLReader reader;
  try {
    // Compares texts, not instances: the input may be spelled differently from what the writer
    // produces, but the writer's own text must come back unchanged.
    require(writer.writeVqiL(reader.readVqiL(text)) == text, "the same text after reading back");
  } catch (const ErrorClass& error) {
    // Reading back may need more memory than is allowed, so a refusal that mentions memory is
    // accepted; another one ends the run.
    require(error.message.find("memory") != std::string::npos, "no refusal but " + error.message);
  }
}

// The results are dropped, as the calls matter only for the work of deriving the arrays.
void deriveArrays(VqInstance& instance) {
  instance.getLinearConstraintCoefficientsInColumnMajor();
  instance.getLinearConstraintCoefficientsInRowMajor();
  instance.getQuadraticRowIndexes();
  instance.getTimeDomainStageNumberOfVariables();
  instance.getTimeDomainStageNumberOfConstraints();
  instance.getTimeDomainStageNumberOfObjectives();
  instance.getTimeDomainStageVarList();
  instance.getTimeDomainStageConList();
  instance.getTimeDomainStageObjList();
  instance.getVariableNames();
  instance.getDenseObjectiveCoefficients();
  instance.getConstraintTypes();
}

void differentiate(VqInstance& instance) {
  const std::vector x(instance.getVariableNumber(), 1.7171);
  // Serves as objective and as constraint multipliers, so it is long enough for either: 2
  // objectives and 3 constraints give 6 entries. The extra one keeps the array from being empty
  // when there are neither.
  const std::vector multipliers(1 + instance.getObjectiveNumber() + instance.getConstraintNumber(),
                                0.5);
  instance.calculateAllObjectiveFunctionValues(x.data(), true);
  instance.calculateAllConstraintFunctionValues(x.data(), false);
  instance.calculateLagrangianHessian(x.data(), multipliers.data(), multipliers.data(), true, 2);
  instance.printModel();
}

}  // namespace

void exercise(std::string_view input) {
  VqiLReader reader;
  VqInstance& instance = *reader.readVqiL(input);
  // The parity of the input's length picks the encoding, so both get exercised without reserving a
  // byte of input: 10 bytes ask for base64, 11 do not. Writing comes first, while the instance is
  // as the reader left it.
  writeAndReadBack(instance, input.size() % 2 == 0);
  deriveArrays(instance);
  differentiate(instance);
}

}  // namespace vq::fuzz
