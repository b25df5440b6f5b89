// SPDX-License-Identifier: GPL-3.0-or-later
// A fixture for searches on a small dictionary written for the test: load it, run a plan on
// it, read the words found as UTF-8.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search_engine.h"
#include "test_support.h"

namespace lexivor::test {

class SearchFixture : public testing::Test {
 protected:
  /// Writes the dictionary (UTF-8 lines with their line ends) and loads it.
  void LoadWords(const std::string& utf8Lines) {
    engine.SlovarFile = dir.Write("dict.txt", W(utf8Lines));
    engine.LoadSlovar(engine.SlovarFile);
  }
  /// The words a run of `plan` finds; the run is expected to get that far.
  std::vector<std::string> Found(const SearchPlan& plan) {
    result = engine.Run(plan, sink);
    EXPECT_EQ(result.outcome, SearchResult::Outcome::Done) << U(result.message);
    return AcceptedWords(result);
  }

  TempDir dir;
  SearchEngine engine;
  SearchSink sink;
  SearchResult result;  ///< the last run's
};

}  // namespace lexivor::test
