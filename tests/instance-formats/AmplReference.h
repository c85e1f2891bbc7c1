// What the AMPL Solver Library itself makes of an nl file.
#pragma once

#include <string>
#include <vector>

namespace vq::test {

/// The values at x of the constraints, and then of the objectives.
std::vector<double> amplRowValues(const std::string& path, std::vector<double> x);

void rewriteAsBinaryNl(const std::string& from, const std::string& to);

}  // namespace vq::test
