// Cutting a dictionary file into words and indexing them in one pass.
#include "word_list.h"

#include <array>
#include <cstring>

namespace lexivor {
namespace {

constexpr uint64_t kLineEnd = uint64_t{1} << 63;

// Per byte: its letter bit when it is a Russian letter in either case, or kLineEnd for
// CR and LF. One look-up per byte both indexes the word and finds its end.
constexpr std::array<uint64_t, 256> MakeByteInfo() {
  std::array<uint64_t, 256> info{};
  for (int c = 0; c < 256; ++c) {
    int index = LetterIndex(static_cast<unsigned char>(c));
    if (index >= 0) info[c] = LetterBit(index);
  }
  info['\r'] = kLineEnd;
  info['\n'] = kLineEnd;
  return info;
}
constexpr std::array<uint64_t, 256> kByteInfo = MakeByteInfo();

}  // namespace

std::shared_ptr<const WordList> WordList::Parse(std::string bytes) {
  auto list = std::make_shared<WordList>();
  list->bytes_ = std::move(bytes);
  const auto* p = reinterpret_cast<const unsigned char*>(list->bytes_.data());
  const void* nul = std::memchr(p, 0, list->bytes_.size());
  const size_t n = nul ? static_cast<const unsigned char*>(nul) - p : list->bytes_.size();

  auto& entries = list->entries_;
  entries.reserve(n / 10 + 1);
  size_t i = 0;
  while (i < n) {
    const size_t start = i;
    uint64_t letters = 0;
    for (; i < n; ++i) {
      const uint64_t v = kByteInfo[p[i]];
      if (v & kLineEnd) break;
      letters |= v;
    }
    const int first = i > start ? LetterIndex(p[start]) : -1;
    const uint64_t firstBits = static_cast<uint64_t>(first >= 0 ? first : kNoFirstLetter) << kFirstShift;
    entries.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(i - start), letters | firstBits});
    if (i < n && p[i] == '\r') ++i;
    if (i < n && p[i] == '\n') ++i;
  }
  entries.shrink_to_fit();
  return list;
}

std::shared_ptr<const WordList> WordList::Empty() {
  static const std::shared_ptr<const WordList> empty = Parse(std::string());
  return empty;
}

std::string WordList::Format() const {
  std::string out;
  size_t total = 0;
  for (const Entry& e : entries_) total += e.length + 2;
  out.reserve(total);
  for (size_t i = 0; i < size(); ++i) {
    out += (*this)[i];
    out += "\r\n";
  }
  return out;
}

}  // namespace lexivor
