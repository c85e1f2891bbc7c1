// The depth-first walk that every operation on a tree is made of. It keeps its path on the heap, so
// the depth of a tree is limited by memory alone.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "instance/expression/VqnLNode.h"

namespace vq {

/// What a step answers to leave its node without visiting (more of) its children.
inline constexpr int leaveNode = -1;

/// Node is VqnLNode or const VqnLNode. A walker that is used again allocates nothing more.
template <class Node>
class Walker {
 public:
  /// Calls `step(node, visited)` on arriving at a node, with `visited` 0, and again on coming back
  /// from each child, with the number of children visited so far. The step answers with the
  /// position of the child to visit next; any position that the node does not have leaves it. So
  /// answering `visited` takes all children in order. An empty slot counts as visited at once.
  template <class Step>
  void walk(Node& root, Step&& step) {
    std::size_t depth = 0;
    Place here{&root, 0};
    while (true) {
      const int next = step(*here.node, here.visited);
      if (inRange(next, here.node->numberOfChildren())) {
        ++here.visited;
        Node* child = here.node->children()[next].get();
        if (child == nullptr) continue;
        if (child->numberOfChildren() == 0) {
          step(*child, 0);  // half of all nodes are leaves, and need no place on the path
          continue;
        }
        if (depth == path_.size()) path_.resize(2 * depth + 16);
        path_[depth++] = std::exchange(here, {child, 0});
      } else if (depth == 0) {
        return;
      } else {
        here = path_[--depth];
      }
    }
  }

 private:
  struct Place {
    Node* node;
    int visited;
  };

  std::vector<Place> path_;  ///< begins with the ancestors of the current node
};

/// A single walk.
template <class Node, class Step>
void walk(Node& root, Step&& step) {
  Walker<Node>().walk(root, step);
}

}  // namespace vq
