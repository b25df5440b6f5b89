// SPDX-License-Identifier: GPL-3.0-or-later
// Plays "5 букв" with every word of an answer list as the hidden answer, always taking the
// first suggestion, and prints a Markdown table: games, the average and worst number of
// guesses, how many games took 1..6 guesses and more, and the time per suggestion, for
// guesses from the answers' list, from every five-letter word form, and in hard mode, each
// with every answer alike and with the answers weighted by how likely a game picks them (the
// commonness beside the dictionaries); with weights, also the average over the words the
// judged sample (data/five-letter-answers.tsv) marks as a game's answers, tuned and unseen
// part apart, beside the words it marks rare. With --svg it draws the histograms.
//
// The games share their beginnings: the first guess is the same in every game, the second
// depends only on the first colours, and so on. So the games are played all at once as a
// tree: at each position the suggestion splits the candidates by the colours the answer
// would give, and each group is played on; every suggestion is made once.
//
// Usage: lexivor-self-play [--answers FILE] [--by expected|information] [--svg FILE]
//                          [--threshold T] [--width W] [--floor F] [--only weighted]
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <string>
#include <vector>

#include "answer_weight.h"
#include "colour_pattern.h"
#include "commonness.h"
#include "cp1251.h"
#include "game_lists.h"
#include "guess_ranker.h"
#include "hard_mode.h"
#include "heap_policy.h"

namespace {

using namespace lexivor;
using Clock = std::chrono::steady_clock;

constexpr int kMostShown = 6;  // the histogram's last column counts the games over six guesses

struct Setting {
  const char* name;
  bool formsAsGuesses;
  bool hard;
  bool weighted;
};

// The judged sample: whether a game picks the word, and the part it was drawn into.
struct Judged {
  bool answer;
  bool tuned;
};

using JudgedSample = std::unordered_map<std::string, Judged>;

struct Results {
  std::vector<size_t> games;  ///< [n]: games won with n guesses (index kMostShown + 1: more)
  std::map<std::string, size_t, std::less<>> turns;  ///< guesses each answer took
  size_t total = 0, guesses = 0, worst = 0, suggestions = 0;
  double firstMs = 0, allMs = 0;
};

class SelfPlay {
 public:
  SelfPlay(const std::vector<std::string>& pool, RankBy by, bool hard, const std::unordered_map<std::string_view, double>* weights)
      : pool_(bench::Views(pool)), by_(by), hard_(hard), weights_(weights) {
    results_.games.assign(kMostShown + 2, 0);
  }

  Results Play(const std::vector<std::string>& answers) {
    Play(bench::Views(answers), {}, 1);
    return results_;
  }

 private:
  // The candidates at a position reached by `clues`; `turn` is the number of the next guess.
  void Play(const std::vector<std::string_view>& candidates, std::vector<GuessClue> clues, size_t turn) {
    const std::string_view guess = Suggest(candidates, clues);
    std::map<ColourPattern, std::vector<std::string_view>> groups;
    for (std::string_view answer : candidates) groups[Colour(guess, answer)].push_back(answer);
    for (auto& [pattern, group] : groups) {
      if (pattern == AllGreen(5)) {
        Won(turn, group[0]);
        continue;
      }
      clues.push_back({std::string(guess), pattern});
      Play(group, clues, turn + 1);
      clues.pop_back();
    }
  }

  // The first suggestion; a guess that leaves every candidate together is never taken (a
  // guess that may be the answer splits itself off).
  std::string_view Suggest(const std::vector<std::string_view>& candidates, const std::vector<GuessClue>& clues) {
    const HardModeRule rule = HardModeRule::FromClues(clues, YoFold::Apart);
    const auto started = Clock::now();
    std::vector<double> weights;
    if (weights_)
      for (std::string_view word : candidates) weights.push_back(weights_->at(word));
    const auto ranking = RankGuesses(pool_, candidates,
                                     {.by = by_,
                                      .hard = hard_ ? &rule : nullptr,
                                      .best = 1,
                                      .weights = weights,
                                      .turnsLeft = int(kMostShown - clues.size())});
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (results_.suggestions++ == 0) results_.firstMs = ms;
    results_.allMs += ms;
    if (ranking->best.empty() || ranking->best[0].sumOfSquares == uint64_t{candidates.size()} * candidates.size())
      return candidates[0];
    return pool_[ranking->best[0].guess];
  }

  void Won(size_t turn, std::string_view answer) {
    results_.turns.emplace(std::string(answer), turn);
    ++results_.games[std::min<size_t>(turn, kMostShown + 1)];
    ++results_.total;
    results_.guesses += turn;
    results_.worst = std::max(results_.worst, turn);
  }

  std::vector<std::string_view> pool_;
  RankBy by_;
  bool hard_;
  const std::unordered_map<std::string_view, double>* weights_;
  Results results_;
};

// The average over the answers the judged sample marks `answer`, of its tuned or unseen part
// (either when `part` is unset), and how many they are: "3.210 (97)".
std::string JudgedAverage(const Results& r, const JudgedSample& judged, bool answer, std::optional<bool> tuned) {
  size_t games = 0, guesses = 0;
  for (const auto& [word, j] : judged) {
    const auto it = r.turns.find(word);
    if (it == r.turns.end() || j.answer != answer || (tuned && j.tuned != *tuned)) continue;
    ++games;
    guesses += it->second;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.3f (%zu)", games ? double(guesses) / double(games) : 0.0, games);
  return text;
}

std::string Row(const Setting& setting, const Results& r, const JudgedSample& judged) {
  char text[512];
  std::snprintf(text, sizeof text, "| %s | %zu | %.3f | %zu |", setting.name, r.total,
                double(r.guesses) / double(r.total), r.worst);
  std::string row = text;
  for (int n = 1; n <= kMostShown + 1; ++n) row += " " + std::to_string(r.games[n]) + " |";
  std::snprintf(text, sizeof text, " %zu | %.1f ms | %.2f ms |", r.suggestions, r.firstMs, r.allMs / double(r.suggestions));
  row += text;
  for (auto [answer, part] : {std::pair{true, std::optional<bool>(true)}, {true, std::optional<bool>(false)},
                              {false, std::optional<bool>()}})
    row += " " + JudgedAverage(r, judged, answer, part) + " |";
  return row;
}

// Grouped bars, one group per number of guesses, one colour per setting; the legend gives
// each setting's average.
void WriteSvg(const std::string& path, const std::vector<Setting>& settings, const std::vector<Results>& results,
              const std::string& title) {
  const char* colours[] = {"#6aaa64", "#c9b458", "#787c7e", "#3a6ea5", "#b5523b"};
  const int width = 960, height = 480, left = 60, bottom = 420, top = 170, groupWidth = 125, barWidth = 24;
  size_t highest = 1;
  for (const Results& r : results)
    for (size_t n : r.games) highest = std::max(highest, n);
  std::ofstream svg(path);
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
      << "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"12\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n"
      << "<text x=\"" << width / 2 << "\" y=\"22\" text-anchor=\"middle\" font-size=\"15\">" << title << "</text>\n";
  for (size_t s = 0; s < settings.size(); ++s) {
    char average[32];
    std::snprintf(average, sizeof average, "%.3f", double(results[s].guesses) / double(results[s].total));
    const size_t y = 40 + 20 * s;
    svg << "<rect x=\"" << left << "\" y=\"" << y << "\" width=\"12\" height=\"12\" fill=\"" << colours[s % 5]
        << "\"/><text x=\"" << left + 18 << "\" y=\"" << y + 11 << "\">" << settings[s].name << ": average "
        << average << ", worst " << results[s].worst << "</text>\n";
  }
  for (int n = 1; n <= kMostShown + 1; ++n) {
    const int x0 = left + (n - 1) * groupWidth;
    svg << "<text x=\"" << x0 + int(results.size()) * barWidth / 2 << "\" y=\"" << bottom + 18
        << "\" text-anchor=\"middle\">" << (n <= kMostShown ? std::to_string(n) : "&gt;6") << "</text>\n";
    for (size_t s = 0; s < results.size(); ++s) {
      const size_t count = results[s].games[n];
      const int h = int(double(count) * (bottom - top) / double(highest));
      const int x = x0 + int(s) * barWidth;
      svg << "<rect x=\"" << x << "\" y=\"" << bottom - h << "\" width=\"" << barWidth - 2 << "\" height=\"" << h
          << "\" fill=\"" << colours[s % 5] << "\"/><text x=\"" << x + barWidth / 2 - 1 << "\" y=\"" << bottom - h - 4
          << "\" text-anchor=\"middle\" font-size=\"10\">" << count << "</text>\n";
    }
  }
  svg << "<line x1=\"" << left - 5 << "\" y1=\"" << bottom << "\" x2=\"" << width - 20 << "\" y2=\"" << bottom
      << "\" stroke=\"black\"/>\n<text x=\"" << width / 2 << "\" y=\"" << bottom + 40
      << "\" text-anchor=\"middle\">guesses needed (number of games)</text>\n</svg>\n";
}

JudgedSample ReadJudged(const std::string& path) {
  JudgedSample judged;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string word, answer, part;
    std::getline(fields, word, '\t');
    std::getline(fields, answer, '\t');
    std::getline(fields, part, '\t');
    judged[cp1251::FromUtf8(word).value_or("")] = {answer == "yes", part == "tuned"};
  }
  return judged;
}

}  // namespace

int main(int argc, char** argv) {
  lexivor::KeepLargeBlocksInHeap();  // as the programs start
  std::string answersPath, svgPath, only;
  RankBy by = RankBy::Information;
  AnswerWeight weight;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--answers") answersPath = value;
    else if (option == "--svg") svgPath = value;
    else if (option == "--by") by = value == "expected" ? RankBy::ExpectedLeft : RankBy::Information;
    else if (option == "--threshold") weight.threshold = std::stod(value);
    else if (option == "--width") weight.width = std::stod(value);
    else if (option == "--floor") weight.floor = std::stod(value);
    else if (option == "--only") only = value;
    else {
      std::fprintf(stderr, "usage: lexivor-self-play [--answers FILE] [--by expected|information] [--svg FILE]\n");
      return 2;
    }
  }
  const std::vector<std::string> answers = bench::Answers(answersPath);
  const std::vector<std::string> forms = bench::FiveLetterForms();
  std::vector<Setting> settings = {{"guesses from the answers", false, false, false},
                                   {"guesses from every word form", true, false, false},
                                   {"hard mode, guesses from the answers", false, true, false},
                                   {"weights, guesses from the answers", false, false, true},
                                   {"weights, hard mode, guesses from the answers", false, true, true}};
  if (only == "weighted") settings.erase(settings.begin(), settings.begin() + 3);
  const auto commonness = Commonness::ReadFile(LEXIVOR_DICT_DIR "/russian-commonness.txt");
  const std::vector<std::string_view> answerViews = bench::Views(answers);
  const std::vector<double> answerWeights = AnswerWeights(*commonness, answerViews, weight);
  std::unordered_map<std::string_view, double> weights;
  for (size_t i = 0; i < answers.size(); ++i) weights[answerViews[i]] = answerWeights[i];
  const JudgedSample judged = ReadJudged(LEXIVOR_SOURCE_DIR "/data/five-letter-answers.tsv");
  std::printf("%zu answers (the five-letter words in small letters of %s), %zu five-letter word forms; ranked by %s\n\n",
              answers.size(), bench::AnswersPath(answersPath).c_str(), forms.size(),
              by == RankBy::ExpectedLeft ? "expected candidates left" : "expected information");
  std::printf("weights: threshold %g, width %g, floor %g\n\n", weight.threshold, weight.width, weight.floor);
  std::printf("| guesses | games | average | worst | 1 | 2 | 3 | 4 | 5 | 6 | more | suggestions | first | per suggestion "
              "| answers, tuned | answers, unseen | rare words |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  std::vector<Results> results;
  for (const Setting& setting : settings) {
    SelfPlay play(setting.formsAsGuesses ? forms : answers, by, setting.hard, setting.weighted ? &weights : nullptr);
    results.push_back(play.Play(answers));
    std::printf("%s\n", Row(setting, results.back(), judged).c_str());
    std::fflush(stdout);
  }
  if (!svgPath.empty())
    WriteSvg(svgPath, settings, results,
             "Every answer played, first suggestion taken (" + std::to_string(answers.size()) + " games each)");
  return 0;
}
