// SPDX-License-Identifier: GPL-3.0-or-later
// The encodings a word list comes in. The dictionary format is Windows-1251; many lists people
// download are UTF-8, which read byte for byte would give mojibake ("РєРѕС‚"). Some Windows-1251
// texts are valid UTF-8 too ("Сё" is the UTF-8 of Ѹ), so validity alone does not decide: the
// UTF-8 reading must also give Russian letters that no Windows-1251 Russian word can give.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace lexivor {

/// How the bytes of a dictionary file are read.
enum class DictionaryEncoding {
  Detect,  ///< as DetectEncoding says
  Cp1251,
  Utf8,
};

/// A UTF-8 dictionary that Windows-1251 cannot hold.
class EncodingError : public std::runtime_error {
 public:
  explicit EncodingError(size_t line);
  /// The line (from 1) that failed.
  size_t Line() const { return line_; }

 private:
  size_t line_;
};

/// How `bytes`, up to the first NUL byte (which ends a dictionary's text), are to be read:
/// Utf8 when they open with the byte-order mark, or when they are valid UTF-8 whose Russian
/// letters (А..я, Ё, ё) outnumber its characters that Windows-1251 cannot hold and are not all
/// и and Ш; else Cp1251. Never throws.
///
/// Why и and Ш: a Windows-1251 text is valid UTF-8 only where every capital В..Я stands before
/// one byte of 80..BF (ё, Ё, the code page's punctuation and other Slavic letters), every small
/// letter before two or three of them (а..у but н alone can), and no such byte stands
/// elsewhere. Of the Russian letters only ё and Ё are such bytes, and a capital before one of
/// them decodes to a Russian letter only when it is Р: "Рё" is the UTF-8 of и and "РЁ" of Ш,
/// while "Сё", "Тё", "Уё", "СЁ", "ТЁ", "УЁ" give Ѹ Ҹ Ӹ Ѩ Ҩ Ө, the other capitals Latin, Greek,
/// Armenian… characters, the small letters characters past U+07FF. So a Windows-1251 list of
/// Russian words, with any ASCII among them, is never taken for UTF-8, while a UTF-8 Russian
/// list is, unless и and Ш are all its Russian letters (the one word "и", read as "Рё";
/// --encoding utf-8 reads it right). The count against characters Windows-1251 lacks keeps out
/// most Windows-1251 lists that set punctuation right after Р or С ("С…" is the UTF-8 of х):
/// other capitals before it read as such characters ("Т…" as U+0485), while the punctuation of
/// a UTF-8 list (« » — №) is all in the code page.
DictionaryEncoding DetectEncoding(std::string_view bytes);

/// UTF-8 bytes as Windows-1251, up to the first NUL byte; the NUL and what follows it are
/// kept as they are, so that the word list still ends there. A leading byte-order mark is
/// dropped. Throws EncodingError naming the first line (counted from 1) that is not valid
/// UTF-8 or holds a character the code page cannot hold.
std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace lexivor
