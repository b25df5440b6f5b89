// SPDX-License-Identifier: GPL-3.0-or-later
// Cutting a mask's middle into pieces, and finding them in a word. Each piece is taken at its
// earliest place after the one before: a later place would only leave less of the word to the
// pieces after it, and the '*' around them take whatever lies between.
#include "mask_pieces.h"

#include <algorithm>

#include "word_mask.h"

namespace lexivor {

static_assert(kMaskMostPlaces <= MaskPieces::kMostPlaces, "a piece of the longest mask fits in a machine word");

MaskPieces::MaskPieces(std::span<const CharSet> middle) {
  for (auto at = middle.begin(); at != middle.end();) {
    const auto end = std::find(at, middle.end(), kMaskRun);
    if (end != at) {
      Piece piece;
      for (auto place = at; place != end; ++place) {
        const uint64_t bit = uint64_t{1} << (place - at);
        for (int cls = 0; cls <= kOtherChar; ++cls)
          if ((*place >> cls) & 1) piece.placesOf[cls] |= bit;
        piece.last = bit;
      }
      pieces_.push_back(piece);
    }
    at = end == middle.end() ? end : end + 1;
  }
}

size_t MaskPieces::EndOfEarliest(const Piece& piece, std::string_view part, size_t from) {
  // Bit p of `open`: the characters read so far end with the piece's first p + 1 places.
  uint64_t open = 0;
  for (size_t i = from; i < part.size(); ++i) {
    open = ((open << 1) | 1) & piece.placesOf[CharClass(static_cast<unsigned char>(part[i]))];
    if (open & piece.last) return i + 1;
  }
  return 0;
}

bool MaskPieces::FoundIn(std::string_view part) const {
  size_t from = 0;
  for (const Piece& piece : pieces_) {
    from = EndOfEarliest(piece, part, from);
    if (from == 0) return false;
  }
  return true;
}

}  // namespace lexivor
