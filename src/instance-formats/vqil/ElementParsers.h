// The hand-written first stretch of the VqiL reader: from the header to the linear coefficients.
//
// These elements make up nearly all of a large document, so they are read in one pass and in place,
// without tokens. Every failure raises the report of vqilerror_wrapper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "VqUtils/MemoryBudget.h"
#include "instance-formats/vqil/Cursor.h"
#include "instance/VqInstance.h"

namespace vq {

inline constexpr std::string_view tooLargeForMemory = "the instance is too large for the memory";

/// Sets room aside before a count that the document declares is allocated.
inline void claimMemory(const Cursor& cursor, MemoryBudget& budget, std::int64_t count,
                        std::size_t bytesPerEntry) {
  if (!budget.claim(count, bytesPerEntry)) cursor.fail(tooLargeForMemory);
}

/// Skips everything in front of the header.
void parseInstanceHeader(Cursor& cursor, VqInstance& instance);

/// Stops after the linear coefficients, or in front of an empty `instanceData` element.
void parseInstanceData(Cursor& cursor, VqInstance& instance, MemoryBudget& budget);

// Each of these passes only white space when its element is absent.
void parseVariables(Cursor& cursor, InstanceData& data, MemoryBudget& budget);
void parseObjectives(Cursor& cursor, InstanceData& data, MemoryBudget& budget);
void parseConstraints(Cursor& cursor, InstanceData& data, MemoryBudget& budget);
void parseLinearConstraintCoefficients(Cursor& cursor, InstanceData& data, MemoryBudget& budget);

}  // namespace vq
