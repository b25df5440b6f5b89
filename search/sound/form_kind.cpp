// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of form, from the head words the stress data names for each family.
#include "form_kind.h"

#include "stress_index.h"

namespace lexivor {

// From the entry's own flag and count of families, not its head words' entries: the rhymes
// of a word are thousands of entries all over the data, and reading their heads too would
// cost a cache miss or two each.
std::string FormKinds(const StressIndex& index, uint32_t entry) {
  std::string kinds;
  if (!index.NamesHeads()) return kinds;
  const bool head = index.IsHead(entry);
  if (head) kinds += '=';
  if (index.Families(entry).size() > (head ? 1u : 0u)) kinds += index.Word(entry).back();
  return kinds;
}

bool SameKind(const std::string& a, const std::string& b) {
  return a.find_first_of(b) != std::string::npos;
}

}  // namespace lexivor
