// SPDX-License-Identifier: GPL-3.0-or-later
// Looking a crossword clue up: the whole phrase, then its head noun below it; a head that names
// a relation; the head noun with the other words as a tie-break; the ranking of the words found.
#include "clue.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <unordered_map>

#include "commonness.h"
#include "cp1251.h"
#include "relations.h"
#include "thesaurus.h"

namespace lexivor {
namespace {

// A modifier's words found among a candidate's: far above any score of the index (1..99).
constexpr int kModifierBonus = 100;
// The keys a modifier's stem may open: enough for its forms' phrases, few enough to stay quick.
constexpr size_t kMostStemKeys = 64;
// A word the index lacks answered by the thesaurus: its synonyms scored down from here, in the
// thesaurus's order, as the index scores the thesaurus's own.
constexpr int kFirstSynonymScore = 99;

// ClueScore counts in hundredths of the index's points, so that commonness can part the many
// words of one score.
constexpr int kScoreScale = 100;
// What the rarest word loses, in the index's points: a rare word goes below a common one of a
// like score, while a modifier's bonus still outweighs it. The loss falls off with the fourth
// power of the word's rarity, so that it is the rare words that go down (one of middling
// commonness, 500 of 1000, loses a sixteenth of it): the commonest words are often reached
// through another sense of an English word (случай for vessel) and are lifted hardly at all.
constexpr double kRarestCost = 60;
constexpr double kRarityPower = 4;

// How much lower `word` ranks for its rarity, in ClueScore's units. A name the scores lack (the
// index spells names capitalised) costs nothing: the scores know common nouns only.
int RarityCost(const Commonness& commonness, const std::string& word) {
  const uint16_t common = commonness.Score(word);
  const unsigned char first = word.empty() ? 0 : static_cast<unsigned char>(word[0]);
  if (common == 0 && cp1251::Lower(first) != first) return 0;
  const double rarity = 1.0 - static_cast<double>(common) / Commonness::kMostScore;
  return static_cast<int>(std::lround(kScoreScale * kRarestCost * std::pow(rarity, kRarityPower)));
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word += static_cast<char>(cp1251::Lower(static_cast<unsigned char>(c)));
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
  return text;
}

bool EndsWithAny(const std::string& word, std::initializer_list<const char*> endings) {
  return std::any_of(endings.begin(), endings.end(), [&](const char* ending) {
    const std::string e = cp1251::Literal(ending);
    return word.size() > e.size() + 1 && word.ends_with(e);
  });
}

bool IsAdjective(const std::string& word) {
  return EndsWithAny(word, {"ый", "ий", "ой", "ая", "яя", "ое", "ее", "ые", "ие", "ого", "его", "ому", "ему",
                            "ым", "ую", "юю", "ых", "их"});
}

bool IsPreposition(const std::string& word) {
  static const std::vector<std::string> kPrepositions = [] {
    std::vector<std::string> words;
    for (const char* w : {"в", "во", "на", "из", "у", "с", "со", "для", "о", "об", "под", "над", "к", "по", "от",
                          "до", "за", "при", "и", "или", "без"})
      words.push_back(cp1251::Literal(w));
    return words;
  }();
  return std::find(kPrepositions.begin(), kPrepositions.end(), word) != kPrepositions.end();
}

// The beginning that a word's forms share, near enough: хищная, хищный → хищн.
std::string Stem(const std::string& word) {
  const size_t cut = word.size() >= 7 ? 3 : word.size() >= 5 ? 2 : 0;
  return MeaningKey(word.substr(0, word.size() - cut));
}

// The links of `from` (a word or a phrase of the index), each told where it came from.
void Append(MeaningCondition& meaning, const std::vector<RelationLink>& links, const std::string& from) {
  for (const RelationLink& link : links) {
    meaning.Related.push_back(link.word);
    meaning.Relations.push_back(link.relation);
    meaning.Scores.push_back(link.score);
    meaning.From.push_back(from);
  }
}

// Every word found so far above any that a head noun and its modifiers can add.
void RaiseAll(MeaningCondition& meaning, int bonus) {
  for (int& score : meaning.Scores) score += bonus;
}

void AppendSynonyms(MeaningCondition& meaning, const std::vector<std::string>& words, const std::string& from) {
  for (size_t i = 0; i < words.size(); ++i) {
    meaning.Related.push_back(words[i]);
    meaning.Relations.push_back(Relation::Synonym);
    meaning.Scores.push_back(std::max(1, kFirstSynonymScore - static_cast<int>(i)));
    meaning.From.push_back(from);
  }
}

// The word's links: the index's, else the thesaurus's synonyms; false when neither knows it.
bool LookUpWord(const Relations* relations, const Thesaurus& thesaurus, const std::string& word,
                MeaningCondition& meaning) {
  if (relations) {
    if (auto links = relations->Links(word)) return Append(meaning, *links, word), true;
  }
  auto synonyms = thesaurus.Related(word);
  if (!synonyms) return false;
  if (relations)
    AppendSynonyms(meaning, *synonyms, word);
  else  // the thesaurus alone ranks nothing: the words keep the order the search gives them
    meaning.Related = std::move(*synonyms);
  return true;
}

// The word's nominative near enough, for a noun after the head (столица Франции → франция):
// the first spelling with its ending changed that the index knows, else the word's own. The
// word's own comes last, for a genitive is often a plural's key too (ноги: legs, not нога's parts).
std::optional<std::string> Nominative(const Relations& relations, const std::string& word) {
  static const std::vector<std::pair<std::string, std::string>> kEndings = [] {
    std::vector<std::pair<std::string, std::string>> endings;
    for (auto [from, to] : std::initializer_list<std::pair<const char*, const char*>>{
             {"ии", "ия"}, {"и", "а"}, {"и", "я"}, {"и", "ь"}, {"и", ""}, {"ы", "а"}, {"ы", ""},
             {"а", "о"}, {"а", ""}, {"я", "ь"}, {"я", "е"}, {"е", "а"}, {"е", "я"}, {"у", "а"}, {"ок", "ки"},
             {"ка", "ок"}, {"ца", "ец"}, {"ек", "ка"}, {"", "а"}, {"", "я"}, {"ей", "ь"}, {"ов", ""}, {"", ""}})
      endings.emplace_back(cp1251::Literal(from), cp1251::Literal(to));
    return endings;
  }();
  for (const auto& [from, to] : kEndings) {
    if (!word.ends_with(from) || word.size() < from.size() + 2) continue;
    const std::string candidate = word.substr(0, word.size() - from.size()) + to;
    if (relations.Links(candidate)) return candidate;
  }
  return std::nullopt;
}

// A head that names no thing but a relation to the noun after it: часть лица, порода собак.
std::optional<Relation> RelationOfHead(const std::string& head) {
  for (const char* word : {"часть", "деталь"})
    if (head == cp1251::Literal(word)) return Relation::Part;
  for (const char* word : {"порода", "вид", "сорт", "разновидность", "тип"})
    if (head == cp1251::Literal(word)) return Relation::Kind;
  return std::nullopt;
}

// A clue whose head names a relation: the links of the noun after it, those of the relation first.
bool LookUpByRelation(const Relations& relations, const std::vector<std::string>& words, MeaningCondition& meaning) {
  const std::optional<Relation> relation = RelationOfHead(words[0]);
  if (!relation || words.size() < 2) return false;
  const std::optional<std::string> noun = Nominative(relations, words.back());
  if (!noun) return false;
  Append(meaning, *relations.Links(*noun), *noun);
  for (size_t i = 0; i < meaning.Related.size(); ++i)
    if (meaning.Relations[i] == *relation || (*relation == Relation::Kind && meaning.Relations[i] == Relation::Instance))
      meaning.Scores[i] += kModifierBonus;
  meaning.Answered = *noun;
  if (auto own = relations.Links(words[0])) Append(meaning, *own, words[0]);  // часть книги: глава
  return true;
}

// Raises the candidates that a modifier's stem reaches too: a key that begins with it links them.
void BreakTies(const Relations& relations, const std::vector<std::string>& modifiers, MeaningCondition& meaning) {
  std::unordered_map<std::string, size_t> at;
  for (size_t i = 0; i < meaning.Related.size(); ++i) at.emplace(MeaningKey(meaning.Related[i]), i);
  for (const std::string& modifier : modifiers) {
    std::vector<bool> raised(meaning.Related.size(), false);
    const auto raise = [&](std::string_view, std::vector<RelationLink> links) {
      for (const RelationLink& link : links)
        if (auto found = at.find(MeaningKey(link.word)); found != at.end()) raised[found->second] = true;
    };
    relations.WithPrefix(Stem(modifier), kMostStemKeys, raise);
    if (!IsAdjective(modifier))
      if (const auto noun = Nominative(relations, modifier)) raise(*noun, *relations.Links(*noun));
    for (size_t i = 0; i < raised.size(); ++i)
      if (raised[i]) meaning.Scores[i] += kModifierBonus;
  }
}

// A clue of several words names a kind and asks for a thing of it (морская птица: чайка), seldom
// for what it is a kind of (животное, фауна): those words score half, the bonuses of the phrase
// and its modifiers too, so that they go below the kinds the same bonuses raise.
void LowerWhatItIsAKindOf(MeaningCondition& meaning) {
  for (size_t i = 0; i < meaning.Related.size() && i < meaning.Scores.size(); ++i)
    if (meaning.Relations[i] == Relation::KindOf) meaning.Scores[i] /= 2;
}

// A clue never answers itself: морская птица is no птица, and столица Японии no Япония. Its own
// words, and the word that answered it, go below every other (they stay found, as the search
// may ask for the word itself).
void RankTheClueLast(const std::vector<std::string>& words, MeaningCondition& meaning) {
  std::vector<std::string> own;
  for (const std::string& word : words) own.push_back(MeaningKey(word));
  if (!meaning.Answered.empty()) own.push_back(MeaningKey(meaning.Answered));
  for (size_t i = 0; i < meaning.Related.size() && i < meaning.Scores.size(); ++i)
    if (std::find(own.begin(), own.end(), MeaningKey(meaning.Related[i])) != own.end()) meaning.Scores[i] = 0;
}

std::string UnknownClueMessage(const std::vector<std::string>& words, bool withRelations) {
  const std::string where = cp1251::Literal(withRelations ? "ни в словаре синонимов, ни в указателе связей"
                                                           : "в словаре синонимов");
  if (words.size() == 1) return cp1251::Literal("Слово «") + words[0] + cp1251::Literal("» не найдено ") + where;
  return cp1251::Literal("Не найдено ни фразы «") + Joined(words, " ") + cp1251::Literal("», ни слов «") +
         Joined(words, cp1251::Literal("», «")) + cp1251::Literal("» ") + where;
}

// The head noun of a clue's words: the first that is no adjective nor preposition and that
// `known` accepts, else the first `known` accepts; words.size() when there is none.
size_t HeadWord(const std::vector<std::string>& words, const std::function<bool(const std::string&)>& known) {
  size_t fallback = words.size();
  for (size_t i = 0; i < words.size(); ++i) {
    if (IsPreposition(words[i]) || !known(words[i])) continue;
    if (!IsAdjective(words[i])) return i;
    if (fallback == words.size()) fallback = i;
  }
  return fallback;
}

}  // namespace

MeaningCondition LookUpClue(const Relations* relations, const Thesaurus& thesaurus, std::string_view clue) {
  const std::vector<std::string> words = Words(clue);
  MeaningCondition meaning;
  meaning.Word = Joined(words, " ");
  if (words.empty()) return meaning;
  bool whole = false;
  if (words.size() > 1 && relations) {
    if (auto links = relations->Links(meaning.Word)) {
      Append(meaning, *links, meaning.Word);
      RaiseAll(meaning, kModifierBonus * static_cast<int>(words.size()));
      meaning.Answered = meaning.Word;
      whole = true;
    }
  }
  if (!whole && words.size() > 1 && relations && LookUpByRelation(*relations, words, meaning)) return meaning;
  const size_t head = HeadWord(words, [&](const std::string& word) {
    return (relations && relations->Links(word)) || thesaurus.Related(word);
  });
  // A phrase the index holds has its own words first, and below them its head noun's, the way
  // a phrase it lacks has them: морская птица links a few seabirds, птица reaches чайка too.
  if (head < words.size() && LookUpWord(relations, thesaurus, words[head], meaning)) {
    if (!whole) meaning.Answered = words[head];
    std::vector<std::string> modifiers;
    for (size_t i = 0; i < words.size(); ++i)
      if (i != head && !IsPreposition(words[i])) modifiers.push_back(words[i]);
    if (relations) BreakTies(*relations, modifiers, meaning);
  }
  if (relations && words.size() > 1) LowerWhatItIsAKindOf(meaning);
  if (relations) RankTheClueLast(words, meaning);
  if (meaning.Related.empty() && (words.size() > 1 || relations))
    meaning.Unknown = UnknownClueMessage(words, relations != nullptr);
  return meaning;
}

int ClueScore(const MeaningCondition& meaning, size_t related, const Commonness* commonness) {
  const int score = kScoreScale * (related < meaning.Scores.size() ? meaning.Scores[related] : 0);
  if (!commonness || related >= meaning.Related.size()) return score;
  return score - RarityCost(*commonness, meaning.Related[related]);
}

std::unordered_map<std::string, size_t> BestLinks(const MeaningCondition& meaning) {
  std::unordered_map<std::string, size_t> best;
  for (size_t i = 0; i < meaning.Related.size(); ++i) {
    auto [at, added] = best.emplace(MeaningKey(meaning.Related[i]), i);
    if (!added && ClueScore(meaning, i) > ClueScore(meaning, at->second)) at->second = i;
  }
  return best;
}

std::vector<std::string> RankedByClue(const MeaningCondition& meaning, std::vector<std::string> words,
                                      const Commonness* commonness) {
  // The best link of each word by its relation score alone; commonness is then looked up only
  // for the words found, some hundreds at most.
  const std::unordered_map<std::string, size_t> best = BestLinks(meaning);
  std::vector<std::pair<int, std::string>> scored;
  scored.reserve(words.size());
  for (std::string& word : words) {
    const auto at = best.find(MeaningKey(word));
    const int score = at == best.end() ? std::numeric_limits<int>::min() : ClueScore(meaning, at->second, commonness);
    scored.emplace_back(score, std::move(word));
  }
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < words.size(); ++i) words[i] = std::move(scored[i].second);
  return words;
}

}  // namespace lexivor
