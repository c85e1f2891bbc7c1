#include <gmock/gmock.h>
#include <sys/resource.h>

#include <cstdlib>
#include <thread>

#include "VqUtils/FileUtil.h"
#include "instance-formats/AmplReference.h"
#include "instance-formats/Documents.h"
#include "instance-formats/NlStreams.h"
#include "instance-formats/NlText.h"
#include "instance-formats/VqiLWriter.h"
#include "instance-formats/Vqnl2vqil.h"
#include "support/TemporaryFolder.h"

namespace vq {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pointwise;
using namespace std::string_literals;
using namespace std::string_view_literals;

// Here a semicolon ends a line of the file.
//
// Variables 0 and 1 are nonlinear in both kinds of row, 2 in constraints, 3 in objectives; 1 and 3
// are integer. Of the linear ones, 5 is binary and 6 integer. The defined variables are
//   v7 = 2 x0 + x1^2,  v8 = 3 v7 - x1 + sin(v7),  and for one constraint alone  v9 = v8 * x2.
constexpr std::string_view model =
    "g3 1 1 0; 7 3 2 1 1; 2 1; 0 0; 3 4 2; 0 0 0 1; 1 1 1 0 1; 10 7; 0 0; 2 0 0 1 0;"
    "V7 1 0;0 2;o5;v1;n2;"
    "V8 2 0;7 3;1 -1;o41;v7;"
    "V9 0 1;o2;v8;v2;"
    "C0;o54;4;v9;o5;v0;n3;o5;n2;v1;o5;v0;v2;"
    "C1;o12;3;o15;o16;v2;o3;o39;v0;o43;v1;n-5;"
    "C2;n10;"
    "O0 1;o1;o0;v8;o44;v3;o46;v0;"
    "O1 0;n-4;"
    "r;0 -1 1;4 3;2 0;"
    "b;3;0 0 9;1 5;2 -2;4 1;0 0 1;3;"
    "k6;2;4;6;6;8;9;"
    "J0 4;0 0;1 0;2 0;4 -1e-12;"
    "J1 3;0 0;1 2e-12;2 0;"
    "J2 3;4 1;5 2;6 3;"
    "G0 5;0 0;1 0;3 0;4 1e-13;6 -1;"
    "G1 2;4 7;5 8;";

class NlConverter : public testing::Test {
 protected:
  std::string write(std::string_view content) const {
    return folder.write("model.nl", test::nlLines(content));
  }

  static std::string changed(std::string_view part, std::string_view replacement) {
    std::string text(model);
    return text.replace(text.find(part), part.size(), replacement);
  }

  VqInstance& convert(const std::string& path) {
    converter = std::make_unique<Vqnl2vqil>(path);
    printed = test::outputOf([&] { EXPECT_TRUE(converter->createVqInstance()); });
    return *converter->builtInstance;
  }

  std::string refusalOf(std::string_view content) {
    return test::errorOf([&] { convert(write(content)); });
  }

  test::TemporaryFolder folder;
  std::unique_ptr<Vqnl2vqil> converter;
  std::string printed;
};

/// The constraints and then the objectives: constant, linear and nonlinear part together.
std::vector<double> rowValues(VqInstance& instance, const std::vector<double>& x) {
  const int constraints = instance.getConstraintNumber();
  std::vector<double> values(instance.getConstraintConstants().begin(),
                             instance.getConstraintConstants().end());
  const SparseMatrix& matrix = *instance.getLinearConstraintCoefficientsInColumnMajor();
  for (int j = 0; j < countOf(x); ++j) {
    for (int k = matrix.starts[j]; k < matrix.starts[j + 1]; ++k) {
      values[matrix.indexes[k]] += matrix.values[k] * x[j];
    }
  }
  for (const auto& objective : instance.instanceData->objectives->obj) {
    values.push_back(objective->constant);
    for (const auto& coef : objective->coef) values.back() += coef->value * x[coef->idx];
  }
  for (const auto& nl : instance.instanceData->nonlinearExpressions->nl) {
    values[nl->idx >= 0 ? nl->idx : constraints + objectivePosition(nl->idx)] +=
        nl->expressionTree->calculateFunction(x.data(), true);
  }
  return values;
}

TEST_F(NlConverter, RowsHaveTheValuesThatTheLibraryGivesThem) {
  const std::string text = write(model);
  const std::string binary = folder.pathOf("binary.nl");
  test::rewriteAsBinaryNl(text, binary);
  ASSERT_EQ(FileUtil::getFileAsString(binary)[0], 'b');

  for (const std::string& path : {text, binary}) {
    VqInstance& instance = convert(path);
    for (const std::vector<double>& x :
         {std::vector{0.7, 1.3, 2.1, -0.4, 5.0, 1.0, 3.0}, {4.0, 2.0, -0.5, 1.0, -1.0, 0.0, 2.0}}) {
      EXPECT_THAT(rowValues(instance, x),
                  Pointwise(DoubleNear(1e-10), test::amplRowValues(path, x)));
    }
    test::expectRoundTrip(&instance);
  }
}

TEST_F(NlConverter, TypesBoundsNamesAndLinearParts) {
  folder.write("model.col", "a\nb['x']\nc\nd\ne\nf\ng\n");
  write(model);
  VqInstance& instance = convert(folder.pathOf("model"));
  EXPECT_EQ(printed,
            "WALK THE TREE FOR NONLINEAR CONSTRAINT TERMS:  2\n"
            "WALK THE TREE FOR NONLINEAR OBJECTIVE TERMS  1\n");
  EXPECT_EQ(instance.getInstanceDescription(), "Generated from AMPL nl file");
  EXPECT_EQ(instance.getVariableNames()[1], "b['x']");
  EXPECT_THAT(instance.getVariableTypes(), ElementsAre('C', 'I', 'C', 'I', 'C', 'B', 'I'));
  constexpr double none = infiniteBound;
  EXPECT_THAT(instance.getVariableLowerBounds(), ElementsAre(-none, 0, -none, -2, 1, 0, -none));
  EXPECT_THAT(instance.getVariableUpperBounds(), ElementsAre(none, 9, 5, none, 1, 1, none));
  EXPECT_THAT(instance.getConstraintLowerBounds(), ElementsAre(-1, 3, 0));
  EXPECT_THAT(instance.getConstraintUpperBounds(), ElementsAre(1, 3, none));
  EXPECT_THAT(instance.getConstraintConstants(), ElementsAre(0, 0, 10));
  EXPECT_THAT(instance.getObjectiveMaxOrMins(), ElementsAre("max", "min"));
  EXPECT_THAT(instance.getObjectiveConstants(), ElementsAre(0, -4));
  EXPECT_THAT(instance.getObjectiveCoefficientNumbers(), ElementsAre(1, 2));

  const SparseMatrix& matrix = *instance.getLinearConstraintCoefficientsInColumnMajor();
  EXPECT_THAT(firstEntries(matrix.starts, 8), ElementsAre(0, 0, 1, 1, 1, 2, 3, 4));
  EXPECT_THAT(firstEntries(matrix.values, matrix.valueCount), ElementsAre(2e-12, 1, 2, 3));
}

TEST_F(NlConverter, ALinearProblemPrintsNothing) {
  VqInstance& instance =
      convert(write("g3 1 1 0; 1 0 1 0 0; 0 0; 0 0; 0 0 0; 0 0 0 1; 0 0 0 0 0; 0 1; 0 0; 0 0 0 0 0;"
                    "O0 0;n2;b;2 1;k0;G0 1;0 3;"));
  EXPECT_EQ(printed, "");
  EXPECT_EQ(instance.getLinearConstraintCoefficientNumber(), 0);
  EXPECT_THAT(instance.getObjectiveConstants(), ElementsAre(2));
}

TEST_F(NlConverter, WhatAnInstanceCannotHoldIsRefused) {
  EXPECT_EQ(refusalOf(changed("o3;", "o4;")),
            "\n\nERROR:  An unsupported operator found, AMPL operator number =  4\n");
  const std::array<std::string_view, 3> cases[] = {
      {" 2 1;", " 2 1 1 0 0 0;", "complementarity constraints are not supported"},
      {" 7 3 2 1 1;", " 7 3 2 1 1 1;", "logical constraints are not supported"},
      {" 7 3 2 1 1; 2 1;", " 7 0 0 0 0; 0 0;", "it has no objective and no constraint"},
      {" 0 0 0 1;", " 0 1 0 1;", "imported functions are not supported"},
      {"V7", "S4 2 sosno;4 1;6 1;V7", "special ordered sets (suffix sosno) are not supported"},
      {"V7", "S0 2 sos;4 2;6 2;V7", "special ordered sets (suffix sos) are not supported"},
      {"o5;v1;n2;", "v8;", "a defined variable is used before its definition"}};
  for (const auto& [part, replacement, reason] : cases) {
    EXPECT_THAT(refusalOf(changed(part, replacement)), EndsWith(concat("model.nl: ", reason)));
  }
  EXPECT_EQ(refusalOf(changed("V7", "S0 1 priority;6 2;V7")), "(no error)");
}

TEST_F(NlConverter, AFileThatLacksSegmentsIsRefused) {
  EXPECT_THAT(refusalOf(changed("r;0 -1 1;4 3;2 0;", "")), HasSubstr("incomplete"));
  for (const auto* segment : {"V8", "C1", "O1", "r;", "b;", "k6", "J0", "J2", "G0", "G1"}) {
    EXPECT_THAT(refusalOf(model.substr(0, model.find(segment))), HasSubstr("incomplete"))
        << segment;
  }
}

TEST_F(NlConverter, IndexesThatWouldCrashTheLibraryAreRefused) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"8;9;J0", "8;99999;J0"}, {"k6;2;", "k6;-1;"},        {"k6;2;4;6;6;8;9;", ""},
      {"5 2;6 3;", "6 2;6 3;"}, {"6 3;", "99999 3;"},       {"5 8;", "2147483647 8;"},
      {"7 3;", "99999 3;"},     {"o16;v2;", "o76;v2;"},     {"V9 0 1;", "V9 0 99999999;"},
      {"V9 0 1;", "V9 0 0;"},   {" 0 0 0 1;", " 0 -9 0 1;"}};
  for (const auto& [part, replacement] : cases) {
    EXPECT_THAT(refusalOf(changed(part, replacement)), HasSubstr("damaged")) << replacement;
  }
}

TEST_F(NlConverter, ADamagedBinaryFileIsRefusedToo) {
  const std::string path = folder.pathOf("binary.nl");
  test::rewriteAsBinaryNl(write(changed("V7", "S0 1 priority;6 2;V7")), path);
  const std::string sound = FileUtil::getFileAsString(path);
  // A byte of an int, and what it is changed to. A V segment is its index, the count of
  // its linear terms and its only user; a term and a gradient entry are an index and a double.
  const std::pair<std::size_t, char> cases[] = {
      {sound.find("priority") - sizeof(int) + 1, 1},            // the suffix name's length, 264
      {sound.size() - sizeof(double) - sizeof(int) + 1, 1},     // the last gradient index, 261
      {sound.find("V\x07\0\0\0\x01\0\0\0\0\0\0\0"sv) + 9, 1},   // a user of a shared one
      {sound.find("V\x08\0\0\0\x02\0\0\0\0\0\0\0"sv) + 13, 9},  // naming a single-use one
      {sound.find("v\x09\0\0\0"sv) + 1, 10},                    // one past the defined variables
      {sound.find("G\0\0\0\0\x05\0\0\0"sv) + 21, 0},            // the first index again
  };
  for (const auto& [at, changedTo] : cases) {
    std::string bytes = sound;
    bytes[at] = changedTo;
    EXPECT_THAT(test::errorOf([&] { convert(folder.write("binary.nl", bytes)); }),
                HasSubstr("damaged"))
        << at;
  }
}

TEST_F(NlConverter, AnExpressionTooDeepForTheLibraryIsRefused) {
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "o16;";
    return changed("o16;", text);
  };
  rlimit stack{};
  getrlimit(RLIMIT_STACK, &stack);
  stack.rlim_cur = 8 << 20;
  ASSERT_EQ(setrlimit(RLIMIT_STACK, &stack), 0);
  EXPECT_EQ(refusalOf(nested(32'000)), "(no error)");
  EXPECT_THAT(refusalOf(nested(200'000)), HasSubstr("levels deep"));

  // An objective of nested negations of x0, which is a level too. The stack of 8 MiB has room for
  // 32,768 levels.
  const auto negations = [](int count) {
    std::string text =
        "g3 1 1 0; 1 0 1 0 0; 0 1; 0 0; 0 1 0; 0 0 0 1; 0 0 0 0 0; 0 1; 0 0;"
        " 0 0 0 0 0;O0 0;";
    for (int i = 0; i < count; ++i) text += "o16;";
    return text + "v0;b;3;k0;G0 1;0 0;";
  };
  const std::pair<int, std::string_view> levels[] = {
      {32'767, "(no error)"},
      {32'768, "model.nl: an expression is nested more than 32768 levels deep"}};
  for (const auto& [count, refusal] : levels) {
    EXPECT_THAT(refusalOf(negations(count)), EndsWith(refusal)) << count;
  }
}

TEST_F(NlConverter, DefinitionsThatDoubleWithEveryStepAreRefusedBeforeTheyAreExpanded) {
  std::string text =
      "g3 1 1 0; 1 0 1 0 0; 0 1; 0 0; 0 1 0; 0 0 0 1; 0 0 0 0 0; 0 1; 0 0; 0 0 80 0 0;";
  for (int v = 1; v <= 80; ++v) append(text, 'V', v, " 0 0;o0;v", v - 1, ";v", v - 1, ';');
  EXPECT_THAT(refusalOf(text + "O0 0;v80;b;3;k0;G0 1;0 0;"), HasSubstr("more than the memory"));
}

TEST_F(NlConverter, TheLibraryEndsTheProcessOnAMissingFile) {
  EXPECT_EXIT(Vqnl2vqil(folder.pathOf("missing.nl")), testing::ExitedWithCode(1), "missing.nl");
}

/// The library reads a named pipe, or bytes read already, through a copy in the temporary folder,
/// which is left empty.
class NlStream : public NlConverter {
 protected:
  /// The path of a named pipe that a writer fills with the model's lines once it is opened.
  std::string pipeOf(std::string_view content) { return pipeOfBytes(test::nlLines(content)); }

  std::string pipeOfBytes(std::string bytes) {
    const std::string path = folder.pathOf("pipe.nl");
    writer = test::fillPipe(path, std::move(bytes));
    return path;
  }

  void expectNoCopyLeft() const { copies.expectNoCopyLeft(); }

  /// Refused for `reason`, from a file and through a named pipe, with no copy left behind.
  void expectRefused(std::string_view content, std::string_view reason) {
    EXPECT_THAT(refusalOf(content), EndsWith(concat("model.nl: ", reason))) << content;
    EXPECT_THAT(test::errorOf([&] { convert(pipeOf(content)); }),
                EndsWith(concat("pipe.nl: ", reason)))
        << content;
    writer.join();
    expectNoCopyLeft();
  }

  test::CopyFolder copies;
  const test::TemporaryFolder& temporary = copies.folder();
  std::jthread writer;
};

TEST_F(NlStream, APipeIsScreenedAndConvertedAsAPlainFileIs) {
  Vqnl2vqil plain(write(model));
  plain.createVqInstance();
  EXPECT_EQ(test::vqilOf(&convert(pipeOf(model))), test::vqilOf(plain.builtInstance.get()));
  writer.join();
  std::string deep;
  for (int i = 0; i < 200'000; ++i) deep += "o16;";
  const std::pair<std::string, std::string_view> cases[] = {
      {changed("o16;", deep), "pipe.nl: an expression is nested more than 32768 levels deep"},
      {changed("8;9;J0", "8;99999;J0"), "pipe.nl: it is incomplete or damaged"},
      {changed("k6;2;", "k6;-1;"), "pipe.nl: it is incomplete or damaged"},
      {changed("o3;", "o4;"), "AMPL operator number =  4\n"},
  };
  for (const auto& [content, refusal] : cases) {
    EXPECT_THAT(test::errorOf([&] { convert(pipeOf(content)); }), EndsWith(refusal)) << refusal;
    writer.join();
    expectNoCopyLeft();
  }
}

TEST_F(NlStream, BytesReadAlreadyAreConvertedUnderTheirName) {
  std::string text = test::nlLines(model);
  Vqnl2vqil plain(write(model));
  plain.createVqInstance();
  Vqnl2vqil read("typed.nl", text);
  read.createVqInstance();
  EXPECT_EQ(test::vqilOf(read.builtInstance.get()), test::vqilOf(plain.builtInstance.get()));
  text.replace(text.find("k6\n2\n"), 6, "k6\n-1\n");
  EXPECT_EQ(test::errorOf([&] { Vqnl2vqil("typed.nl", text); }),
            "Cannot convert the nl file typed.nl: it is incomplete or damaged");
  expectNoCopyLeft();

  const std::string missing = temporary.pathOf("missing");
  setenv("TMPDIR", missing.c_str(), 1);
  EXPECT_EQ(test::errorOf([&] { Vqnl2vqil("typed.nl", text); }),
            concat("Cannot convert the nl file typed.nl: no copy of it for the AMPL library can be "
                   "written in ",
                   missing, ": No such file or directory"));
}

TEST_F(NlStream, WhatTheLibraryCannotReadEndsTheProcessUnderTheNameGiven) {
  const std::pair<std::string, std::string> cases[] = {
      {changed("v9;", "v99999;"), "bad line [0-9]+ of [^ ]*pipe.nl: v99999"},
      {std::string(model.substr(0, 12)), "Premature end of file, line 2 of [^ ]*pipe.nl"},
  };
  for (const auto& [content, message] : cases) {
    EXPECT_EXIT(Vqnl2vqil{pipeOf(content)}, testing::ExitedWithCode(1), message);
    expectNoCopyLeft();
  }
}

/// Files of a few lines on which the library would read or write outside its blocks: where one of
/// its 32-bit sizes wraps, where it follows an index that it does not check, and where a count
/// drives a loop over a smaller block.
TEST_F(NlStream, WhatTheLibraryWouldReadOutsideItsBlocksIsRefused) {
  using test::nlHeader;
  constexpr std::string_view tooLarge = "it is too large for the AMPL library";
  constexpr std::string_view damaged = "it is incomplete or damaged";
  // Objective 0 misses nine variables; the others repeat one index, as if they missed none.
  std::string repeated = nlHeader(10, 0, 40);
  for (int k = 0; k < 40; ++k) append(repeated, 'O', k, " 0;n0;");
  repeated += "b;3;3;3;3;3;3;3;3;3;3;G0 1;0 0;";
  for (int k = 1; k < 40; ++k)
    append(repeated, 'G', k, " 10;8 0;8 0;8 0;8 0;8 0;8 0;8 0;8 0;8 0;8 0;");
  const std::pair<std::string, std::string_view> cases[] = {
      {nlHeader(2, 0, 1, "0 0 0 76695843 0"), tooLarge},
      {nlHeader(100'000, 0, 10'738), tooLarge},             // the list of what the gradients miss
      {nlHeader(2, 1, 0) + "C0;o12;178956971;", tooLarge},  // max
      {nlHeader(2, 1, 0) + "C0;o54;536870907;", tooLarge},  // sum
      {nlHeader(2, 1, 0) + "C0;o64;268435456;", tooLarge},  // piecewise-linear
      {nlHeader(2, 1, 0, "0 1 0 0 0") + "V2 268435456 0;", tooLarge},  // linear part
      {changed("v9;", "v10;"), damaged},  // one past the defined variables
      {nlHeader(4, 1, 0, "0 2 0 0 0") + "V5 1 1;3 1.0;n0;V4 1 0;5 1;n0;C0;v4;r;3;b;3;3;3;3;",
       damaged},  // a shared variable with a single user
      {nlHeader(4, 1, 0, "0 1 0 10 0") + "V14 1 1;3 1.0;n0;V4 1 0;14 1;n0;C0;v4;r;3;b;3;3;3;3;",
       damaged},  // a shared variable that names a single-use one
      {nlHeader(1, 1, 0, "0 0 0 5000000 0") + "V1 1 1;5000000 1;n0;C0;v1;r;3;b;3;", damaged},
      {changed("V7 1 0;0 2;", "V7 1 0;8 2;"), damaged},    // named before its definition
      {changed("V8", "V7 1 0;0 2;o5;v1;n2;V8"), damaged},  // defined twice
      {changed("1 0;3 0;4 1e-13", "3 0;1 0;4 1e-13"), damaged},
      {repeated, damaged},
  };
  for (const auto& [content, reason] : cases) expectRefused(content, reason);
}

/// The bytes of a double in a binary file, after the letter of a number.
std::string numberBytes(double value) {
  std::string bytes = "n";
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  return bytes;
}

/// Files of a few lines on which the library, reading without derivatives, would look a slot up
/// outside its table of slots, take a slot from a field that holds something else, or map a body's
/// number through that table as if it were a slot. In each, a defined variable comes before the
/// row, and the row's body is a number, a piecewise-linear term or a variable.
TEST_F(NlStream, WhatTheLibraryWouldTakeForASlotIsRefusedWhereItIsNone) {
  using test::nlHeader;
  constexpr std::string_view damaged = "it is incomplete or damaged";
  constexpr std::string_view usedBefore = "a defined variable is used before its definition";
  // A variable for the constraint alone, with the derivative of its term x0 to be mapped by the
  // row.
  const std::string forTheRow = nlHeader(1, 1, 0, "0 0 0 1 0") + "V1 1 1;0 1;n0;C0;";
  const std::string bounds = "r;3;b;0 -1 1;";
  // v6 = v2 + v3 + v4 + v5 (each x0 + 0): more derivatives than three per variable funnelled
  // through, so the library maps its body as a row's.
  std::string funnelled = nlHeader(1, 1, 0, "0 6 0 0 0");
  for (int v = 1; v <= 5; ++v) append(funnelled, 'V', v, " 1 0;0 1;n0;");
  funnelled += "V6 4 0;2 1;3 1;4 1;5 1;BODY;C0;v6;" + bounds;
  // v1000 of the first constraint is v500 of the second, read after it, whose index is beyond
  // the slots of 1 variable and 1 defined one, and the 100 spare.
  const auto laterDefinition = [&](int count, int named) {
    std::string text = nlHeader(1, 2, 0, concat("0 0 0 ", count, " 0"));
    append(text, 'V', count, " 0 1;v", named, ";C0;v", count, ';');
    for (int v = 1; v < count; ++v) append(text, 'V', v, " 0 2;o2;v0;v0;");
    return concat(text, "C1;v", count - 1, ";r;3;3;b;0 -1 1;");
  };
  // 200 constraints, each with its own variable: the 201st names the 150th by its index.
  std::string farTerm = nlHeader(1, 201, 0, "0 0 0 201 0");
  for (int v = 1; v <= 200; ++v)
    append(farTerm, 'V', v, " 0 ", v, ";o2;v0;v0;C", v - 1, ";v", v, ';');
  farTerm += "V201 1 201;150 1;n0;C200;v201;r;";
  for (int i = 0; i < 201; ++i) farTerm += "3;";
  farTerm += "b;3;";
  std::string firstNamesALater = nlHeader(1, 1, 0, "0 0 0 300 0") + "V1 0 1;v300;";
  for (int v = 2; v <= 300; ++v) append(firstNamesALater, 'V', v, " 0 1;o2;v0;v0;");
  firstNamesALater += "C0;v1;r;3;b;3;";
  std::string sharedNamesALater = nlHeader(1, 1, 0, "0 300 0 0 0") + "V300 0 0;o2;v0;v0;";
  sharedNamesALater += "V1 4 0;300 1;300 1;300 1;300 1;n0;";
  for (int v = 2; v < 300; ++v) append(sharedNamesALater, 'V', v, " 0 0;o2;v0;v0;");
  sharedNamesALater += "C0;v1;r;3;b;3;";
  const auto replaced = [](std::string text, std::string_view part, std::string_view by) {
    return text.replace(text.find(part), part.size(), by);
  };

  const std::pair<std::string, std::string_view> cases[] = {
      {forTheRow + "n0.1;" + bounds, damaged},  // low 32 bits 0x9999999A
      {nlHeader(1, 1, 1, "0 0 0 0 1") + "C0;n0;V1 1 2;0 1;n0;O0 0;n0.1;" + bounds, damaged},
      {forTheRow + "n1.0000009536743162;" + bounds, damaged},  // all ones: 4 bytes before it
      {forTheRow + "n1.0000000000000011;" + bounds, damaged},  // 5: an entry never written
      {forTheRow + "l123456789013;" + bounds, damaged},
      {forTheRow + "o64;2;n-1;n0;n1;v0;" + bounds, damaged},  // a field that it does not set
      {nlHeader(1, 1, 0, "0 0 0 1 0") + "V1 0 1;o64;2;n-1;n0;n1;v0;C0;v1;" + bounds, damaged},
      {replaced(funnelled, "BODY", "n0.1"), damaged},
      {laterDefinition(1000, 500), damaged},
      {farTerm, damaged},
      {nlHeader(1, 1, 0, "0 0 0 10000000 0") + "V1 0 1;v10000000;C0;v1;r;3;b;3;", usedBefore},
      {firstNamesALater, usedBefore},
      {sharedNamesALater, usedBefore},
  };
  for (const auto& [content, reason] : cases) expectRefused(content, reason);

  // The same files as the library writes them in binary, from sound ones: with a number changed,
  // and with the first variable's body naming itself.
  struct BinaryCase {
    std::string sound;
    std::string part;
    std::string replacement;
    std::string_view reason;
  };
  const std::string ordered =
      nlHeader(1, 1, 0, "0 0 0 2 0") + "V1 0 1;o2;v0;v0;V2 0 1;o2;v1;v0;C0;v2;" + bounds;
  const std::string firstBody = "V\x01\0\0\0\0\0\0\0\x01\0\0\0o\x02\0\0\0v"s;
  const BinaryCase binaryCases[] = {
      {forTheRow + "n0.5;" + bounds, numberBytes(0.5), numberBytes(0.1), damaged},
      {replaced(funnelled, "BODY", "n3"), numberBytes(3), numberBytes(0.1), damaged},
      {ordered, firstBody + '\0', firstBody + '\x01', usedBefore},
  };
  for (const auto& [sound, part, replacement, reason] : binaryCases) {
    const std::string path = folder.pathOf("binary.nl");
    test::rewriteAsBinaryNl(write(sound), path);
    std::string bytes = FileUtil::getFileAsString(path);
    ASSERT_NE(bytes.find(part), std::string::npos) << sound;
    bytes = replaced(bytes, part, replacement);
    EXPECT_THAT(test::errorOf([&] { convert(folder.write("binary.nl", bytes)); }),
                EndsWith(concat("binary.nl: ", reason)))
        << sound;
    EXPECT_THAT(test::errorOf([&] { convert(pipeOfBytes(bytes)); }),
                EndsWith(concat("pipe.nl: ", reason)))
        << sound;
    writer.join();
    expectNoCopyLeft();
  }
}

/// Beside them, what the library reads soundly: a number whose low 32 bits name a variable, or the
/// slot that the row maps to itself; a funnelled variable whose body's low 32 bits are clear; a
/// variable named before its definition whose index lies within the table.
TEST_F(NlStream, TheirSoundNeighboursKeepTheirValues) {
  // Each row is nonlinear in x0, and has x0 as its linear part too.
  const auto header = [](int rows, std::string_view defined) {
    std::string text = test::nlHeader(1, rows, 0, defined);
    text.replace(text.find(";0 0;0 0;0 0 0;"), 15, concat(';', rows, " 0;0 0;1 0 0;"));
    return text.replace(text.find(";0 0 0 0 0;0 0;"), 15, concat(";0 0 0 0 0;", rows, " 0;"));
  };
  const auto ending = [](int rows) {
    std::string text = "r;";
    for (int i = 0; i < rows; ++i) text += "3;";
    text += "b;0 -1 1;k0;";
    for (int i = 0; i < rows; ++i) append(text, 'J', i, " 1;0 1;");
    return text;
  };
  std::string funnelled = header(1, "0 6 0 0 0");
  for (int v = 1; v <= 5; ++v) append(funnelled, 'V', v, " 1 0;0 1;n", v, ';');
  funnelled += "V6 4 0;2 1;3 1;4 1;5 1;n3;C0;v6;" + ending(1);
  std::string laterDefinition = header(2, "0 0 0 100 0") + "V100 0 1;v50;C0;v100;";
  for (int v = 1; v < 100; ++v) append(laterDefinition, 'V', v, " 0 2;o2;v0;n", v, ';');
  laterDefinition += "C1;v99;" + ending(2);

  const std::string forTheRow = header(1, "0 0 0 1 0") + "V1 1 1;0 1;n0;C0;";
  for (const std::string& content :
       {forTheRow + "n1.0000000000000002;" + ending(1),
        forTheRow + "n1.0000000000000004;" + ending(1), funnelled, laterDefinition}) {
    const std::string path = write(content);
    for (const bool throughAPipe : {false, true}) {
      VqInstance& instance = convert(throughAPipe ? pipeOf(content) : path);
      for (const double x : {0.5, -0.75}) {
        EXPECT_THAT(rowValues(instance, {x}),
                    Pointwise(testing::DoubleEq(), test::amplRowValues(path, {x})))
            << content;
      }
      if (throughAPipe) writer.join();
    }
    expectNoCopyLeft();
  }
}

}  // namespace
}  // namespace vq
