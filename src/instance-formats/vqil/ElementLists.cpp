// The lists of variables, objectives and constraints: one algorithm, and a form for each list.
#include <memory>
#include <utility>

#include "instance-formats/vqil/ElementParsers.h"

namespace vq {
namespace {

/// What one child element stands for: `mult` equal entries.
template <class Entry>
struct Run {
  // Owned here until parseList() has made the copies, then moved into the list as the last entry
  // of the run.
  std::unique_ptr<Entry> entry = std::make_unique<Entry>();
  int mult = 1;
  int numberOfVariables = 0;  ///< of the instance
};

// Holds all that differs between the lists, so that parseList() needs no case for any of them. The
// rules in `attributes` are tried in order, which matters where two names share their first
// letter.
template <class Entry, std::size_t N>
struct ListForm {
  std::string_view element;
  std::string_view child;
  std::string_view count;  ///< the name of the attribute
  // Without a value, the count attribute must be present.
  std::optional<int> defaultCount;
  std::string_view whenCountIsMissing;
  std::string_view whenCountIsNegative;
  std::string_view whenUnclosed;
  std::array<AttributeRule<Run<Entry>>, N> attributes;
};

// The member to fill is a template argument, so each instance is a plain function that fits
// AttributeRule::store, which has no place for captured state.
template <class Entry, double Entry::*number>
void storeNumber(Cursor& cursor, Field value, Run<Entry>& run) {
  (*run.entry).*number = atofmod1(cursor, value);
}

template <class Entry>
void storeName(Cursor& /*cursor*/, Field value, Run<Entry>& run) {
  run.entry->name = value.text;
}

template <class Entry>
void storeMult(Cursor& cursor, Field value, Run<Entry>& run) {
  run.mult = parseMult(cursor, value);
}

// Only the first character of the value is looked at and kept. The emptiness test has to come
// first, since front() needs a character.
void storeType(Cursor& cursor, Field value, Run<Variable>& run) {
  if (value.text.empty() || !isVariableType(value.text.front())) {
    cursor.fail("variable type not recognized");
  }
  run.entry->type = value.text.front();
  // Takes effect at once, so the order of the attributes counts: a ub read after the type replaces
  // this 1, and one read before it is overwritten.
  if (run.entry->type == 'B') run.entry->ub = 1;
}

void storeSense(Cursor& cursor, Field value, Run<Objective>& run) {
  if (!isObjectiveSense(value.text)) {
    cursor.fail("maxOrMin attribute in objective must be a max or min");
  }
  run.entry->maxOrMin = value.text;
}

// Stores the count only; finishChild() allocates the coefficients once all attributes are read,
// because `mult` may still follow and is needed for the memory claim.
void storeCoefCount(Cursor& cursor, Field value, Run<Objective>& run) {
  const int count = atoimod1(cursor, value);
  if (count < 0) cursor.fail("cannot have a negative number of objective function coefficients");
  if (count > 0 && run.numberOfVariables == 0) {
    cursor.fail("we have zero variables, but have objective function coefficients");
  }
  run.entry->numberOfObjCoef = count;
}

// These five names differ in their first letter, so the default leadLength of 1 tells them apart
// and their order is free.
constexpr ListForm<Variable, 5> variablesForm{
    .element = "variables",
    .child = "var",
    .count = "numberOfVariables",
    .whenCountIsMissing = "incorrect numberOfVariables attribute in <variables tag>",
    .whenCountIsNegative = "there must be a nonnegative number of variables",
    .whenUnclosed = "variables element does not have a proper closing >",
    .attributes = {{
        {"name", "error in variables name attribute", "too many variable name attributes",
         storeName},
        {"type", "error in variables type attribute", "too many variable type attributes",
         storeType},
        {"lb", "error in variables lower bound attribute", "too many variable lb attributes",
         storeNumber<Variable, &Variable::lb>},
        {"ub", "error in variables upper bound attribute", "too many variable ub attributes",
         storeNumber<Variable, &Variable::ub>},
        {"mult", "error in variables mult attribute", "too many variable mult attributes",
         storeMult},
    }}};

// Two pairs of names share a first letter. The longer lead must come first: "mult" fails against
// "ma" and goes on to the rule that needs only "m", and "name" fails against "nu" before it
// reaches "n". With `mult` in front, maxOrMin would be reported as a misspelt mult. A bare
// objectives tag stands for one objective.
constexpr ListForm<Objective, 6> objectivesForm{
    .element = "objectives",
    .child = "obj",
    .count = "numberOfObjectives",
    .defaultCount = 1,
    .whenCountIsMissing = "incorrect numberOfObjectives attribute in <objectives> tag",
    .whenCountIsNegative = "cannot have a negative number of objectives",
    .whenUnclosed = "the objectives element does not have a proper closing",
    .attributes = {{
        {"maxOrMin", "error in objective maxOrMin attribute", "too many obj maxOrMin attributes",
         storeSense, 2},
        {"mult", "error in objective mult attribute", "too many obj mult attributes", storeMult},
        {"constant", "error in objective constant attribute", "too many obj constant attributes",
         storeNumber<Objective, &Objective::constant>},
        {"weight", "error in objective weight attribute", "too many obj weight attributes",
         storeNumber<Objective, &Objective::weight>},
        {"numberOfObjCoef", "error in objective numberOfObjCoef attribute",
         "too many obj numberOfObjCoefatt attributes", storeCoefCount, 2},
        {"name", "error in objective name attribute", "too many obj name attributes", storeName},
    }}};

constexpr ListForm<Constraint, 5> constraintsForm{
    .element = "constraints",
    .child = "con",
    .count = "numberOfConstraints",
    .whenCountIsMissing = "incorrect numberOfConstraints attribute in <constraints> tag",
    .whenCountIsNegative = "cannot have a negative number of constraints",
    .whenUnclosed = "the constraints element does not have a proper closing",
    .attributes = {{
        {"name", "error in constraints name attribute", "too many con name attributes", storeName},
        {"constant", "error in constraint constant attribute", "too many con constant attributes",
         storeNumber<Constraint, &Constraint::constant>},
        {"lb", "error in constraint lb attribute", "too many con lb attributes",
         storeNumber<Constraint, &Constraint::lb>},
        {"ub", "error in constraint ub attribute", "too many con ub attributes",
         storeNumber<Constraint, &Constraint::ub>},
        {"mult", "error in constraints mult attribute", "too many con mult attributes", storeMult},
    }}};

// Reads exactly as many elements as finishChild() has allocated. One too few fails here at the
// missing start tag, and one too many fails in finishChild(), which then expects the end of the
// objective.
void parseObjCoef(Cursor& cursor, Objective& objective, int numberOfVariables) {
  for (const auto& coef : objective.coef) {
    cursor.skipSpace();
    cursor.expect("<coef", "improper <coef> element");
    coef->idx = parseRequiredInteger(cursor, "idx",
                                     "incorrect idx attribute in objective function <idx> tag");
    // Depends on the variables having been read already, as their number is the limit.
    if (!inRange(coef->idx, numberOfVariables)) cursor.fail("variable index out of range");
    cursor.closeTag("incorrect <coef> element");
    coef->value = atofmod1(cursor, cursor.content("improper </coef> tag"));
    cursor.expect("</coef", "improper </coef> element");
    cursor.closeTag("incorrect </coef> element");
  }
}

/// Passes the end of a child's start tag; false when that was the end of the child as well.
bool hasContent(Cursor& cursor, std::string_view child) {
  // parseAttributes() has stopped at "/" or ">", with white space passed, so one of the two
  // endings must stand right here.
  if (cursor.accept(">")) return true;
  cursor.expect("/>", "incorrect end of <", child, "> element");
  return false;
}

/// Reads a `var` or a `con` from the end of its attributes.
template <class Entry>
void finishChild(Cursor& cursor, std::string_view child, Run<Entry>& /*run*/,
                 MemoryBudget& /*budget*/) {
  if (!hasContent(cursor, child)) return;
  cursor.skipSpace();
  cursor.expect("</", "</", child, "> element missing");
  cursor.expect(child, "</", child, "> element missing");
  cursor.closeTag("</", child, "> element missing >");
}

// Chosen over the template for objectives, since they alone have coefficients to allocate and
// read. It must run after parseAttributes(), which sets both numberOfObjCoef and mult.
void finishChild(Cursor& cursor, std::string_view child, Run<Objective>& run,
                 MemoryBudget& budget) {
  Objective& objective = *run.entry;
  // Each of the `mult` copies gets its own coefficients, so 4 coefficients with a mult of 3 claim
  // room for 12. The product is formed in 64 bits, where two ints cannot overflow.
  claimMemory(cursor, budget, std::int64_t{objective.numberOfObjCoef} * run.mult,
              bytesPerOwnedEntry<ObjCoef>);
  objective.coef = makeEntries<ObjCoef>(objective.numberOfObjCoef);
  if (!hasContent(cursor, child)) return;
  parseObjCoef(cursor, objective, run.numberOfVariables);
  cursor.skipSpace();
  cursor.expect("</obj", "</obj> element missing");
  cursor.closeTag("</obj> element missing");
}

template <class Entry>
std::unique_ptr<Entry> copyOf(const Entry& entry) {
  return std::make_unique<Entry>(entry);
}

// Coefficients are held through pointers, so each copy needs new ones instead of sharing them. The
// fields are copied one by one, and a field added to Objective must be added here too, or repeated
// objectives would lose it.
std::unique_ptr<Objective> copyOf(const Objective& objective) {
  auto copy = std::make_unique<Objective>();
  copy->name = objective.name;
  copy->maxOrMin = objective.maxOrMin;
  copy->constant = objective.constant;
  copy->weight = objective.weight;
  copy->numberOfObjCoef = objective.numberOfObjCoef;
  copy->coef.reserve(objective.coef.size());
  for (const auto& coef : objective.coef) copy->coef.push_back(copyOf(*coef));
  return copy;
}

// The default applies only when the tag ends at once with ">". Anything else must be the count
// attribute, which is then the only attribute the start tag may have.
template <class Entry, std::size_t N>
int parseCount(Cursor& cursor, const ListForm<Entry, N>& form) {
  cursor.skipSpace();
  if (form.defaultCount && cursor.sees('>')) return *form.defaultCount;
  const int count = parseRequiredInteger(cursor, form.count, form.whenCountIsMissing);
  if (count < 0) cursor.fail(form.whenCountIsNegative);
  return count;
}

// A count of zero allows both forms, a tag closed in itself or a start tag with its end tag, but
// no child in between.
void finishEmptyList(Cursor& cursor, std::string_view element) {
  cursor.skipSpace();
  if (cursor.accept("/>")) return;
  cursor.expect(">", "improperly closed ", element, " tag");
  cursor.endTag(element);
}

// Reads one whole list, or answers an empty one when its element is absent. A list that is
// returned holds exactly the declared number of entries: the loop refuses a surplus before it is
// stored, and the test after the loop refuses a shortage.
template <class Entry, std::size_t N>
OwnedList<Entry> parseList(Cursor& cursor, const ListForm<Entry, N>& form, int numberOfVariables,
                           MemoryBudget& budget) {
  if (!cursor.openTag(form.element)) return {};
  const int count = parseCount(cursor, form);
  if (count == 0) {
    finishEmptyList(cursor, form.element);
    return {};
  }
  // The instance's derived arrays will hold everything a second time.
  claimMemory(cursor, budget, count, bytesPerOwnedEntry<Entry> + sizeof(Entry));
  // Reserved only after the claim has succeeded, so that a huge declared count is reported to the
  // user before any allocation is tried.
  OwnedList<Entry> list;
  list.reserve(count);

  cursor.closeTag(form.whenUnclosed);
  bool more = cursor.openTag(form.child);
  if (!more) cursor.fail("there must be at least one <", form.child, "> element");
  while (more) {
    // A new run for each child, so mult is 1 again and no attribute carries over from the one
    // before.
    Run<Entry> run{.numberOfVariables = numberOfVariables};
    parseAttributes(cursor, form.attributes, run);
    finishChild(cursor, form.child, run, budget);
    // Looks for the next child before this run is stored, because the room left depends on whether
    // one follows.
    more = cursor.openTag(form.child);

    // A following child needs at least one place. With a count of 5, 2 entries stored and another
    // child ahead, the room is 2, so a mult of 3 fails here, before any copy is made.
    const int room = count - countOf(list) - (more ? 1 : 0);
    if (run.mult > room) cursor.fail("attribute ", form.count, " is less than actual number found");
    // A name repeated by `mult` can take far more room than its text in the document. A mult of
    // 1000 with a name of 50 bytes claims 1000 times 100 bytes.
    if (run.mult > 1) claimMemory(cursor, budget, run.mult, 2 * run.entry->name.size());
    // Starts at 1 because the original fills the last place: a mult of 3 makes two copies, and a
    // mult of 1 makes none. The original is moved last, as the copies are made from it.
    for (int i = 1; i < run.mult; ++i) list.push_back(copyOf(*run.entry));
    list.push_back(std::move(run.entry));
  }
  if (countOf(list) < count) {
    cursor.fail("attribute ", form.count, " is greater than actual number found");
  }
  cursor.endTag(form.element);
  return list;
}

}  // namespace

// Must run before the objectives and constraints, which take numberOfVariables from here. The 0
// passed on is not used, since no rule for variables looks at it.
void parseVariables(Cursor& cursor, InstanceData& data, MemoryBudget& budget) {
  data.variables->var = parseList(cursor, variablesForm, 0, budget);
  data.variables->numberOfVariables = countOf(data.variables->var);
}

void parseObjectives(Cursor& cursor, InstanceData& data, MemoryBudget& budget) {
  data.objectives->obj =
      parseList(cursor, objectivesForm, data.variables->numberOfVariables, budget);
  data.objectives->numberOfObjectives = countOf(data.objectives->obj);
}

void parseConstraints(Cursor& cursor, InstanceData& data, MemoryBudget& budget) {
  // The number of variables only fills the shared Run; no rule for constraints reads it.
  data.constraints->con =
      parseList(cursor, constraintsForm, data.variables->numberOfVariables, budget);
  data.constraints->numberOfConstraints = countOf(data.constraints->con);
}

}  // namespace vq
