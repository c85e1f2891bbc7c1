/*
 * Passes argv as string views to runProgram and returns its status; argc may be 0.
 */
#include <string_view>
#include <vector>

#include "solver-service/StartUp.h"

int main(int argc, char** argv) {
  return vq::runProgram(std::vector<std::string_view>(argv + (argc > 0 ? 1 : 0), argv + argc));
}
