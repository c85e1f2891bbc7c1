/*
 * Moves gathered attribute texts into the typed fields of list entries, converting numbers on the
 * way; a missing text keeps the field's default.
 */
#include "option/vqol/VqoLEntries.h"

#include "VqUtils/Conventions.h"
#include "VqUtils/NumberText.h"

namespace vq {

void VqoLAttributes::copy(Attribute attribute, std::string& field) const {
  if (const auto& text = (*this)[attribute]) field = *text;
}

void VqoLAttributes::copy(Attribute attribute, double& field) const {
  const auto& text = (*this)[attribute];
  if (!text) return;
  // Infinity is stored as the finite infiniteBound, so "-INF" gives -infiniteBound, which the
  // writer turns back into -INF.
  if (*text == "INF") {
    field = infiniteBound;
  } else if (*text == "-INF") {
    field = -infiniteBound;
  } else {
    field = parseDouble(*text).value;
  }
}

void VqoLAttributes::store(OtherOption& entry) const {
  copy(Attribute::name, entry.name);
  copy(Attribute::value, entry.value);
  copy(Attribute::description, entry.description);
}

void VqoLAttributes::store(PathPair& entry) const {
  copy(Attribute::from, entry.from);
  copy(Attribute::to, entry.to);
  // Exact match: "TRUE", "1" or a missing attribute all give false.
  entry.makeCopy = (*this)[Attribute::makeCopy] == "true";
}

void VqoLAttributes::store(SOSWeights& entry) const {
  entry.sosIdx = index;
  // The text only signals presence; without it the entry's own default weight stays.
  if ((*this)[Attribute::groupWeight]) entry.groupWeight = groupWeight;
}

void VqoLAttributes::store(InitDualVarValue& entry) const {
  entry.idx = index;
  copy(Attribute::lower, entry.lbDualValue);
  copy(Attribute::upper, entry.ubDualValue);
}

}  // namespace vq
