// SPDX-License-Identifier: GPL-3.0-or-later
// From letters to sounds: each letter becomes a sound (or two: я after a vowel is j a), a
// consonant softens before е ё и ю я ь, and then the rules that work across letters run over
// the sounds: clusters that lose a consonant, double consonants as one, voicing by the next
// obstruent and devoicing at the end. Only the sounds from a few letters before the stress on
// are made, and from the one before the stress on kept.
#include "rhyme_key.h"

#include <algorithm>
#include <array>
#include <vector>

#include "cp1251.h"

namespace lexivor {
namespace {

constexpr unsigned char kYo = 0xB8;
constexpr unsigned char kA = 0xE0;  // а; а..я run on to 0xFF

// The letters by their place in а..я (ё apart): what each sounds as.
enum Letter : int { a, b, v, g, d, e, zh, z, i, j, k, l, m, n, o, p, r, s, t, u, f, h, c, ch, sh, sch, hard, y, soft, eh, yu, ya };
constexpr int kYoLetter = 32;

int LetterOf(unsigned char c) {
  c = cp1251::Lower(c);
  if (c == kYo) return kYoLetter;
  return c >= kA ? c - kA : -1;
}

struct Sound {
  char symbol = 0;
  bool vowel = false, soft = false, stressed = false;
};

constexpr std::array<char, 32> kConsonant = {0,   'b', 'v', 'g', 'd', 0,   'Z', 'z', 0,   'j', 'k',
                                             'l', 'm', 'n', 0,   'p', 'r', 's', 't', 0,   'f', 'x',
                                             'c', 'C', 'S', 'W', 0,   0,   0,   0,   0,   0};

bool Softening(int letter) { return letter == e || letter == i || letter == yu || letter == ya || letter == kYoLetter; }
bool Iotated(int letter) { return letter == e || letter == yu || letter == ya || letter == kYoLetter; }
bool VowelLetter(int letter) {
  return letter == a || letter == o || letter == u || letter == y || letter == eh || letter == i || Iotated(letter);
}
// ж ш ц are hard whatever follows; ч щ й soft without being marked, as they have no hard pair.
bool TakesSoftness(char symbol) { return symbol && std::string_view("ZScCWj").find(symbol) == std::string_view::npos; }

char VowelSymbol(int letter, bool stressed) {
  switch (letter) {
    case a: case ya: return stressed ? 'A' : 'a';
    case o: case kYoLetter: return stressed ? 'O' : 'a';
    case u: case yu: return stressed ? 'U' : 'u';
    case e: case eh: return stressed ? 'E' : 'i';
    case i: return stressed ? 'I' : 'i';
    default: return stressed ? 'I' : 'y';  // ы: и and ы are one stressed vowel in rhyme
  }
}

// The sounds from a few letters before the stressed vowel on: enough for the consonant before
// it and for every rule that reaches across to it.
std::vector<Sound> Sounds(std::string_view word, size_t stressed) {
  constexpr size_t kLettersBefore = 3;
  std::vector<Sound> sounds;
  sounds.reserve(word.size() - stressed + kLettersBefore + 2);
  const size_t from = stressed > kLettersBefore ? stressed - kLettersBefore : 0;
  int before = from > 0 ? LetterOf(static_cast<unsigned char>(word[from - 1])) : -1;  // -1 at the start
  for (size_t at = from; at < word.size(); ++at) {
    const int letter = LetterOf(static_cast<unsigned char>(word[at]));
    if (letter < 0) continue;  // a hyphen joins, it does not sound
    if (letter == soft || letter == hard) {
      if (letter == soft && !sounds.empty() && TakesSoftness(sounds.back().symbol) && !sounds.back().vowel)
        sounds.back().soft = true;
    } else if (VowelLetter(letter)) {
      const bool afterConsonant = before >= 0 && !VowelLetter(before) && before != soft && before != hard;
      if (Iotated(letter) && !afterConsonant) sounds.push_back({'j'});
      if (letter == i && before == soft) sounds.push_back({'j'});
      if (afterConsonant && Softening(letter) && !sounds.empty() && TakesSoftness(sounds.back().symbol))
        sounds.back().soft = true;
      char symbol = VowelSymbol(letter, at == stressed);
      // After the hard ж ш ц an unstressed е is the reduced vowel of а and о (солнце, даже).
      if (symbol == 'i' && (letter == e || letter == eh) && afterConsonant && !sounds.empty() &&
          std::string_view("ZSc").find(sounds.back().symbol) != std::string_view::npos)
        symbol = 'a';
      sounds.push_back({symbol, true, false, at == stressed});
    } else {
      sounds.push_back({kConsonant[letter]});
    }
    before = letter;
  }
  return sounds;
}

constexpr std::string_view kVoiced = "bvgdZz", kVoiceless = "pfktSs";

bool Obstruent(char s) { return kVoiced.find(s) != std::string_view::npos || std::string_view("pfktSscCWx").find(s) != std::string_view::npos; }

// Voicing goes by the next sound, from the end back: devoiced at the end and before a voiceless
// obstruent, voiced before a voiced one but в (which takes voicing and gives none).
void Assimilate(std::vector<Sound>& sounds) {
  int next = 0;  // 0 the end, 1 voiceless, 2 voiced, 3 neither
  for (size_t k = sounds.size(); k-- > 0;) {
    Sound& s = sounds[k];
    if (s.vowel || !Obstruent(s.symbol)) {
      next = 3;
      continue;
    }
    const size_t voiced = kVoiced.find(s.symbol), voiceless = kVoiceless.find(s.symbol);
    if ((next == 0 || next == 1) && voiced != std::string_view::npos) s.symbol = kVoiceless[voiced];
    if (next == 2 && voiceless != std::string_view::npos) s.symbol = kVoiced[voiceless];
    next = (s.symbol == 'v' || kVoiced.find(s.symbol) == std::string_view::npos) ? (s.symbol == 'v' ? 3 : 1) : 2;
  }
}

bool Is(const std::vector<Sound>& sounds, size_t at, char symbol) {
  return at < sounds.size() && !sounds[at].vowel && sounds[at].symbol == symbol;
}

// Whether the consonant at k is not heard between its neighbours: т between с and н or л
// (честный, счастливый), д between з and н (поздно) or р and ц (сердце), л before н ц (солнце),
// the first в of вств (чувство).
bool Lost(const std::vector<Sound>& sounds, size_t k, const std::vector<Sound>& out) {
  const char sym = sounds[k].symbol;
  const char prev = out.empty() || out.back().vowel ? 0 : out.back().symbol;
  if (sym == 't') return (prev == 's' || prev == 'z') && (Is(sounds, k + 1, 'n') || Is(sounds, k + 1, 'l'));
  if (sym == 'd') return (prev == 'z' && Is(sounds, k + 1, 'n')) || (prev == 'r' && Is(sounds, k + 1, 'c'));
  if (sym == 'l') return Is(sounds, k + 1, 'n') && Is(sounds, k + 2, 'c');
  if (sym == 'v') return Is(sounds, k + 1, 's') && Is(sounds, k + 2, 't') && Is(sounds, k + 3, 'v');
  return false;
}

// The rules across letters that change what a rhyme hears: т с (-тся, -ться) as ц; с ч as щ;
// a consonant lost between two (честный, поздно, солнце, сердце, чувство); г before к, ч as х.
void Simplify(std::vector<Sound>& sounds) {
  std::vector<Sound> out;
  for (size_t k = 0; k < sounds.size(); ++k) {
    Sound s = sounds[k];
    const char sym = s.vowel ? 0 : s.symbol;
    if ((sym == 't' || sym == 'd') && Is(sounds, k + 1, 's')) {
      out.push_back({'c'});
      ++k;
      continue;
    }
    if ((sym == 's' || sym == 'z' || sym == 'Z') && Is(sounds, k + 1, 'C')) {
      out.push_back({'W'});
      ++k;
      continue;
    }
    if (sym == 'g' && (Is(sounds, k + 1, 'k') || Is(sounds, k + 1, 'C'))) s.symbol = 'x';
    if (Lost(sounds, k, out)) continue;
    // A double consonant sounds as one, as the second of them.
    if (!s.vowel && !out.empty() && !out.back().vowel && out.back().symbol == s.symbol) out.pop_back();
    out.push_back(s);
  }
  sounds = std::move(out);
}

// -ого, -его of adjectives and pronouns: г sounds as в, but in the adverbs много, строго,
// дорого, убого ... (whole words: голубого ends as убого does and says в).
void GenitiveG(std::string_view word, std::vector<Sound>& sounds) {
  static const std::string kOgo = cp1251::Literal("ого"), kEgo = cp1251::Literal("его");
  static const std::vector<std::string> kAdverbs = [] {
    std::vector<std::string> adverbs;
    for (const char* adverb : {"много", "немного", "премного", "строго", "нестрого", "дорого", "недорого", "убого",
                               "полого", "отлого", "разлого"})
      adverbs.push_back(cp1251::Literal(adverb));
    return adverbs;
  }();
  if (word.size() < 4 || sounds.size() < 2 || !Is(sounds, sounds.size() - 2, 'g')) return;
  std::string end(word.substr(word.size() - 3));
  for (char& c : end) c = static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  if (end != kOgo && end != kEgo) return;
  std::string lower(word);
  for (char& c : lower) c = static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
  if (std::find(kAdverbs.begin(), kAdverbs.end(), lower) == kAdverbs.end()) sounds[sounds.size() - 2].symbol = 'v';
}

void Append(std::string& key, const Sound& s) {
  key += s.symbol;
  if (s.soft) key += '\'';
}

}  // namespace

bool IsVowel(unsigned char c) {
  const int letter = LetterOf(c);
  return letter >= 0 && VowelLetter(letter);
}

std::string RhymeKey(std::string_view word, size_t stressed) {
  if (stressed >= word.size() || !IsVowel(static_cast<unsigned char>(word[stressed]))) return {};
  std::vector<Sound> sounds = Sounds(word, stressed);
  GenitiveG(word, sounds);
  Simplify(sounds);
  Assimilate(sounds);
  size_t from = 0;
  while (from < sounds.size() && !sounds[from].stressed) ++from;
  if (from == sounds.size()) return {};
  std::string key;
  // An open rhyme: the vowel alone is too little; the consonant before it is heard with it.
  if (from + 1 == sounds.size() && from > 0 && !sounds[from - 1].vowel) Append(key, sounds[from - 1]);
  for (size_t k = from; k < sounds.size(); ++k) Append(key, sounds[k]);
  return key;
}

std::string NearRhymeKey(std::string_view exactKey) {
  static constexpr std::string_view kFrom = "bpvfgkxdtzscZSWCmnlrjaiyu", kTo = "PPFFKKKTTSSSZZZZNNLLJaiiu";
  // An open rhyme's consonant before the vowel (the key is that consonant and one vowel).
  size_t start = 0;
  if (!exactKey.empty() && std::string_view("AOUEI").find(exactKey.back()) != std::string_view::npos &&
      exactKey.size() > 1)
    start = exactKey.size() - 1;
  std::string key;
  for (size_t k = start; k < exactKey.size(); ++k) {
    const char c = exactKey[k];
    if (c == '\'') continue;
    const size_t at = kFrom.find(c);
    key += at == std::string_view::npos ? c : kTo[at];
  }
  return key;
}

std::optional<size_t> MarkedStress(std::string_view word) {
  std::optional<size_t> capital, yo, only;
  size_t vowels = 0, capitals = 0;
  for (size_t at = 0; at < word.size(); ++at) {
    const auto c = static_cast<unsigned char>(word[at]);
    if (!IsVowel(c)) continue;
    ++vowels;
    only = at;
    if (cp1251::Lower(c) != c) {
      ++capitals;
      capital = at;
    }
    if (cp1251::Lower(c) == kYo) yo = at;
  }
  // A word in capitals throughout marks nothing.
  if (capitals == 1 && vowels > 1) return capital;
  if (capitals > 1 && capitals < vowels) return std::nullopt;
  if (vowels == 1) return only;
  return yo;
}

}  // namespace lexivor
