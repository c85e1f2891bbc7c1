// The nonlinear part of an instance's Lagrangian as one expression.
#pragma once

#include "instance/RowTrees.h"

namespace vq {

/// The sum over the Mod rows of multiplier times tree. The multipliers are numbered as further
/// variables: those of the constraints first, then those of the objectives. The nodes of the rows
/// are borrowed, not copied.
class LagrangianTree {
 public:
  LagrangianTree(RowMap modMap, InstanceSize size);
  LagrangianTree(const LagrangianTree&) = delete;
  ~LagrangianTree();

  VqExpressionTree tree;
};

}  // namespace vq
