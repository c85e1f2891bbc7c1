#include "instance-formats/nl/NlSource.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/FileDescriptor.h"
#include "VqUtils/FileUtil.h"
#include "VqUtils/Text.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

constexpr std::string_view nlExtension = ".nl";

/// The library drops the blanks at the end of a name, tries it with ".nl" added and then, when it
/// ends in ".nl" after something else, as it stands.
std::vector<std::string> libraryNamesFor(std::string path) {
  while (path.ends_with(' ')) path.pop_back();
  std::vector<std::string> names{path + std::string(nlExtension)};
  if (path.size() > nlExtension.size() && path.ends_with(nlExtension)) names.push_back(path);
  return names;
}

bool canBeOpenedAgain(const FileDescriptor& file) {
  struct stat status {};
  return fstat(file.get(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
}

/// The signals that end the process when it has no other plans for them, and that would end it
/// with the copy left behind.
constexpr std::array endingSignals{SIGINT, SIGTERM, SIGHUP};

sigset_t endingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : endingSignals) sigaddset(&set, signal);
  return set;
}

/// The one file whose removal is still owed, for when the library ends the process or one of the
/// ending signals does. It outlives every handler of the process's end. Its text is changed only
/// while `owedPath`, which the signal handler reads, does not point at it.
std::string& owedRemoval() {
  static auto* path = new std::string;  // NOLINT(cppcoreguidelines-owning-memory)
  return *path;
}
std::atomic<const char*> owedPath = nullptr;
static_assert(std::atomic<const char*>::is_always_lock_free, "read in a signal handler");

/// What each ending signal did before the file was made, and whether its handler was replaced.
/// A signal that was ignored stays ignored.
std::array<struct sigaction, endingSignals.size()> previousActions{};
std::array<bool, endingSignals.size()> replaced{};

/// Removes the file, then lets the signal take the course it had before: ending the process with
/// that signal, or reaching the handler that was there. Only async-signal-safe calls.
void removeOwedFileAndPassOn(int signal) {
  const int cause = errno;
  if (const char* path = owedPath.exchange(nullptr); path != nullptr) unlink(path);
  for (std::size_t i = 0; i < endingSignals.size(); ++i) {
    if (endingSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
  }
  raise(signal);  // delivered once this handler returns, which unblocks it
  errno = cause;
}

/// Holds the ending signals back for its lifetime; they arrive when it ends. Keeps errno.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld() {
    const sigset_t held = endingSignalSet();
    pthread_sigmask(SIG_BLOCK, &held, &saved_);
  }
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
  ~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

 private:
  sigset_t saved_{};
};

/// Makes a file as mkostemps does from the template `name`, and owes its removal. From here
/// until the removal, an ending signal removes the file first.
FileDescriptor makeOwedFile(std::string name, int suffixLength) {
  const EndingSignalsHeld held;
  owedRemoval() = std::move(name);
  FileDescriptor file(mkostemps(owedRemoval().data(), suffixLength, O_CLOEXEC));
  if (!file) return file;
  owedPath = owedRemoval().c_str();
  struct sigaction removal {};
  removal.sa_handler = removeOwedFileAndPassOn;
  removal.sa_flags = SA_RESTART;
  removal.sa_mask = endingSignalSet();
  for (std::size_t i = 0; i < endingSignals.size(); ++i) {
    struct sigaction& previous = previousActions[i];
    sigaction(endingSignals[i], nullptr, &previous);
    replaced[i] = (previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_IGN;
    if (replaced[i]) sigaction(endingSignals[i], &removal, nullptr);
  }
  return file;
}

/// Removes the owed file, if any, and gives the ending signals back the actions they had.
void removeOwedFile() {
  const EndingSignalsHeld held;
  if (const char* path = owedPath.exchange(nullptr); path != nullptr) unlink(path);
  owedRemoval().clear();
  for (std::size_t i = 0; i < endingSignals.size(); ++i) {
    if (std::exchange(replaced[i], false)) {
      sigaction(endingSignals[i], &previousActions[i], nullptr);
    }
  }
}

/// A file of the bytes, readable by this process alone, under a name that the library opens as
/// it is: `stub` with ".nl" added.
class TemporaryCopy {
 public:
  explicit TemporaryCopy(std::string_view bytes) {
    static const bool registered = std::atexit(removeOwedFile) == 0;
    const char* folder = secure_getenv("TMPDIR");  // the library's headers take over getenv
    folder_ = folder != nullptr && *folder != '\0' ? folder : "/tmp";
    std::string name = (std::filesystem::path(folder_) / "vq-XXXXXX").string();
    name += nlExtension;
    const FileDescriptor file(makeOwedFile(std::move(name), countOf(nlExtension)));
    if (!file) throw refusal(errno);
    stub_ = owedRemoval().substr(0, owedRemoval().size() - nlExtension.size());
    if (!registered || !FileUtil::writeBytes(file, bytes)) {
      const ErrorClass error = refusal(errno);
      removeOwedFile();
      throw error;
    }
  }
  TemporaryCopy(const TemporaryCopy&) = delete;
  TemporaryCopy& operator=(const TemporaryCopy&) = delete;
  ~TemporaryCopy() { removeOwedFile(); }

  [[nodiscard]] const std::string& stub() const { return stub_; }
  [[nodiscard]] std::string name() const { return stub_ + std::string(nlExtension); }

 private:
  [[nodiscard]] ErrorClass refusal(int cause) const {
    return ErrorClass(concat("no copy of it for the AMPL library can be written in ", folder_, ": ",
                             std::strerror(cause)));
  }

  std::string folder_;
  std::string stub_;
};

/// What the library prints while it is redirected here, with one name put for another. It reaches
/// standard error when the library has done, or when it ends the process.
class RenamedMessages {
 public:
  RenamedMessages(std::string from, std::string to) : from_(std::move(from)), to_(std::move(to)) {
    static const bool registered = std::atexit(passOnCaptured) == 0;
    capture_ = registered ? open_memstream(&text_, &length_) : nullptr;
    if (capture_ == nullptr) return;
    saved_ = std::exchange(Stderr, capture_);
    active() = this;
  }
  RenamedMessages(const RenamedMessages&) = delete;
  RenamedMessages& operator=(const RenamedMessages&) = delete;
  ~RenamedMessages() {
    if (capture_ == nullptr) return;
    Stderr = saved_;
    passOn();
    active() = nullptr;
    std::fclose(capture_);
    std::free(text_);
  }

 private:
  static RenamedMessages*& active() {
    static RenamedMessages* messages = nullptr;
    return messages;
  }

  static void passOnCaptured() {
    if (active() != nullptr) active()->passOn();
  }

  void passOn() {
    std::fflush(capture_);
    std::string text(text_, length_);
    for (std::size_t at = text.find(from_); at != std::string::npos;
         at = text.find(from_, at + to_.size())) {
      text.replace(at, from_.size(), to_);
    }
    std::fputs(text.c_str(), saved_ != nullptr ? saved_ : stderr);
    std::fflush(saved_ != nullptr ? saved_ : stderr);
  }

  std::string from_;
  std::string to_;
  char* text_ = nullptr;
  std::size_t length_ = 0;
  std::FILE* capture_ = nullptr;
  std::FILE* saved_ = nullptr;
};

}  // namespace

std::optional<StreamedNl> streamedNl(const std::string& path) {
  for (std::string& name : libraryNamesFor(path)) {
    // Opened as the library opens it, so that a name it would pass over is passed over here too.
    const FileDescriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) continue;
    if (canBeOpenedAgain(file)) return std::nullopt;
    std::string bytes = FileUtil::getFileAsString(file, name);
    return StreamedNl{.name = std::move(name), .bytes = std::move(bytes)};
  }
  return std::nullopt;
}

std::FILE* openForLibrary(ASL* library, std::string_view bytes, const std::string& name,
                          std::vector<char>& nameBuffer) {
  std::FILE* file = nullptr;
  {
    const TemporaryCopy copy(bytes);
    const RenamedMessages messages(copy.name(), name);
    file = jac0dim_ASL(library, copy.stub().c_str(), countOf(copy.stub()));
  }
  // The library puts the extensions of the files beside it, such as ".col", where the name's own
  // ".nl" begins, or at its end.
  constexpr std::size_t roomForExtensions = 16;
  nameBuffer.assign(name.size() + roomForExtensions, '\0');
  name.copy(nameBuffer.data(), name.size());
  library->i.filename_ = nameBuffer.data();
  library->i.stub_end_ =
      nameBuffer.data() + name.size() - (name.ends_with(nlExtension) ? nlExtension.size() : 0);
  return file;
}

}  // namespace vq
