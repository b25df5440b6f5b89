// SPDX-License-Identifier: GPL-3.0-or-later
// A path as the engine's file functions take it, in the system's 8-bit encoding, and back.
// On Windows that is the ANSI code page, where std::filesystem's narrow strings are UTF-8:
// a program installed under a user's folder with Russian letters would not find its files.
#pragma once

#include <filesystem>
#include <string>

namespace lexivor {

std::string LocalPath(const std::filesystem::path& path);
std::filesystem::path FromLocalPath(const std::string& path);

}  // namespace lexivor
