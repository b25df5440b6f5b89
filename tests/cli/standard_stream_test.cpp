// SPDX-License-Identifier: GPL-3.0-or-later
// What the tool's text becomes on its way out: bytes with the system's line ends for a file
// or a pipe, UTF-16 for WriteConsoleW when the stream is a Windows console.
#include <gtest/gtest.h>

#include "standard_stream.h"

namespace lexivor::cli {
namespace {

// "слово\nок\n" in either encoding: the words as the tool prints them.
const std::string kUtf8 = "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE\n\xD0\xBE\xD0\xBA\n";
const std::string kCp1251 = "\xF1\xEB\xEE\xE2\xEE\n\xEE\xEA\n";

#ifdef _WIN32
TEST(StreamOutput, AFileOrPipeGetsTheChosenEncodingWithCrLf) {
  for (const auto& [text, encoding] : {std::pair{kUtf8, Encoding::Utf8}, std::pair{kCp1251, Encoding::Cp1251}}) {
    const StreamOutput out = ForStream(false, text, encoding);
    EXPECT_FALSE(out.toConsole);
    std::string expected = text;
    expected.replace(expected.find('\n'), 1, "\r\n");
    expected.replace(expected.size() - 1, 1, "\r\n");
    EXPECT_EQ(out.bytes, expected);
  }
}

// A text that already ends its lines in CR LF keeps them: never CR CR LF.
TEST(StreamOutput, CrLfIsNotDoubled) {
  EXPECT_EQ(ForStream(false, "a\r\nb\nc", Encoding::Utf8).bytes, "a\r\nb\r\nc");
  EXPECT_EQ(ForStream(false, "\n\n", Encoding::Utf8).bytes, "\r\n\r\n");
}

// The console was once sent UTF-8 bytes that its code page showed as "�" for every letter.
TEST(StreamOutput, AConsoleGetsUtf16WhateverTheEncoding) {
  for (const auto& [text, encoding] : {std::pair{kUtf8, Encoding::Utf8}, std::pair{kCp1251, Encoding::Cp1251}}) {
    const StreamOutput out = ForStream(true, text, encoding);
    EXPECT_TRUE(out.toConsole);
    EXPECT_EQ(out.wide, L"слово\r\nок\r\n");
    EXPECT_EQ(out.bytes, "");
  }
}
#else
// Elsewhere lines end in LF and a terminal takes the bytes as they are.
TEST(StreamOutput, BytesPassUnchangedOutsideWindows) {
  for (const bool console : {false, true})
    for (const auto& [text, encoding] : {std::pair{kUtf8, Encoding::Utf8}, std::pair{kCp1251, Encoding::Cp1251}}) {
      const StreamOutput out = ForStream(console, text, encoding);
      EXPECT_FALSE(out.toConsole);
      EXPECT_EQ(out.bytes, text);
    }
}
#endif

}  // namespace
}  // namespace lexivor::cli
