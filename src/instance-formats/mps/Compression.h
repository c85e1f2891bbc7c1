// MPS files are often kept compressed with gzip or bzip2; which one, the first bytes tell.
#pragma once

#include <string>

namespace vq {

/// The text that the bytes hold: the bytes themselves when they are not compressed. Raises
/// ErrorClass when compressed data fail their checks or end too early.
[[nodiscard]] std::string uncompressed(std::string bytes);

}  // namespace vq
