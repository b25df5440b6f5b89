// SPDX-License-Identifier: GPL-3.0-or-later
// The bit test on a word's last four characters (the Tail column of the word list): what an
// ending or the end of a mask expects there, and which bits of each byte to compare so that
// exactly the bytes lower-casing alike agree. A character without such bits, and a mask's
// '?' (which also stands for a place of several letters, a vowel or a set), are left out
// (mask byte 0): the letter-by-letter test that follows decides them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lexivor {

struct TailBits {
  uint32_t expected = 0;
  uint32_t mask = 0;

  TailBits() = default;
  /// For a text that the word must end in; `lower` is the code page's lower-casing.
  TailBits(std::string_view ending, const std::array<unsigned char, 256>& lower) {
    const size_t k = ending.size() < 4 ? ending.size() : 4;
    for (size_t j = 0; j < k; ++j) {
      const auto c = static_cast<unsigned char>(ending[ending.size() - 1 - j]);
      if (auto keep = KeptBits(c, lower)) {
        const int shift = 24 - 8 * static_cast<int>(j);
        expected |= uint32_t{c} << shift;
        mask |= uint32_t{*keep} << shift;
      }
    }
  }

  /// Whether a word's Tail agrees with the expected characters.
  bool Passes(uint32_t tail) const { return ((tail ^ expected) & mask) == 0; }

 private:
  // The bits of a byte to compare so that exactly the bytes lower-casing like c agree with c.
  static std::optional<uint8_t> KeptBits(unsigned char c, const std::array<unsigned char, 256>& lower) {
    if (c == 0) return std::nullopt;    // a shorter word's tail holds 0 in front of its start
    if (c == '?') return std::nullopt;  // a mask's one character: any byte
    unsigned differ = 0;
    int alike = 0;
    for (int b = 0; b < 256; ++b)
      if (lower[b] == lower[c]) {
        differ |= static_cast<unsigned>(b) ^ c;
        ++alike;
      }
    if (alike > 2 || (differ & (differ - 1)) != 0) return std::nullopt;
    return static_cast<uint8_t>(~differ);
  }
};

/// The code page's lower-casing as a table the compiler can see into.
const std::array<unsigned char, 256>& LowerTable();

}  // namespace lexivor
