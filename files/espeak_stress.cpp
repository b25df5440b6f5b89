// SPDX-License-Identifier: GPL-3.0-or-later
// Running espeak-ng for one word and reading its IPA. The vowels of its Russian IPA are counted
// up to the stress mark and matched with the word's vowel letters, one sound a letter.
#include "espeak_stress.h"

#include <chrono>
#include <string_view>
#include <vector>

#include "cp1251.h"
#include "rhyme_key.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern char** environ;
#endif

namespace lexivor {
namespace {

// The vowels of espeak-ng's Russian IPA, as code points.
constexpr std::u32string_view kIpaVowels = U"aɑʌoɵuʉiɪɨyeɛəæɐɔʊøœɯɤ";
constexpr char32_t kStressMark = U'ˈ';

// The code points of UTF-8 text; a byte that begins no character is skipped.
std::u32string CodePoints(std::string_view utf8) {
  std::u32string out;
  for (size_t at = 0; at < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[at]);
    const int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    if (n == 0 || at + n > utf8.size()) {
      ++at;
      continue;
    }
    char32_t u = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[at + k]) & 0x3F);
    out += u;
    at += n;
  }
  return out;
}

#ifndef _WIN32
// Long enough for a machine under load, short enough that a search does not seem stuck.
constexpr std::chrono::milliseconds kAnswerTime{3000};

// What the program writes to `pipe` until it closes it, within kAnswerTime; false when the
// time runs out or the read fails.
bool ReadAll(int pipe, std::string& text) {
  const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{pipe, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return false;
    const ssize_t n = read(pipe, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) return false;
    text.append(buffer, static_cast<size_t>(n));
  }
}
#endif

}  // namespace

std::optional<size_t> StressOfIpa(std::string_view word, std::string_view ipa) {
  std::vector<size_t> places;
  for (size_t at = 0; at < word.size(); ++at)
    if (IsVowel(static_cast<unsigned char>(word[at]))) places.push_back(at);
  if (places.size() == 1) return places[0];
  size_t vowels = 0;
  std::optional<size_t> stressed;
  for (char32_t u : CodePoints(ipa)) {
    if (u == kStressMark) stressed = vowels;
    else if (kIpaVowels.find(u) != std::u32string_view::npos) ++vowels;
  }
  if (vowels != places.size() || !stressed || *stressed >= vowels) return std::nullopt;
  return places[*stressed];
}

#ifdef _WIN32
std::optional<size_t> EspeakStress(std::string_view) { return std::nullopt; }
#else
std::optional<size_t> EspeakStress(std::string_view word) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string program = "espeak-ng", quiet = "-q", voice = "-v", ru = "ru", ipa = "--ipa";
  std::string utf8 = cp1251::ToUtf8(word);
  char* argv[] = {program.data(), quiet.data(), voice.data(), ru.data(), ipa.data(), utf8.data(), nullptr};
  pid_t child = 0;
  const bool started = posix_spawnp(&child, "espeak-ng", &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string text;
  const bool answered = started && ReadAll(out[0], text);
  close(out[0]);
  if (started && !answered) kill(child, SIGKILL);
  int status = 0;
  if (!started || waitpid(child, &status, 0) != child || !answered || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return StressOfIpa(word, text);
}
#endif

}  // namespace lexivor
