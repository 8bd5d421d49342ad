/*
 * Enciphers and deciphers bytes with OpenSSL's AES-256 in ECB mode, and turns bytes into Base64
 * text and back. Encrypt and Decrypt both go through Run and differ only in its direction flag.
 * The two Base64 functions are separate from it and share one digit table, so a caller that stores
 * enciphered bytes as text calls ToBase64 after Encrypt, and FromBase64 before Decrypt.
 */
#include "engine/storage/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace engine {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string Run(std::string_view key, std::string_view bytes, bool encrypt) {
  if (key.size() != Cipher::kKeyBytes) throw CipherError("the key must be 32 bytes long");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // PKCS#7 adds 1 to 16 bytes, so 16 bytes in become 32 out. The spare block leaves room for that
  // until the real length is known.
  std::string out(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  auto* written = reinterpret_cast<unsigned char*>(out.data());
  int length = 0, last = 0;
  // The steps run in this order and stop at the first failure. When deciphering, broken padding
  // shows only in the final step, which writes after the bytes already counted in length.
  if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), written, &length, Bytes(bytes), static_cast<int>(bytes.size())) ||
      !EVP_CipherFinal_ex(context.get(), written + length, &last)) {
    throw CipherError(encrypt ? "the bytes cannot be enciphered" : "the bytes cannot be deciphered with this key");
  }
  out.resize(static_cast<size_t>(length + last));
  return out;
}

}  // namespace

std::string Cipher::Encrypt(std::string_view key, std::string_view bytes) { return Run(key, bytes, true); }

std::string Cipher::Decrypt(std::string_view key, std::string_view bytes) { return Run(key, bytes, false); }

std::string Cipher::ToBase64(std::string_view bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = 0;
    // Missing bytes count as zero: "M" (0x4D) makes the group 0x4D0000, whose first two digits are
    // T and Q, and the result is "TQ==".
    for (size_t j = 0; j < 3; ++j) group = group << 8 | (j < left ? static_cast<unsigned char>(bytes[i + j]) : 0);
    for (size_t j = 0; j < 4; ++j) text += j <= left ? kDigits[group >> (18 - 6 * j) & 63] : '=';
  }
  return text;
}

std::string Cipher::FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) throw CipherError("Base64 comes in groups of four");
  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    int padding = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      // Padding may stand only in the last two places of the last group, and in the third only if
      // the fourth is padding too.
      const bool may_pad = i + 4 == text.size() && j >= 2;
      if (c == '=' && may_pad && (j == 3 || text[i + 3] == '=')) {
        ++padding;
        group <<= 6;
        continue;
      }
      const size_t digit = kDigits.find(c);
      if (digit == std::string_view::npos || padding > 0) throw CipherError("not Base64");
      group = group << 6 | static_cast<uint32_t>(digit);
    }
    // Each padding sign takes away one byte: "TQ==" has two, so only the top byte, 0x4D, is kept.
    for (int j = 0; j < 3 - padding; ++j) bytes += static_cast<char>(group >> (16 - 8 * j) & 0xff);
  }
  return bytes;
}

}  // namespace engine
