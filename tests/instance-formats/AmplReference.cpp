/*
 * Evaluates and rewrites nl files with the AMPL Solver Library, whose macros, such as n_con and
 * objval, work on a local pointer that has to be called asl.
 */
#include "instance-formats/AmplReference.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq::test {

std::vector<double> amplRowValues(const std::string& path, std::vector<double> x) {
  ASL* asl = ASL_alloc(ASL_read_fg);
  fg_read(jac0dim(path.c_str(), path.size()), 0);
  std::vector<double> values(n_con);
  conval(x.data(), values.data(), nullptr);
  for (int k = 0; k < n_obj; ++k) values.push_back(objval(k, x.data(), nullptr));
  ASL_free(&asl);
  return values;
}

void rewriteAsBinaryNl(const std::string& from, const std::string& to) {
  ASL* asl = ASL_alloc(ASL_read_fg);
  // Unlike fg_read, fg_wread keeps the expressions in the form that fg_write needs.
  fg_wread(jac0dim(from.c_str(), from.size()), 0);
  fg_write(to.c_str(), nullptr, ASL_write_binary);
  ASL_free(&asl);
}

}  // namespace vq::test
