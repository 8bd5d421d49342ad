#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The Android activity that the app runs in. It can only be handed on.
struct NativeActivity {};

// An argument or a result. The first alternative is "nothing".
using NativeValue = std::variant<std::monostate, int, std::int64_t, std::string, NativeActivity>;

// A class of the app's Android side.
class NativeClass {
 public:
  virtual ~NativeClass() = default;

  // Throws when the class has no method of that name for such arguments, and when the method fails.
  virtual NativeValue CallStatic(std::string_view method, const std::vector<NativeValue>& arguments) = 0;

 protected:
  // Whether the arguments suit a method with these parameters.
  template <class... Parameters>
  static bool Takes(const std::vector<NativeValue>& arguments) {
    auto next = arguments.begin();
    return arguments.size() == sizeof...(Parameters) && (std::holds_alternative<Parameters>(*next++) && ...);
  }
  [[noreturn]] static void FailNoMethod(std::string_view method);
};

// Reaches the plug-ins of the app's Android side by their class names. Here they are local stand-ins.
class NativeBridge {
 public:
  // Null when there is no such class.
  static std::shared_ptr<NativeClass> FindClass(std::string_view name);
  static NativeActivity CurrentActivity() { return {}; }

  // Puts another class in the place of a stand-in for this run; null takes it away.
  static void Install(std::string name, std::shared_ptr<NativeClass> plug_in);
};
