/*
 * Converts MPS texts with Vqmps2vqil and checks the instance that comes out, or the message of the
 * refusal. Most tests edit one small model through changed, write it to a temporary file and
 * convert that; others use sample files, packed files or random damage. Instances are mostly
 * compared through the VqiL text that the writer makes of them. The fixture keeps just the latest
 * converter, so an instance has to be used, or turned into text, before the next conversion.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <random>
#include <tuple>

#include "VqUtils/FileUtil.h"
#include "instance-formats/Documents.h"
#include "instance-formats/Vqmps2vqil.h"
#include "support/TemporaryFolder.h"

namespace vq {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The refusal tests quote line numbers of this text, and changed replaces the first match in it,
// so a line added or a value repeated here can break tests further down. The markers make i and j
// integer, "equal" has no right-hand side, and the bounds cover the types UP, SC and MI.
constexpr std::string_view model = R"(* a comment
NAME          SMALL
ROWS
 N  cost
 G  low
 E  equal
COLUMNS
    M         'MARKER'                 'INTORG'
    i         cost                 1   low                  2
    j         equal                3
    M         'MARKER'                 'INTEND'
    c         cost                -4   equal                5
    d         low                  6   equal                7
RHS
    rhs       low                  8   cost                 9
RANGES
    range     low                  2
BOUNDS
 UP bound     i                   10
 SC bound     j                   11
 MI bound     c
 SC bound     d                   12
ENDATA
)";

std::string samplePath(std::string_view name) { return concat(VQ_SAMPLE_FOLDER, '/', name); }

class MpsConverter : public testing::Test {
 protected:
  // Edits the first occurrence only. If part does not occur, find gives npos and replace throws
  // std::out_of_range, so an outdated case fails instead of testing the unchanged model.
  static std::string changed(std::string_view part, std::string_view replacement) {
    std::string text(model);
    return text.replace(text.find(part), part.size(), replacement);
  }

  // The constructor reads the file and createVqInstance builds the instance, which is null until
  // then. The reference returned is valid until the next conversion replaces the converter. If the
  // constructor throws, the earlier converter stays in place.
  VqInstance& convertFile(const std::string& path) {
    test::outputOf([&] { converter = std::make_unique<Vqmps2vqil>(path); });
    EXPECT_EQ(converter->builtInstance, nullptr);
    EXPECT_TRUE(converter->createVqInstance());
    return *converter->builtInstance;
  }

  VqInstance& convert(std::string_view text) {
    return convertFile(folder.write("model.mps", text));
  }

  test::TemporaryFolder folder;
  std::unique_ptr<Vqmps2vqil> converter;
};

TEST_F(MpsConverter, ColumnsRowsAndTheObjective) {
  VqInstance& instance = convert(model);
  EXPECT_EQ(instance.getInstanceName(), "SMALL");
  // The range of 2 on the G row "low" turns its bound of 8 into 8 to 10, and the objective's
  // right-hand side of 9 becomes the constant -9. The objective lists zeros as well, while the
  // matrix does not. Its columns have 1, 1, 1 and 2 entries, so the starts are 0, 1, 2, 3 and 5,
  // of which the first four are written as one run.
  EXPECT_EQ(
      test::dataOf(&instance),
      R"(<variables numberOfVariables="4"><var name="i" type="I" ub="10"/>)"
      R"(<var name="j" type="J" ub="11"/><var name="c" lb="-1.7976931348623157e308"/>)"
      R"(<var name="d" type="D" ub="12"/></variables><objectives numberOfObjectives="1">)"
      R"(<obj maxOrMin="min" constant="-9" name="cost" numberOfObjCoef="4"><coef idx="0">1</coef>)"
      R"(<coef idx="1">0</coef><coef idx="2">-4</coef><coef idx="3">0</coef></obj></objectives>)"
      R"(<constraints numberOfConstraints="2"><con name="low" lb="8" ub="10"/>)"
      R"(<con name="equal" lb="0" ub="0"/></constraints>)"
      R"(<linearConstraintCoefficients numberOfValues="5">)"
      R"(<start><el mult="4" incr="1">0</el><el>5</el></start>)"
      R"(<rowIdx><el mult="2" incr="1">0</el><el>1</el><el mult="2" incr="1">0</el></rowIdx>)"
      R"(<value><el>2</el><el>3</el><el>5</el><el>6</el><el>7</el></value>)"
      R"(</linearConstraintCoefficients>)");
}

TEST_F(MpsConverter, TheSenseIsHonouredInEveryForm) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"OBJSENSE\n    MAX\nROWS", "max"},
      {"OBJSENSE\r\n* why not\r\nMAXIMIZE\r\nROWS", "max"},
      {"OBJSENSE MAX\nROWS", "max"},
      {"OBJSENSE\n MIN\nROWS", "min"}};
  for (const auto& [lines, sense] : cases) {
    VqInstance& instance = convert(changed("ROWS", lines));
    EXPECT_THAT(instance.getObjectiveMaxOrMins(), ElementsAre(sense)) << lines;
    // Maximizing must not flip any sign: coefficients and constant are the same for both senses.
    EXPECT_THAT(instance.getDenseObjectiveCoefficients()[0], ElementsAre(1, 0, -4, 0));
    EXPECT_THAT(instance.getObjectiveConstants(), ElementsAre(-9));
  }
}

TEST_F(MpsConverter, LayoutsThatTripTheLibraryReadAlike) {
  // Kept as text, because the conversions in the loop replace this instance.
  const std::string expected = test::vqilOf(&convert(model));
  // Each text changes the layout alone: overlong lines, tabs, text after ENDATA, or fields out of
  // their columns. Blanks inside a name are dropped, so "co st" still means the row cost.
  for (const std::string& text :
       {changed("* a comment", "\n*" + std::string(5000, 'x')),
        changed("ENDATA\n", "ENDATA" + std::string(5000, ' ')),
        changed("ENDATA\n", "ENDATA\t\t\t\tof the file"),
        changed(" UP bound     i                   10", " UP\tbound\ti\t\t\t10"),
        changed(" UP bound     i                   10",
                " UP\tbound\ti" + std::string(90, ' ') + "10"),
        changed("    j         equal                3", "\tj\tequal\t3"),
        changed("    d         low                  6   equal", "    d low 6  equal"),
        changed("    rhs       low                  8", "    rh low 8"),
        changed("    rhs       low                  8", " r            low 8"),
        changed("    rhs       low ", "              l ow"),
        changed("c         cost                -4   equal ",
                "c         co st               -4   equ al"),
        changed(" MI bound     c", " MI bound c")}) {
    EXPECT_EQ(test::vqilOf(&convert(text)), expected);
  }
}

TEST_F(MpsConverter, ALongNameMakesTheFormatFree) {
  // Fixed format has room for 8 characters in a name and "the_objective" has 13, so the fields
  // must be split at blanks. The bound of 4 is found only that way.
  VqInstance& instance = convert(
      "NAME\nROWS\n N  the_objective\nCOLUMNS\n x the_objective 1\nRHS\nBOUNDS\n UP b x 4\nENDATA");
  EXPECT_THAT(instance.getVariableUpperBounds(), ElementsAre(4));
}

TEST_F(MpsConverter, BoundsWithoutASetNameAndTheirConventions) {
  // The cases concern i, an integer column between markers. With no bound it gets 0 to 1, a lower
  // bound alone lifts the upper one to infinity, and a negative upper bound alone drops the lower
  // one to minus infinity.
  const std::tuple<std::string_view, double, double> cases[] = {
      {"", 0, 1},
      {" LO           i                    2\n", 2, infiniteBound},
      {" UP           i                   -3\n", -infiniteBound, -3}};
  for (const auto& [bound, lower, upper] : cases) {
    VqInstance& instance =
        convert(concat(model.substr(0, model.find(" UP bound")), bound, "ENDATA"));
    EXPECT_EQ(instance.getVariableLowerBounds()[0], lower) << bound;
    EXPECT_EQ(instance.getVariableUpperBounds()[0], upper) << bound;
  }
}

TEST_F(MpsConverter, AProblemWithoutCoefficients) {
  // The only row is the objective, so x has a cost but the matrix stays empty.
  VqInstance& instance =
      convert("NAME\nROWS\n N  z\nCOLUMNS\n    x         z         1\nRHS\nENDATA");
  EXPECT_EQ(instance.getVariableNumber(), 1);
  EXPECT_EQ(instance.getLinearConstraintCoefficientNumber(), 0);
}

TEST_F(MpsConverter, RealFilesReadBackFromVqiL) {
  for (const auto* name : {"afiro", "brandy.mps", "exmip1.mps", "p0033.mps", "e226.mps"}) {
    test::expectRoundTrip(&convertFile(samplePath(name)));
  }
  // The converter still holds the last file of the loop, so e226 has to stay at the end of the
  // list.
  VqInstance& e226 = *converter->builtInstance;
  EXPECT_EQ(e226.getVariableNumber(), 282);
  EXPECT_EQ(e226.getConstraintNumber(), 223);
  EXPECT_EQ(e226.getLinearConstraintCoefficientNumber(), 2578);
  EXPECT_THAT(e226.getObjectiveConstants(), ElementsAre(testing::DoubleEq(7.113)));
}

TEST_F(MpsConverter, ACompressedFileIsReadWholeAndScreenedOrRefused) {
  // Each command makes the file "packed" of model.mps, whose OBJSENSE only the screening sees;
  // "damage N" changes the byte N places before the end.
  const std::string tools = concat("cd '", folder.path(),
                                   "' && damage() { printf x | dd of=packed bs=1 conv=notrunc "
                                   "status=none seek=$(($(wc -c <packed) - $1)); } && ");
  const std::string damaged = "its compressed data are damaged";
  // Two packed parts, split after byte 99, must be read as one file, and zeros after the gzip data
  // are accepted. A gzip file ends with four bytes of check sum and four of length, so "damage 6"
  // hits the third byte of the check sum.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"gzip -c model.mps >packed", ""},
      {"bzip2 -c model.mps >packed", ""},
      {"head -c 99 model.mps | gzip >packed && tail -c +100 model.mps | gzip >>packed", ""},
      {"head -c 99 model.mps | bzip2 >packed && tail -c +100 model.mps | bzip2 >>packed", ""},
      {"gzip -c model.mps >packed && head -c 512 /dev/zero >>packed", ""},
      {"gzip -c model.mps | head -c -4 >packed", damaged},
      {"bzip2 -c model.mps | head -c -4 >packed", damaged},
      {"gzip -c model.mps >packed && damage 6", damaged},  // its check sum
      {"bzip2 -c model.mps >packed && damage 30", damaged},
      {"printf '\\037\\213' >packed", damaged},
  };
  folder.write("model.mps", changed("ROWS", "OBJSENSE MAX\nROWS"));
  const std::string packed = folder.pathOf("packed");
  for (const auto& [command, error] : cases) {
    SCOPED_TRACE(command);
    // A status other than 0 means that the shell or a tool failed, which says nothing about the
    // converter.
    ASSERT_EQ(std::system(concat(tools, command).c_str()), 0);
    const std::string message = test::errorOf([&] { convertFile(packed); });
    EXPECT_EQ(message, error.empty() ? "(no error)"
                                     : concat("Cannot read the MPS file ", packed, ": ", error));
    // After a refusal the converter is null or left from an earlier case, so it is looked at only
    // on success.
    if (message == "(no error)") {
      EXPECT_THAT(converter->builtInstance->getObjectiveMaxOrMins(), ElementsAre("max"));
    }
  }
}

TEST_F(MpsConverter, RefusalsNameTheFileAndTheReason) {
  // The first member is a std::string because changed returns a temporary, which a view would
  // outlive.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "it holds no problem"},
      {"<vqil>", "line 1: expected NAME, not <vqil>"},
      {changed("ENDATA", ""), "it ends without an ENDATA line"},
      {changed("RHS\n", "BOUNDS\n"), "line 14: expected RHS, not BOUNDS"},
      {changed("ROWS", "OBJSENSE\nROWS"), "line 4: OBJSENSE must be MAX or MIN"},
      {changed("equal                3", "other                3"), "No match for row other"},
      {changed("   3", "   3x"), "Bad image at line 10"},
      {changed("   3", "   3\v0"), "line 10: this is not a line of text"},
      {changed("SMALL", std::string(160, 'n')), "line 2: a name is longer than 159 characters"},
      {changed("SMALL", "-" + std::string(200, ' ') + "n"), "a name is longer"},
      {changed("SMALL", std::string(900, ' ') + "n"), "the line is longer"},
      {changed("bound     c", "bound     a_long_name"), "No match for column a_long_name"},
      {changed("RHS", "    i         equal   1\nRHS"), "entries of column i do not stand together"},
      {changed(" E  equal", " E  equal\n L  low"), "two rows are named low"},
      {changed(" E  equal", " E  equal\n L  cost"), "two rows are named cost"},
      {changed("   8", "   -1e308"), "line 15: the right-hand side -1e308 is too large"},
      {changed("i                   10", "i"), "line 19: a bound of type UP needs"},
      {changed(" E  equal", " E  equ al\n L free"), "line 7: this is free format, but line 6"},
      {changed("RANGES", "    more      equal                1\nRANGES"), "line 16: a second set"},
      {changed("range     low  ", "range     co st"),
       "line 17: the free row cost cannot have a range"},
      {changed("ENDATA", "QUADOBJ\n c c 1\nENDATA"), "quadratic terms (section QUADOBJ)"},
      {changed("ENDATA", "ENDATA\nNAME\nQSECTION cost\nENDATA"), "quadratic terms"},
      {changed("ENDATA", "CSECTION k 0 QUAD\nENDATA"), "conic constraints"},
      {changed("ENDATA", "SOS\n S1 s\nENDATA"), "special ordered sets"},
      {changed("    M ", " S2 M "), "special ordered sets"},
      {changed("INTORG", "SOSORG"), "special ordered sets"}};
  for (const auto& refused : cases) {
    // Every message has to name the file as well as the reason.
    EXPECT_THAT(test::errorOf([&] { convert(refused.first); }),
                AllOf(HasSubstr(folder.pathOf("model.mps")), HasSubstr(refused.second)));
  }
  // A missing file, a folder and a name too long to open.
  for (const std::string& path : {folder.pathOf("missing"), folder.path(), std::string(999, 'p')}) {
    EXPECT_THAT(test::errorOf([&] { convertFile(path); }), HasSubstr(path));
  }
}

TEST_F(MpsConverter, ADamagedFileGivesASoundInstanceOrAnError) {
  const std::string sound = FileUtil::getFileAsString(samplePath("exmip1.mps"));
  const std::string_view pieces[] = {"", " ", "\t", "\n", "- ", "1e400", "N", "SC", "a_long_name"};
  std::mt19937 random(1);
  int converted = 0;
  for (int i = 0; i < 1000; ++i) {
    // Every round starts from the sound text again, so damage does not add up.
    std::string text = sound.substr(sound.find("\nNAME"));
    // Replaces 0 to 29 characters, fewer at the end of the text. A length of 0 inserts the piece,
    // and an empty piece deletes.
    text.replace(random() % text.size(), random() % 30, pieces[random() % std::size(pieces)]);
    // A refusal is a fair outcome, and it may leave an older instance in the converter, so the
    // round ends here.
    if (test::errorOf([&] { convert(text); }) != "(no error)") continue;
    ++converted;
    EXPECT_NO_THROW(VqiLReader().readVqiL(test::vqilOf(converter->builtInstance.get()))) << text;
  }
  // Without this the test would also pass if every text were refused.
  EXPECT_GT(converted, 0);
}

}  // namespace
}  // namespace vq
