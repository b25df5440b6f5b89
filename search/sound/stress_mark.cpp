// SPDX-License-Identifier: GPL-3.0-or-later
// The accent is found in the UTF-8 text, and the letter before it, which is two bytes of
// UTF-8 small or capital, replaced by its capital.
#include "stress_mark.h"

#include "alphabet.h"
#include "cp1251.h"
#include "rhyme_key.h"

namespace lexivor {

std::optional<std::string> AcuteAsCapital(std::string_view utf8) {
  static constexpr std::string_view kAcute = "\xCC\x81";
  std::string word(utf8);
  for (size_t at = word.find(kAcute); at != std::string::npos; at = word.find(kAcute)) {
    word.erase(at, kAcute.size());
    const auto before = cp1251::FromUtf8(word.substr(0, at));
    if (!before || before->empty()) return std::nullopt;
    const auto vowel = static_cast<unsigned char>(before->back());
    if (!IsVowel(vowel)) return std::nullopt;
    const std::string capital = cp1251::ToUtf8(std::string(1, static_cast<char>(UpAlfavit[LetterIndex(vowel)])));
    const size_t letter = cp1251::ToUtf8(before->substr(0, before->size() - 1)).size();
    word.replace(letter, at - letter, capital);
  }
  return word;
}

}  // namespace lexivor
