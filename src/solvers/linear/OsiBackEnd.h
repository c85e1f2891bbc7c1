// The common part of the back ends whose library has an Osi interface.
#pragma once

#include "solvers/linear/LinearSolver.h"

namespace vq {

template <class Interface>
class OsiBackEnd : public LinearSolver {
 public:
  void setHint(OsiHintParam hint, bool wanted, OsiHintStrength strength) override {
    osi_.setHintParam(hint, wanted, strength);
  }
  void setParameter(OsiIntParam parameter, int value) override {
    osi_.setIntParam(parameter, value);
  }
  void setParameter(OsiDblParam parameter, double value) override {
    osi_.setDblParam(parameter, value);
  }
  void setText(OsiStrParam parameter, const std::string& value) override {
    osi_.setStrParam(parameter, value);
  }

 protected:
  Interface osi_;
};

}  // namespace vq
