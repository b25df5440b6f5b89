// SPDX-License-Identifier: GPL-3.0-or-later
// Memory probe: the resident memory that the loaded dictionary and its index take, against
// the file's size, then with the index by spelling that searches by meaning make, and the
// peak while each query class runs (a whole-dictionary search reads the file again). Read
// from /proc/self/status, so it runs on Linux only.
#include <cstdio>
#include <fstream>
#include <string>

#include "heap_policy.h"
#include "query_classes.h"
#include "search_engine.h"

namespace {

using namespace lexivor;

// A "VmRSS:"-style field of /proc/self/status, in kB.
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
  return -1;
}

double Mb(double kb) { return kb / 1024.0; }

}  // namespace

int main() {
  lexivor::KeepLargeBlocksInHeap();  // as the programs start
  const std::string path = bench::DictionaryPath();
  SearchEngine engine;
  engine.SlovarFile = path;
  const long before = StatusKb("VmRSS");
  engine.LoadSlovar(path);
  const long loaded = StatusKb("VmRSS") - before;
  const double fileKb = static_cast<double>(engine.Slovar->Bytes().size()) / 1024.0;
  std::printf("dictionary        %s\n", path.c_str());
  std::printf("words             %zu\n", engine.Slovar->size());
  std::printf("file size         %.1f MB\n", Mb(fileKb));
  std::printf("loaded (RSS)      %.1f MB = %.2f x file size (budget 3.00)\n", Mb(loaded), loaded / fileKb);

  // Searches by meaning, each twice, before any other: the second search on the dictionary
  // makes its index by spelling, which is kept for the later ones.
  SearchSink sink;
  for (int pass = 0; pass < 2; ++pass)
    for (const bench::QueryClass& q : bench::MeaningQueryClasses()) engine.Run(q.state, q.settings, q.game, sink);
  const long keyed = StatusKb("VmRSS") - before;
  std::printf("with index by spelling (RSS) %.1f MB = %.2f x file size\n", Mb(keyed), keyed / fileKb);

  for (const bench::QueryClass& q : bench::QueryClasses()) {
    SearchResult result = engine.Run(q.state, q.settings, sink);
    std::printf("peak after %-16s %.1f MB = %.2f x file size (%zu words)\n", q.name.c_str(),
                Mb(StatusKb("VmHWM") - before), (StatusKb("VmHWM") - before) / fileKb, result.AcceptedCount());
  }
  return 0;
}
