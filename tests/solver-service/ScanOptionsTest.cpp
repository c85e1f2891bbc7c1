/*
 * Gives whole option texts to `scanOptions` and reads back the fields and flags that it set in a
 * `vqOptionsStruc`. `refusedIn` reduces a scan error to the character at which the scan stopped,
 * so that a table can state a text, the value stored and the character refused side by side.
 * Scanning again into the same options replaces a value, and what was stored before an error
 * stays. The last test works on a bare scanner instead, whose faults end the process.
 */
#include <gtest/gtest.h>

#include "VqUtils/Scanning.h"
#include "VqUtils/Text.h"
#include "solver-service/OptionScanner.h"
#include "solver-service/ScanOptions.h"
#include "support/Observe.h"

namespace vq {
namespace {

using Field = std::string vqOptionsStruc::*;

/// The character at which the scan stops, or nothing.
std::string refusedIn(const std::string& text, vqOptionsStruc& options) {
  const std::string error = test::errorOf([&] { scanOptions(text, options); });
  if (error == "(no error)") return "";
  // The message ends in the character and a newline, so the character is the last but one. Of a
  // character of several bytes it holds the first: "é" is reported as 0xC3.
  std::string character = error.substr(error.size() - 2, 1);
  EXPECT_EQ(error, concat("encountered a spurious character in the lexer\nThe first character is: ",
                          character, '\n'));
  return character;
}

TEST(ScanOptions, EachKeywordHasThreeForms) {
  const std::pair<std::string, Field> keywords[] = {
      {"vqil", &vqOptionsStruc::vqilPath},
      {"vqol", &vqOptionsStruc::vqolPath},
      {"vqrl", &vqOptionsStruc::vqrlPath},
      {"vqplInput", &vqOptionsStruc::vqplInputPath},
      {"vqplOutput", &vqOptionsStruc::vqplOutputPath},
      {"serviceMethod", &vqOptionsStruc::serviceMethod},
      {"serviceLocation", &vqOptionsStruc::serviceLocation},
      {"mps", &vqOptionsStruc::mpsPath},
      {"nl", &vqOptionsStruc::nlPath},
      {"dat", &vqOptionsStruc::gamsControlPath},
      {"solver", &vqOptionsStruc::solver},
      {"browser", &vqOptionsStruc::browser},
  };
  // The values are names of service methods because `serviceMethod` takes no arbitrary word, while
  // the other keywords accept these as well.
  for (const auto& [keyword, field] : keywords) {
    SCOPED_TRACE(keyword);
    vqOptionsStruc options;
    scanOptions(" -" + keyword + " getJobID ", options);
    EXPECT_EQ(options.*field, "getJobID");
    scanOptions(keyword + " \r\n\tkill", options);
    EXPECT_EQ(options.*field, "kill");
    // With a dash the keyword needs a value, and blanks alone are refused. Without a dash it needs
    // a blank behind it, or the scan stops at its first letter; with the blank but no value it
    // empties the field. The two refusals in between leave "kill" in place.
    EXPECT_NE(refusedIn("-" + keyword + " ", options), "");
    EXPECT_EQ(refusedIn(keyword, options), keyword.substr(0, 1));
    EXPECT_EQ(options.*field, "kill");
    scanOptions(keyword + "\t", options);
    EXPECT_EQ(options.*field, "");
  }
}

TEST(ScanOptions, TakesTheLongestMatchAndKeepsWhatCameBeforeAFailure) {
  // Where `stored` and `refused` are left out, both are empty: the scan succeeds and stores
  // nothing. In "-vqil a,b" the value ends before the comma, which starts nothing known and is
  // refused, yet "a" stays. "-help" is read as "-h", so the scan stops at "e", whereas "-vqrl"
  // directly behind "vqil " is simply its value.
  const struct {
    std::string text;
    Field field;
    std::string stored, refused;
  } cases[] = {
      {"", &vqOptionsStruc::vqilPath},
      {" \t\r\n", &vqOptionsStruc::vqilPath},
      {"-vqil aZ09!#$&()*+-./:?@\\_~", &vqOptionsStruc::vqilPath, "aZ09!#$&()*+-./:?@\\_~"},
      {"-vqil \"my \t%=é\"-v", &vqOptionsStruc::vqilPath, "\"my \t%=é\""},
      {"vqil -vqrl", &vqOptionsStruc::vqilPath, "-vqrl"},
      {"-config x -config y", &vqOptionsStruc::configPath, "y"},
      {"-insList a insList b", &vqOptionsStruc::insListPath, "b"},
      {"config x", &vqOptionsStruc::configPath, "", "c"},
      {"insList ", &vqOptionsStruc::insListPath, "", "i"},
      {"-vqil a,b", &vqOptionsStruc::vqilPath, "a", ","},
      {"-vqil aé", &vqOptionsStruc::vqilPath, "a", "\xC3"},
      {"vqil a.vqil b.vqil", &vqOptionsStruc::vqilPath, "a.vqil", "b"},
      {"vqil \"a\nb\"", &vqOptionsStruc::vqilPath, "", "\""},
      {"-serviceMethod solvex", &vqOptionsStruc::serviceMethod, "solve", "x"},
      {"serviceMethod Solve", &vqOptionsStruc::serviceMethod, "", "S"},
      {"-help", &vqOptionsStruc::vqilPath, "", "e"},
      {"--HELP", &vqOptionsStruc::vqilPath, "", "-"},
      {"quitx", &vqOptionsStruc::vqilPath, "", "x"},
  };
  for (const auto& [text, field, stored, refused] : cases) {
    vqOptionsStruc options;
    EXPECT_EQ(refusedIn(text, options), refused) << text;
    EXPECT_EQ(options.*field, stored) << text;
  }
}

TEST(ScanOptions, SwitchesSetTheirOwnFlag) {
  const std::pair<std::string, std::string> cases[] = {
      {"--help", "h"}, {"-h", "h"}, {"help", "h"},      {"--version", "v"},
      {"-v -h", "hv"}, {"-v", "v"}, {"quit quit", "q"}, {"-vqil help", ""},
  };
  // The flags are joined in the fixed order h, v, q, so "-v -h" gives "hv". In "-vqil help" the
  // word is a value and sets no flag.
  for (const auto& [text, flags] : cases) {
    vqOptionsStruc options;
    scanOptions(text, options);
    EXPECT_EQ(concat(options.helpWanted ? "h" : "", options.versionWanted ? "v" : "",
                     options.quitWanted ? "q" : ""),
              flags)
        << text;
  }
}

// The scanner's own faults end the process; their messages name its functions by its prefix.
TEST(ScanOptions, FatalFaultsOfTheScanner) {
  // This scanner has been given no text and so has no buffer, which is the fault that both calls
  // below run into. `EXPECT_EXIT` runs them in a child process, so the test itself survives their
  // exit.
  const ScannerHandle scanner =
      makeScanner<vqOptionsStruc>(nullptr, vqsslex_init_extra, vqsslex_destroy);
  EXPECT_EXIT(vqssset_lineno(2, scanner.get()), testing::ExitedWithCode(2),
              "^vqssset_lineno called with no buffer\n$");
  EXPECT_EXIT(vqssset_column(2, scanner.get()), testing::ExitedWithCode(2),
              "^vqssset_column called with no buffer\n$");
}

}  // namespace
}  // namespace vq
