#pragma once

#include <any>
#include <unordered_map>

#include "engine/prelude.h"

namespace Zuv {

// Values that any code may leave for any other, by name, for the length of the run.
class BufferManager {
 public:
  static void SetVar(const std::string& key, std::any value) { (*buffer)[key] = std::move(value); }

  // `defVar` unless the key holds a T.
  template <class T>
  static T GetVar(const std::string& key, T defVar = {}) {
    const auto found = buffer->find(key);
    if (found == buffer->end()) return defVar;
    const T* value = std::any_cast<T>(&found->second);
    return value ? *value : defVar;
  }

  static void RemoveVar(const std::string& key) { buffer->erase(key); }

 private:
  static inline Slot<std::unordered_map<std::string, std::any>> buffer;
};

}  // namespace Zuv
