/*
 * Encrypts texts and numbers under one key and returns them as Base64 text. A number takes a
 * longer way: its four bytes become Base64 first, and that text goes through EncryptString, so the
 * number readers decode Base64 twice, once on each side of the cipher.
 */
#include "framework/ui/encryption_tool.h"

#include <bit>
#include <cstring>

#include "engine/storage/cipher.h"
#include "framework/core/zuv_settings.h"

namespace Zuv::Utility {
namespace {

// Four bytes, the lowest first.
template <class T>
std::string LittleEndian(T value) {
  // Takes the bit pattern, not a converted value, so a float comes back exactly. The int 1 gives
  // the bytes 1, 0, 0, 0 on any platform.
  uint32_t bits = std::bit_cast<uint32_t>(value);
  std::string bytes(4, '\0');
  for (char& byte : bytes) {
    byte = static_cast<char>(bits & 0xff);
    bits >>= 8;
  }
  return bytes;
}

template <class T>
T FromLittleEndian(std::string_view bytes) {
  if (bytes.size() < 4) throw CipherError("a number needs four bytes");
  uint32_t bits = 0;
  // Starts with the highest byte, which the later shifts push up. Without the unsigned cast, a
  // byte from 0x80 up could be sign-extended and overwrite the bits above it.
  for (int i = 3; i >= 0; --i) bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
  return std::bit_cast<T>(bits);
}

}  // namespace

EncryptionTool::EncryptionTool() : EncryptionTool(ZuvSettings::settings().encryption_pass_phrase) {}

EncryptionTool::EncryptionTool(std::string pass_phrase) : key_(std::move(pass_phrase)) {
  // The size counts bytes, so a letter outside ASCII takes more than one in UTF-8.
  if (key_.size() != Cipher::kKeyBytes) throw CipherError("the pass phrase must be 32 characters long");
}

std::string EncryptionTool::EncryptString(std::string_view sourceString) const {
  return Cipher::ToBase64(Cipher::Encrypt(key_, sourceString));
}

std::string EncryptionTool::DecryptString(std::string_view sourceString) const {
  return Cipher::Decrypt(key_, Cipher::FromBase64(sourceString));
}

std::string EncryptionTool::EncryptFloat(float value) const {
  return EncryptString(Cipher::ToBase64(LittleEndian(value)));
}

std::string EncryptionTool::EncryptInt(int32_t value) const {
  return EncryptString(Cipher::ToBase64(LittleEndian(value)));
}

float EncryptionTool::DecryptFloat(std::string_view sourceString) const {
  return FromLittleEndian<float>(Cipher::FromBase64(DecryptString(sourceString)));
}

// The stored text does not say which type it holds: 1.0f from EncryptFloat would be read here as
// 1065353216.
int32_t EncryptionTool::DecryptInt(std::string_view sourceString) const {
  return FromLittleEndian<int32_t>(Cipher::FromBase64(DecryptString(sourceString)));
}

}  // namespace Zuv::Utility
