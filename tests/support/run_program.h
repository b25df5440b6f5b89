// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a program as a user would from a shell and collects what it printed and its exit
// status, for tests that treat a program as a black box.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
extern char** environ;
#endif

namespace lexivor::test {

struct ProgramResult {
  int status = -1;  ///< exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

#ifdef _WIN32
namespace detail {

inline std::wstring Widen(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()),
                                                      wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

// One argument quoted so that the C library's splitting of the command line gives it back.
inline std::wstring Quote(const std::wstring& arg) {
  if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) return arg;
  std::wstring quoted = L"\"";
  for (size_t i = 0;; ++i) {
    size_t backslashes = 0;
    while (i < arg.size() && arg[i] == L'\\') ++i, ++backslashes;
    if (i == arg.size()) {
      quoted.append(backslashes * 2, L'\\');
      break;
    }
    quoted.append(arg[i] == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    quoted += arg[i];
  }
  return quoted + L"\"";
}

inline std::string ReadAndRemove(const std::wstring& name) {
  std::string bytes;
  HANDLE file = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    char buffer[65536];
    DWORD got = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
    CloseHandle(file);
  }
  DeleteFileW(name.c_str());
  return bytes;
}

}  // namespace detail

/// Runs `commandLine` as CreateProcessW takes it, in `folder` (null: this process's own), waiting
/// at most `waitMs`; standard input is NUL, or a pipe that holds `input` when one is given (up to
/// some tens of kilobytes, written before the program starts).
inline ProgramResult RunCommandLine(std::wstring commandLine, const std::string* input = nullptr,
                                    const wchar_t* folder = nullptr, DWORD waitMs = INFINITE) {
  wchar_t temp[MAX_PATH], outName[MAX_PATH], errName[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  GetTempFileNameW(temp, L"lxo", 0, outName);
  GetTempFileNameW(temp, L"lxe", 0, errName);
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  auto open = [&](const wchar_t* name, DWORD access, DWORD disposition) {
    return CreateFileW(name, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, disposition, 0, nullptr);
  };
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  if (input) {
    HANDLE writeEnd = nullptr;
    CreatePipe(&startup.hStdInput, &writeEnd, &inherit, static_cast<DWORD>(input->size() + 4096));
    DWORD wrote = 0;
    ::WriteFile(writeEnd, input->data(), static_cast<DWORD>(input->size()), &wrote, nullptr);
    CloseHandle(writeEnd);
  } else {
    startup.hStdInput = open(L"NUL", GENERIC_READ, OPEN_EXISTING);
  }
  startup.hStdOutput = open(outName, GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = open(errName, GENERIC_WRITE, CREATE_ALWAYS);

  ProgramResult result;
  PROCESS_INFORMATION process{};
  // Wine on a loaded machine has refused to start a process now and then: a second try, and
  // the reason kept, so that a failure says whether the program ran at all.
  DWORD startError = 0;
  bool started = false;
  for (int attempt = 0; attempt < 3 && !started; ++attempt) {
    if (attempt) Sleep(200);
    started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, folder, &startup, &process);
    if (!started) startError = GetLastError();
  }
  if (started) {
    WaitForSingleObject(process.hProcess, waitMs);
    DWORD code = 0;
    if (GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
  }
  CloseHandle(startup.hStdInput);
  CloseHandle(startup.hStdOutput);
  CloseHandle(startup.hStdError);
  result.out = detail::ReadAndRemove(outName);
  result.err = detail::ReadAndRemove(errName);
  if (!started) result.err += "the program did not start: CreateProcessW error " + std::to_string(startError) + "\n";
  return result;
}

/// Runs argv[0] with the arguments argv[1..] (UTF-8), as RunCommandLine: the command line is
/// built with the quoting that the C library's splitting undoes.
inline ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string* input = nullptr) {
  std::wstring commandLine;
  for (const std::string& a : argv) commandLine += (commandLine.empty() ? L"" : L" ") + detail::Quote(detail::Widen(a));
  return RunCommandLine(std::move(commandLine), input);
}
#else
/// Runs argv[0] with the arguments argv[1..]; standard input is /dev/null, or a pipe that
/// holds `input` when one is given (up to a pipe's buffer, 64 KiB: it is written before the
/// program starts).
inline ProgramResult RunProgram(const std::vector<std::string>& argv, const std::string* input = nullptr) {
  char outName[] = "/tmp/lexivor-out-XXXXXX", errName[] = "/tmp/lexivor-err-XXXXXX";
  int outFd = mkstemp(outName), errFd = mkstemp(errName);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int inputFd = -1;
  if (input) {
    int ends[2] = {-1, -1};
    if (pipe(ends) == 0) {
      for (size_t done = 0; done < input->size();) {
        const ssize_t wrote = write(ends[1], input->data() + done, input->size() - done);
        if (wrote <= 0) break;
        done += static_cast<size_t>(wrote);
      }
      close(ends[1]);
      inputFd = ends[0];
    }
    posix_spawn_file_actions_adddup2(&actions, inputFd, 0);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  ProgramResult result;
  pid_t pid = 0;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  if (inputFd >= 0) close(inputFd);
  auto slurp = [](const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  result.out = slurp(outName);
  result.err = slurp(errName);
  close(outFd);
  close(errFd);
  unlink(outName);
  unlink(errName);
  return result;
}
#endif

}  // namespace lexivor::test
