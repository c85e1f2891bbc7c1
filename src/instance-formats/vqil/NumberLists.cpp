// The linear constraint coefficients: four number lists, each as `el` runs or as Base64.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <span>
#include <string>

#include "VqUtils/VqBase64.h"
#include "instance-formats/vqil/ElementParsers.h"

namespace vq {
namespace {

/// What one `el` element stands for: first, first + incr, ..., `mult` entries in all.
template <class T>
struct Run {
  // The defaults describe an element without attributes: one entry, whose value is the text of the
  // element.
  T first = 0;
  T incr = 0;
  int mult = 1;
};

// The type of the list picks the parser at compile time: integral lists go through atoimod1, the
// others through atofmod1.
template <class T>
T parseNumber(Cursor& cursor, Field field) {
  if constexpr (std::integral<T>) {
    return atoimod1(cursor, field);
  } else {
    return atofmod1(cursor, field);
  }
}

template <class T>
using RunAttributes = std::array<AttributeRule<Run<T>>, 2>;

// Both attributes are handled alike in each list, so only the messages for a misspelt name are
// parameters. The handlers capture nothing, which lets the table be a compile-time constant.
template <class T>
constexpr RunAttributes<T> runAttributes(std::string_view whenMultIsMisspelt,
                                         std::string_view whenIncrIsMisspelt) {
  return {{{"mult", whenMultIsMisspelt, "too many el mult attributes",
            [](Cursor& cursor, Field value, Run<T>& run) { run.mult = parseMult(cursor, value); }},
           {"incr", whenIncrIsMisspelt, "too many el incr attributes",
            [](Cursor& cursor, Field value, Run<T>& run) {
              run.incr = parseNumber<T>(cursor, value);
            }}}};
}

// Holds what differs between the lists, so that one set of templates can parse them. A form may
// leave the later messages empty as long as the functions that raise them are not called with it.
template <class T>
struct ListForm {
  std::string_view element;
  RunAttributes<T> attributes;
  std::string_view whenRunIsTooLong;
  std::string_view whenSizeOfIsWrong;
  // For the lists that have one entry per coefficient:
  std::string_view whenTooLong;
  std::string_view whenTooShort;
  // For the two index lists:
  std::string_view whenStartsDisagree;
  std::string_view whenOutOfRange;
};

constexpr std::string_view wrongIntSize =
    "base 64 encoded with a size of int different than on this machine";

// Sets no messages beyond the size of an int: parseStart goes straight to parseEntries, and
// finishList and parseIndexes, which use the others, do not see this form.
constexpr ListForm<int> startForm{
    "start", runAttributes<int>("error in starts mult attribute", "error in starts incr attribute"),
    "number of start elements exceeds the maximum number of rows or columns plus  1", wrongIntSize};

constexpr ListForm<int> rowIdxForm{
    "rowIdx",
    runAttributes<int>("error in rowIdx mult attribute", "error in rowIdx incr attribute"),
    "number of rowIdx elements exceeds the number declared",
    wrongIntSize,
    "numberOfLinearCoefficients attribute less than number of row indices found",
    "numberOfLinearCoefficients attribute greater than number of row indices found",
    "we are storing in column major format, but number of start elements not equal number of "
    "variables + 1",
    "constraint index out of range"};

constexpr ListForm<int> colIdxForm{
    "colIdx",
    runAttributes<int>("error in colIdx mult attribute", "error in colIdx incr attribute"),
    "number of colIdx elements exceeds the number declared",
    wrongIntSize,
    "numberOfLinearCoefficients attribute less than number of column indices found",
    "numberOfLinearCoefficients attribute greater than number of column indices found",
    "we are storing in row major format, but number of start elements not equal number of rows + 1",
    "variable index out of range"};

// The last two messages stay empty because parseValue does not go through parseIndexes.
constexpr ListForm<double> valueForm{
    "value",
    runAttributes<double>("error in values mult attribute", "error in values incr attribute"),
    "number of nonzero elements exceeds the number declared",
    "base 64 encoded with a size of double different than on this machine",
    "numberOfLinearCoefficients less than the number of values found",
    "numberOfLinearCoefficients greater than number of values found"};

// Entries move in one direction from the first, so testing the last one covers the run. The sum is
// made in 64 bits: first 2000000000, incr 100000000 and mult 3 end at 2200000000, which does not
// fit a 32-bit int.
bool overflows(const Run<int>& run) {
  return !std::in_range<int>(run.first + std::int64_t{run.incr} * (run.mult - 1));
}

// A run that starts at infinity or NaN passes, but one that leaves the finite range is refused:
// first 1e308, incr 1e308 and mult 2 would end at infinity.
bool overflows(const Run<double>& run) {
  return std::isfinite(run.first) && !std::isfinite(run.first + run.incr * (run.mult - 1));
}

// Needs room for `mult` entries, which parseRuns checks beforehand. First 3, incr 2 and mult 4
// give 3, 5, 7, 9.
template <class T>
void expand(const Cursor& cursor, const Run<T>& run, T* entries) {
  entries[0] = run.first;
  if (run.mult == 1) return;
  if (overflows(run)) cursor.fail("the entries of the <el> element overflow");
  // The 64-bit counter keeps the product from overflowing where the entry itself fits: first
  // -2000000000, incr 2000000000 and mult 3 end at 2000000000, yet the product is 4000000000.
  // Starting from `first` each time also keeps rounding errors from adding up in lists of doubles.
  for (std::int64_t i = 1; i < run.mult; ++i) entries[i] = run.first + i * run.incr;
}

/// Fills the front of `entries` from the `el` elements at the cursor and gives that part. `check`
/// sees what is filled, and how much of it is new, after every element.
template <class T, class Check>
std::span<T> parseRuns(Cursor& cursor, const ListForm<T>& form, std::span<T> entries, Check check) {
  // Stays at or below entries.size(), so the subtraction in the length test below cannot wrap
  // around.
  std::size_t filled = 0;
  while (cursor.accept("<el")) {
    Run<T> run;
    if (!cursor.sees('>')) parseAttributes(cursor, form.attributes, run);
    cursor.expect(">", "improperly formed <el> tag");
    cursor.skipSpace();
    const Field text = cursor.content("cannot find an </el>");
    // Must come before expand, which writes without a bounds check. std::cmp_greater compares the
    // int with the unsigned remainder by value, without a sign conversion.
    if (std::cmp_greater(run.mult, entries.size() - filled)) cursor.fail(form.whenRunIsTooLong);
    run.first = parseNumber<T>(cursor, text);
    expand(cursor, run, entries.data() + filled);
    filled += run.mult;
    // Checking after each element stops at the first bad entry, before later elements are read.
    check(entries.first(filled), run.mult);

    cursor.expect("</el", "cannot find an </el>");
    cursor.closeTag("improperly formed </el> tag");
    cursor.skipSpace();
  }
  return entries.first(filled);
}

// `text` is a view and owns nothing, so the characters it refers to must outlive it.
struct Base64Element {
  int sizeOf = 0;
  std::string_view text;
};

// An absent element gives nullopt, and the caller turns that into an error that names its own
// list.
std::optional<Base64Element> parseBase64(Cursor& cursor) {
  if (!cursor.openTag("base64BinaryData")) return std::nullopt;
  constexpr std::string_view unended = " problem with <base64BinaryData> element";
  Base64Element element;
  element.sizeOf = parseRequiredInteger(cursor, "sizeOf",
                                        "incorrect sizeOf attribute in <base64BinaryData> element");
  cursor.closeTag("<base64BinaryData> element does not have a proper closing >");
  element.text = cursor.content(unended).text;
  cursor.expect("</base64BinaryData", unended);
  cursor.closeTag("</base64BinaryData> element does not have a proper closing >");
  cursor.skipSpace();
  return element;
}

template <class T>
Buffer<T> parseEncodedEntries(Cursor& cursor, const ListForm<T>& form) {
  const auto element = parseBase64(cursor);
  if (!element) cursor.fail('<', form.element, "> must have children or base64 data");
  // Compared before decoding, because bytes written for another width would be cut into the wrong
  // entries.
  if (element->sizeOf != sizeof(T)) cursor.fail(form.whenSizeOfIsWrong);
  const auto bytes = Base64::decodeStrictly(element->text);
  if (!bytes) cursor.fail("the text of the <base64BinaryData> element is not base 64");

  // The number of entries follows from the decoded bytes alone: 24 bytes make 6 entries of 4 bytes
  // or 3 of 8. Whether that number suits the matrix is for the callers to check.
  auto entries = Buffer<T>::ofSize(bytes->size() / sizeof(T));
  // Copying bytes avoids reading the decoded buffer as T, which its alignment might not permit.
  // The entries are taken in the byte order of this machine.
  std::memcpy(entries.data(), bytes->data(), entries.size() * sizeof(T));
  if constexpr (std::floating_point<T>) {
    for (const T value : entries) std::cout << value << '\n';
  }
  return entries;
}

/// Passes the start tag of a list; false when the list is absent.
bool openList(Cursor& cursor, std::string_view element) {
  // Returning false instead of failing lets the caller try the other index list or raise a message
  // of its own.
  if (!cursor.openTag(element)) return false;
  cursor.closeTag("improperly formed <", element, "> element");
  cursor.skipSpace();
  return true;
}

/// Reads the entries of a list in either form. Runs may give up to `capacity` of them; the list
/// holds as many as the document gave.
template <class T, class Check>
void parseEntries(Cursor& cursor, const ListForm<T>& form, std::int64_t capacity,
                  NumberList<T>& list, Check check) {
  if (cursor.sees("<el")) {
    // Room for the full capacity is made first and cut to what was filled: with a capacity of 8
    // and runs that give 5 entries, 5 remain.
    list.el = Buffer<T>::ofSize(capacity);
    list.numberOfEl = countOf(parseRuns(cursor, form, std::span<T>(list.el), check));
    list.el.keepFirst(list.numberOfEl);
  } else {
    list.el = parseEncodedEntries(cursor, form);
    list.numberOfEl = countOf(list.el);
    // Encoded entries arrive all at once, so all of them count as new. `capacity` does not limit
    // this form.
    check(list.entries(), list.entries().size());
  }
}

/// The rest of a list that has one entry for each of the `count` coefficients.
template <class T, class Check>
void finishList(Cursor& cursor, const ListForm<T>& form, int count, NumberList<T>& list,
                Check check) {
  parseEntries(cursor, form, count, list, check);
  cursor.endTag(form.element);
  // Only the Base64 form can get here with too many entries, since parseRuns already stops runs at
  // `count`. Either form can have too few.
  if (list.numberOfEl > count) cursor.fail(form.whenTooLong);
  if (list.numberOfEl < count) cursor.fail(form.whenTooShort);
}

bool parseStart(Cursor& cursor, InstanceData& data) {
  if (!openList(cursor, startForm.element)) return false;
  LinearConstraintCoefficients& matrix = *data.linearConstraintCoefficients;
  // Whether the matrix is stored by rows or by columns is known only from the index list that
  // follows, so there must be room for the larger case. With 3 variables and 5 constraints that is
  // 6 starts. The 64-bit type keeps the addition of 1 from overflowing.
  const std::int64_t lines =
      std::max(data.variables->numberOfVariables, data.constraints->numberOfConstraints);
  parseEntries(cursor, startForm, lines + 1, *matrix.start,
               [&](std::span<const int> starts, std::size_t added) {
                 // Looks at the new entries and the one before them, so a drop between two
                 // elements is found without sorting through the whole list again: after 0 3, an
                 // element with 2 is tested as 3 2. The minimum covers the first element, which
                 // has no predecessor.
                 if (!std::ranges::is_sorted(starts.last(std::min(added + 1, starts.size())))) {
                   cursor.fail("the start elements must not decrease");
                 }
               });

  const std::span<const int> starts = matrix.start->entries();
  // The test for an empty list must come first, as back() and front() need an entry. With the
  // order checked above, a first start of 0 and a last one of numberOfValues put every start
  // within the value list.
  if (starts.empty() || starts.back() != matrix.numberOfValues) {
    cursor.fail("the value of the last start element is not equal to numberOfValues");
  }
  if (starts.front() != 0) cursor.fail("the value of the first start element is not 0");
  // parseIndexes compares this with the lines of the matrix, so the starts have to be read before
  // either index list.
  matrix.numberOfStarts = countOf(starts);
  cursor.endTag(startForm.element);
  return true;
}

/// The indexes of a matrix that is stored as `lines` lines of length `dimension`.
bool parseIndexes(Cursor& cursor, const ListForm<int>& form, LinearConstraintCoefficients& matrix,
                  IntVector& list, int lines, int dimension) {
  if (!openList(cursor, form.element)) return false;
  // There is one start per line and one more for the end, so 4 starts describe 3 lines. This is
  // where the number of starts is matched to the storage order.
  if (matrix.numberOfStarts - 1 != lines) cursor.fail(form.whenStartsDisagree);
  finishList(cursor, form, matrix.numberOfValues, list,
             [&](std::span<const int> indexes, std::size_t added) {
               // Earlier entries passed when they were added, so each index is tested once.
               for (const int index : indexes.last(added)) {
                 if (!inRange(index, dimension)) cursor.fail(form.whenOutOfRange);
               }
             });
  return true;
}

// Row indexes mean storage by columns: each variable is a line, and the indexes must be below the
// number of constraints.
bool parseRowIdx(Cursor& cursor, InstanceData& data) {
  LinearConstraintCoefficients& matrix = *data.linearConstraintCoefficients;
  return parseIndexes(cursor, rowIdxForm, matrix, *matrix.rowIdx, data.variables->numberOfVariables,
                      data.constraints->numberOfConstraints);
}

// The mirror image of parseRowIdx: each constraint is a line, and the indexes must be below the
// number of variables.
bool parseColIdx(Cursor& cursor, InstanceData& data) {
  LinearConstraintCoefficients& matrix = *data.linearConstraintCoefficients;
  return parseIndexes(cursor, colIdxForm, matrix, *matrix.colIdx,
                      data.constraints->numberOfConstraints, data.variables->numberOfVariables);
}

// Values have no range to keep, so the check does nothing and only their number is enforced.
bool parseValue(Cursor& cursor, LinearConstraintCoefficients& matrix) {
  if (!openList(cursor, valueForm.element)) return false;
  finishList(cursor, valueForm, matrix.numberOfValues, *matrix.value,
             [](std::span<const double> /*values*/, std::size_t /*added*/) {});
  return true;
}

// Reads the rest of the start tag as well, up to and including its `>`. The result is at least 1,
// so an element that is present must have lists.
int parseNumberOfValues(Cursor& cursor, const InstanceData& data) {
  const int count = parseRequiredInteger(
      cursor, "numberOfValues",
      "incorrect numberOfValues attribute in <linearConstraintCoefficients> tag");
  if (count <= 0) cursor.fail("the number of nonlinear nonzeros must be positive");
  if (data.variables->numberOfVariables == 0) {
    cursor.fail("we have zero variables, but A matrix coefficients");
  }
  cursor.skipSpace();
  // Tested before the lone slash, which would match here too and give the less exact message.
  if (cursor.sees("/>")) cursor.fail("numberOfValues positive, but there are no values");
  if (cursor.sees('/')) {
    cursor.fail("the linearConstraintCoefficients element does not have a proper closing");
  }
  cursor.expect(">", "the <linearConstraintCoefficients> element does not have a proper closing");
  return count;
}

}  // namespace

void parseLinearConstraintCoefficients(Cursor& cursor, InstanceData& data, MemoryBudget& budget) {
  constexpr std::string_view element = "linearConstraintCoefficients";
  // The element is optional: without it the function returns and leaves the matrix as it was.
  if (!cursor.openTag(element)) return;
  LinearConstraintCoefficients& matrix = *data.linearConstraintCoefficients;
  matrix.numberOfValues = parseNumberOfValues(cursor, data);
  // The instance may come to hold the matrix in both orders.
  claimMemory(cursor, budget, matrix.numberOfValues, 2 * (sizeof(int) + sizeof(double)));

  // The order is fixed: starts, then one index list, then values. The index lists rely on
  // numberOfValues and on the starts.
  if (!parseStart(cursor, data)) cursor.fail("error processing <start> element");
  const bool byRows = parseColIdx(cursor, data);
  if (!byRows && !parseRowIdx(cursor, data)) cursor.fail("must have either RowIdx or ColIdx");
  // One index list has been read by now, so the tag of the other means that the matrix is given in
  // both orders.
  if (cursor.openTag(byRows ? rowIdxForm.element : colIdxForm.element)) {
    cursor.fail("cannot store by both row and column");
  }
  if (!parseValue(cursor, matrix)) cursor.fail("could not parse <value> element");
  cursor.endTag(element);
}

}  // namespace vq
