#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Bytes that cannot be decoded or deciphered: bad Base64, a wrong key or broken padding.
class CipherError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A block cipher with a 256-bit key, block by block (each block alone) with PKCS#7 padding, and Base64 to carry its
// output as text. Failures throw CipherError.
class Cipher {
 public:
  static constexpr size_t kKeyBytes = 32;

  static std::string Encrypt(std::string_view key, std::string_view bytes);
  static std::string Decrypt(std::string_view key, std::string_view bytes);

  static std::string ToBase64(std::string_view bytes);
  static std::string FromBase64(std::string_view text);
};

}  // namespace engine
