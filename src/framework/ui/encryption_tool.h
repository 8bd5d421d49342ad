#pragma once

#include "engine/prelude.h"

namespace Zuv::Utility {

// Hides texts and numbers from a casual reader of the preferences. The key is the settings' pass phrase; texts stored
// with it can be read back only with the same one, so it must never change. Failures throw engine::CipherError.
class EncryptionTool {
 public:
  // From the settings.
  EncryptionTool();
  explicit EncryptionTool(std::string pass_phrase);

  std::string EncryptString(std::string_view sourceString) const;
  std::string DecryptString(std::string_view sourceString) const;
  std::string EncryptFloat(float value) const;
  std::string EncryptInt(int32_t value) const;
  float DecryptFloat(std::string_view sourceString) const;
  int32_t DecryptInt(std::string_view sourceString) const;

 private:
  std::string key_;
};

}  // namespace Zuv::Utility
