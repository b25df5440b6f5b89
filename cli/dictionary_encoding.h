// Reading a UTF-8 word list into the same Windows-1251 words the engine works on.
#pragma once

#include <stdexcept>
#include <string>

namespace lexivor::cli {

/// A UTF-8 dictionary that Windows-1251 cannot hold.
class EncodingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// UTF-8 bytes as Windows-1251; a leading byte-order mark is dropped. Throws EncodingError
/// naming the first line (counted from 1) that is not valid UTF-8 or holds a character the
/// code page cannot hold.
std::string Utf8ToCp1251(const std::string& utf8);

}  // namespace lexivor::cli
