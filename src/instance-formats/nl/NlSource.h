// Where the AMPL Solver Library reads an nl file from. It opens a file only by its name and reads
// it twice: once to screen it, once to parse it. A named pipe or a device can be read only once, so
// its bytes are read whole first, and the library reads a copy of them.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ASL;

namespace vq {

/// The bytes of the file that the library would open for `path`, and that file's name, when it is
/// a named pipe, a device or anything else but a regular file or folder. Nothing where the library
/// may open the file itself, or finds none, which it then reports.
struct StreamedNl {
  std::string name;
  std::string bytes;
};
[[nodiscard]] std::optional<StreamedNl> streamedNl(const std::string& path);

/// Lets the library read the header of the bytes of an nl file and answers the open file, as its
/// own `jac0dim_ASL` does for a file that it opens. Everything the library says of the file,
/// including its refusals and the names of the files beside it that it looks for, speaks of
/// `name`, whose text is kept in `nameBuffer`. The copy that it reads is gone when this returns,
/// and when the library, SIGINT, SIGTERM or SIGHUP ends the process; those signals are handled
/// as before once the copy is gone. Raises ErrorClass when no copy can be made.
[[nodiscard]] std::FILE* openForLibrary(ASL* library, std::string_view bytes,
                                        const std::string& name, std::vector<char>& nameBuffer);

}  // namespace vq
