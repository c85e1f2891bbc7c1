#include "instance-formats/mps/MpsFile.h"

#include <CoinError.hpp>
#include <CoinFileIO.hpp>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

#include "VqUtils/Elements.h"
#include "VqUtils/ErrorClass.h"
#include "VqUtils/FileUtil.h"
#include "VqUtils/Text.h"
#include "instance-formats/mps/Compression.h"
#include "instance-formats/mps/MpsScreening.h"

namespace vq {
namespace {

ErrorClass unreadable(const std::string& path, std::string_view reason) {
  return ErrorClass(concat("Cannot read the MPS file ", path, ": ", reason));
}

/// The names that a path may stand for, in the order in which they are tried: a path without an
/// extension is first taken to leave ".mps" out, any path to leave out ".gz" or ".bz2", and a
/// leading "~" stands for the home folder.
std::vector<std::string> namesFor(const std::string& path) {
  std::string name = path;
  if (const char* home = std::getenv("HOME"); name.starts_with('~') && home != nullptr) {
    name.replace(0, 1, home);
  }
  std::vector<std::string> names;
  const auto add = [&names](const std::string& plain) {
    names.insert(names.end(), {plain, plain + ".gz", plain + ".bz2"});
  };
  if (!std::filesystem::path(path).has_extension()) add(name + ".mps");
  if (!path.empty()) add(name);
  return names;
}

/// The first of them that opens. Each is opened once, and only the one that opens is read: a pipe
/// can be read only once, and a named pipe that is opened a second time waits for a second writer.
FileDescriptor opened(const std::string& path) {
  if (path == "-" || path == "stdin") {
    if (FileDescriptor input(fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, 0)); input) return input;
  } else {
    for (const std::string& name : namesFor(path)) {
      if (FileDescriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC)); file) return file;
    }
  }
  throw unreadable(path, "it cannot be opened");
}

/// The bytes of a plain or compressed file.
std::string bytesOf(const std::string& path) {
  const FileDescriptor file = opened(path);
  try {
    return FileUtil::getFileAsString(file, path);
  } catch (const ErrorClass&) {
    throw unreadable(path, "it cannot be read");
  }
}

}  // namespace

/// Feeds the screened text to the library, and watches what the library makes of each line.
class MpsFile::Lines : public CoinFileInput {
 public:
  Lines(std::string_view text, MpsFile& file) : CoinFileInput(""), unread_(text), file_(file) {}

  int read(void* /*buffer*/, int /*size*/) override { return 0; }  // only lines are asked for

  char* gets(char* buffer, int size) override {
    if (unread_.empty()) return nullptr;
    if (lastWasData_) checkSetName(*file_.cardReader_);
    const std::size_t length = unread_.find('\n');
    buffer[unread_.copy(buffer, std::min<std::size_t>(length, size - 1))] = '\0';
    unread_.remove_prefix(length + 1);
    lastWasData_ = buffer[0] == ' ';
    return buffer;
  }

 private:
  /// At a second set of right-hand sides, ranges or bounds the library drops the rest of the
  /// section, and even a line of the next one.
  void checkSetName(const CoinMpsCardReader& card) {
    if (card.whichSection() < COIN_RHS_SECTION) return;
    if (card.whichSection() != section_) {
      section_ = card.whichSection();
      setName_ = card.columnName();
    } else if (setName_ != card.columnName() && file_.log_.firstComplaint.empty()) {
      file_.log_.firstComplaint =
          concat("line ", card.cardNumber(), ": a second set \"", card.columnName(),
                 "\" in one section, after \"", setName_, "\", is not supported");
    }
  }

  std::string_view unread_;
  MpsFile& file_;
  bool lastWasData_ = false;
  COINSectionType section_ = COIN_NO_SECTION;
  std::string setName_;
};

int MpsFile::Messages::print() {
  if (currentMessage_.severity() != 'I' && firstComplaint.empty()) firstComplaint = messageBuffer();
  return CoinMessageHandler::print();
}

MpsFile::MpsFile(const std::string& path) : MpsFile(path, bytesOf(path)) {}

MpsFile::MpsFile(const std::string& path, std::string bytes) {
  passInMessageHandler(&log_);
  try {
    const ScreenedMps screened = screenMps(uncompressed(std::move(bytes)));
    maximize_ = screened.maximize;
    read(screened.text);
    refuseRepeatedNames();
  } catch (const ErrorClass& error) {
    throw unreadable(path, error.message);
  } catch (const CoinError& error) {
    throw unreadable(path, error.message());
  }
}

char MpsFile::variableType(int column) const {
  switch (isIntegerOrSemiContinuous(column)) {
    case 0: return 'C';
    case 1: return 'I';
    case 4: return 'J';
    default: return 'D';
  }
}

void MpsFile::read(std::string_view screenedText) {
  cardReader_ = new CoinMpsCardReader(new Lines(screenedText, *this), this);  // the base owns both
  cardReader_->setFreeFormat(true);
  const int errors = readMps();
  if (!log_.firstComplaint.empty()) throw ErrorClass(log_.firstComplaint);
  if (errors != 0 || getMatrixByCol() == nullptr) throw ErrorClass("it has lines in error");
}

/// The library makes two columns of one whose entries do not stand together, and only prints it.
void MpsFile::refuseRepeatedNames() {
  for (int j = 0; j < getNumCols(); ++j) {
    if (columnIndex(columnName(j)) != j) {
      throw ErrorClass(concat("the entries of column ", columnName(j), " do not stand together"));
    }
  }
  for (int i = 0; i < getNumRows(); ++i) {
    if (rowIndex(rowName(i)) != i) throw ErrorClass(concat("two rows are named ", rowName(i)));
  }
  if (inRange(rowIndex(getObjectiveName()), getNumRows())) {
    throw ErrorClass(concat("two rows are named ", getObjectiveName()));
  }
}

}  // namespace vq
