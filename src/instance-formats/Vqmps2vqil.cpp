/*
 * Copies a parsed MPS file into an instance. The constructors parse the file and keep it in
 * `file_`; createVqInstance then passes the name, variables, objective, rows and matrix on to the
 * instance, and drops the file. The helpers read the library's arrays directly, so they must run
 * before that.
 */
#include "instance-formats/Vqmps2vqil.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "instance-formats/AdoptMatrix.h"
#include "instance-formats/mps/MpsFile.h"

namespace vq {
namespace {

void addVariables(const MpsFile& file, VqInstance& instance) {
  instance.setVariableNumber(file.getNumCols());
  for (int j = 0; j < file.getNumCols(); ++j) {
    instance.addVariable(j, file.columnName(j), file.getColLower()[j], file.getColUpper()[j],
                         file.variableType(j));
  }
}

void addObjective(const MpsFile& file, VqInstance& instance) {
  SparseVector costs(file.getNumCols());
  std::iota(costs.indexes.begin(), costs.indexes.end(), 0);
  // The objective is passed on dense: one entry for each column, a zero cost included, so indexes
  // run from 0 to getNumCols() - 1.
  std::copy_n(file.getObjCoefficients(), costs.number, costs.values.begin());
  // The offset is the right-hand side of the objective's row.
  const double constant = 0 - file.objectiveOffset();
  instance.setObjectiveNumber(1);
  instance.addObjective(objectiveRow(0), file.getObjectiveName(), file.maximizes() ? "max" : "min",
                        constant, 1, &costs);
}

void addConstraints(const MpsFile& file, VqInstance& instance) {
  instance.setConstraintNumber(file.getNumRows());
  for (int i = 0; i < file.getNumRows(); ++i) {
    instance.addConstraint(i, file.rowName(i), file.getRowLower()[i], file.getRowUpper()[i], 0);
  }
}

void addCoefficients(const CoinPackedMatrix& columns, VqInstance& instance) {
  // One start more than there are columns, so that the last column has an end too. Columns of 2, 0
  // and 3 entries give the starts 0, 2, 2, 5.
  SparseMatrix matrix(true, columns.getMajorDim() + 1, columns.getNumElements());
  matrix.starts[0] = 0;
  for (int j = 0; j < columns.getMajorDim(); ++j) {
    // A CoinPackedMatrix may have gaps between its columns. Copying column by column closes them
    // up.
    const int from = columns.getVectorFirst(j);
    const int length = columns.getVectorSize(j);
    std::copy_n(columns.getIndices() + from, length, matrix.indexes.begin() + matrix.starts[j]);
    std::copy_n(columns.getElements() + from, length, matrix.values.begin() + matrix.starts[j]);
    matrix.starts[j + 1] = matrix.starts[j] + length;
  }
  adoptMatrix(instance, matrix);
}

}  // namespace

Vqmps2vqil::Vqmps2vqil(const std::string& mpsFilePath)
    : file_(std::make_unique<MpsFile>(mpsFilePath)) {}

Vqmps2vqil::Vqmps2vqil(const std::string& mpsFilePath, std::string content)
    : file_(std::make_unique<MpsFile>(mpsFilePath, std::move(content))) {}

Vqmps2vqil::~Vqmps2vqil() = default;

bool Vqmps2vqil::createVqInstance() {
  // A second call must end here, since `file_` is null after the first.
  if (builtInstance) return true;
  VqInstance& instance = ensure(builtInstance);
  instance.setInstanceName(file_->getProblemName());
  addVariables(*file_, instance);
  addObjective(*file_, instance);
  addConstraints(*file_, instance);
  addCoefficients(*file_->getMatrixByCol(), instance);
  file_.reset();
  return true;
}

}  // namespace vq
