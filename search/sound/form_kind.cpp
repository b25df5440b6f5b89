// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of form, from the head words the stress data names for each family.
#include "form_kind.h"

#include "stress_index.h"

namespace lexivor {

std::string FormKinds(const StressIndex& index, uint32_t entry) {
  std::string kinds;
  const std::string_view word = index.Word(entry);
  for (uint32_t family : index.Families(entry)) {
    const int64_t head = index.HeadOf(family);
    if (head < 0) continue;
    const char kind = head == entry ? '=' : word.back();
    if (kinds.find(kind) == std::string::npos) kinds += kind;
  }
  return kinds;
}

bool SameKind(const std::string& a, const std::string& b) {
  return a.find_first_of(b) != std::string::npos;
}

}  // namespace lexivor
