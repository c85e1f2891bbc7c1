#include "instance-formats/nl/NlFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <utility>

#include "VqUtils/Elements.h"
#include "VqUtils/MemoryBudget.h"
#include "VqUtils/Text.h"
#include "instance-formats/nl/NlScreening.h"
#include "instance-formats/nl/NlSource.h"
#include "instance/InstanceElements.h"
// last
#include "instance-formats/nl/AmplLibrary.h"

namespace vq {
namespace {

/// Installed in place of the evaluation routines, so that every node says which operator it is.
std::array<efunc*, 83> amplOperatorNumbers = [] {
  std::array<efunc*, 83> table{};
  for (std::uintptr_t i = 0; i < table.size(); ++i) {
    table[i] = reinterpret_cast<efunc*>(i);  // NOLINT(performance-no-int-to-ptr)
  }
  return table;
}();

/// The suffixes that put variables into special ordered sets: the modeller's, and AMPL's own.
std::array<SufDecl, 2> sosSuffixes{{{const_cast<char*>("sosno"), nullptr, ASL_Sufkind_real},
                                    {const_cast<char*>("sos"), nullptr, ASL_Sufkind_var}}};

/// No model has this bound.
constexpr double unreadBound = -0x1.234567p-1000;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::int64_t definedVariables(const Edaginfo& info) {
  return std::int64_t{info.comb_} + info.comc_ + info.como_ + info.comc1_ + info.como1_;
}

bool allPresent(const cde* bodies, int count) {
  return std::all_of(bodies, bodies + count, [](const cde& body) { return body.e != nullptr; });
}

bool hasEveryObjectiveTerm(const Edaginfo& info) {
  std::size_t terms = 0;
  for (const ograd* term : std::span(info.Ograd_, info.n_obj_)) {
    for (; term != nullptr; term = term->next, ++terms) {
      if (!inRange(term->varno, info.n_var_)) return false;
    }
  }
  return terms >= info.nZo_;
}

/// What a step raises, as the refusal of the file: the step's reason, prefixed with the file's
/// name.
template <class Step>
auto refusingAs(const NlFile& file, Step&& step) {
  try {
    return step();
  } catch (const ErrorClass& error) {
    throw file.refusal(error.message);
  }
}

bool isWhole(const SparseMatrix& matrix, int rows) {
  return matrix.starts[0] == 0 && std::ranges::is_sorted(matrix.starts) &&
         matrix.starts[matrix.startCount - 1] == matrix.valueCount &&
         std::ranges::all_of(matrix.indexes, [&](int row) { return inRange(row, rows); });
}

}  // namespace

void NlFile::Release::operator()(ASL* library) const { ASL_free(&library); }

NlFile::NlFile(const std::string& path) : path_(path), library_(newLibrary()) {
  std::FILE* file = nullptr;
  // The bytes of a stream are let go once the library has its copy.
  if (const std::optional<StreamedNl> streamed = streamOf(path)) {
    file = copyOpened(streamed->bytes, streamed->name);
  } else {
    file = jac0dim_ASL(library(), path.c_str(), countOf(path));
  }
  read(file);
}

NlFile::NlFile(const std::string& path, std::string_view bytes)
    : path_(path), library_(newLibrary()) {
  read(copyOpened(bytes, path));
}

std::unique_ptr<ASL, NlFile::Release> NlFile::newLibrary() {
  std::unique_ptr<ASL, Release> library(ASL_alloc(ASL_read_fg));
  suf_declare_ASL(library.get(), sosSuffixes.data(), sosSuffixes.size());
  return library;
}

std::optional<StreamedNl> NlFile::streamOf(const std::string& path) const {
  try {
    return streamedNl(path);
  } catch (const ErrorClass&) {
    throw refusal("it cannot be read");
  }
}

std::FILE* NlFile::copyOpened(std::string_view bytes, const std::string& name) {
  return refusingAs(*this, [&] { return openForLibrary(library(), bytes, name, libraryName_); });
}

void NlFile::read(std::FILE* opened) {
  std::unique_ptr<std::FILE, CloseFile> file(opened);
  checkHeader(file.get());
  screen(file.get());
  lendArrays();

  graph().I.r_ops_ = amplOperatorNumbers.data();
  graph().p.want_derivs_ = 0;
  fg_read_ASL(library(), file.release(), 0);
  graph().I.r_ops_ = nullptr;
  checkContent();
}

ASL_fg& NlFile::graph() const { return *reinterpret_cast<ASL_fg*>(library()); }

ErrorClass NlFile::refusal(std::string_view reason) const {
  return ErrorClass(concat("Cannot convert the nl file ", path_, ": ", reason));
}

void NlFile::checkHeader(std::FILE* file) const {
  refusingAs(*this, [&] { screenNlHeaderIntegers(library(), file); });
  const Edaginfo& info = library()->i;
  if (info.n_cc_ > 0) throw refusal("complementarity constraints are not supported");
  if (info.n_lcon_ > 0) throw refusal("logical constraints are not supported");
  if (info.nfunc_ > 0) throw refusal("imported functions are not supported");
  if (info.n_con_ == 0 && info.n_obj_ == 0) throw refusal("it has no objective and no constraint");
  if (std::min({info.nfunc_, info.comb_, info.comc_, info.como_, info.comc1_, info.como1_}) < 0) {
    throw refusal(damagedNl);
  }
  refusingAs(*this, [&] { screenNlHeader(library()); });

  // The library and the instance each have their own entry for everything.
  MemoryBudget budget;
  if (!std::in_range<int>(info.nZc_) || !budget.claim(info.nZc_, sizeof(int) + sizeof(double)) ||
      !budget.claim(info.n_var_, 2 * bytesPerOwnedEntry<Variable>) ||
      !std::in_range<int>(info.n_var_ + definedVariables(info) + 1) ||
      !budget.claim(definedVariables(info), 2 * sizeof(cexp)) ||
      !budget.claim(info.n_con_, 2 * bytesPerOwnedEntry<Constraint>) ||
      !budget.claim(info.n_obj_, 2 * bytesPerOwnedEntry<Objective>)) {
    throw refusal("it is too large for the memory");
  }
}

void NlFile::screen(std::FILE* file) const {
  refusingAs(*this,
             [&] { screenNl(library(), file, static_cast<int>(definedVariables(library()->i))); });
}

/// The library fills arrays that it is given. So the instance can take the matrix over, and what
/// the file lacks still holds its mark afterwards.
void NlFile::lendArrays() {
  Edaginfo& info = library()->i;
  matrix_ = std::make_unique<SparseMatrix>(true, info.n_var_ + 1, info.nzc_);
  std::ranges::fill(matrix_->starts, 0);
  std::ranges::fill(matrix_->indexes, -1);
  info.A_colstarts_ = matrix_->starts.data();
  info.A_rownos_ = matrix_->indexes.data();
  info.A_vals_ = matrix_->values.data();

  bounds_.assign(2 * (std::int64_t{info.n_var_} + info.n_con_), unreadBound);
  info.LUv_ = bounds_.data();
  info.LUrhs_ = bounds_.data() + 2 * std::int64_t{info.n_var_};
}

void NlFile::checkContent() const {
  for (const SufDecl& suffix : sosSuffixes) {
    if ((suf_get_ASL(library(), suffix.name, ASL_Sufkind_var)->kind & ASL_Sufkind_input) != 0) {
      throw refusal(concat("special ordered sets (suffix ", suffix.name, ") are not supported"));
    }
  }
  // The library takes a file that ends between two segments for a whole one.
  const Edaginfo& info = library()->i;
  if (!allPresent(graph().I.con_de_, info.n_con_) || !allPresent(graph().I.obj_de_, info.n_obj_) ||
      !hasEveryObjectiveTerm(info) || !isWhole(*matrix_, info.n_con_) ||
      std::ranges::count(bounds_, unreadBound) > 0) {
    throw refusal(damagedNl);
  }
}

}  // namespace vq
