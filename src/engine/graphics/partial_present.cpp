#include "engine/graphics/partial_present.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// The X11 OpenGL calls, looked up through SDL, which has loaded the driver, so that the game links to no OpenGL
// library of its own.
using CurrentDisplay = void* (*)();
using CurrentDrawable = unsigned long (*)();
using CurrentContext = void* (*)();
using QueryContext = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensions = const char* (*)(void* display, int screen);

constexpr int kScreenAttribute = 0x800C;
constexpr std::string_view kCopySubBuffer = "GLX_MESA_copy_sub_buffer";

template <class Call>
Call Find(const char* name) {
  return reinterpret_cast<Call>(SDL_GL_GetProcAddress(name));
}

bool Listed(const char* extensions, std::string_view name) {
  for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
    const size_t end = std::min(rest.find(' '), rest.size());
    if (rest.substr(0, end) == name) return true;
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

}  // namespace

std::optional<PartialPresent> PartialPresent::Open() {
  const auto display_of = Find<CurrentDisplay>("glXGetCurrentDisplay");
  const auto drawable_of = Find<CurrentDrawable>("glXGetCurrentDrawable");
  const auto context_of = Find<CurrentContext>("glXGetCurrentContext");
  const auto query_context = Find<QueryContext>("glXQueryContext");
  const auto extensions = Find<QueryExtensions>("glXQueryExtensionsString");
  const auto copy = Find<CopySubBuffer>("glXCopySubBufferMESA");
  if (!display_of || !drawable_of || !context_of || !query_context || !extensions || !copy) return std::nullopt;

  // Where SDL drew through EGL, there is no current GLX window.
  void* display = display_of();
  const unsigned long drawable = drawable_of();
  void* context = context_of();
  int screen = 0;
  if (!display || !drawable || !context || query_context(display, context, kScreenAttribute, &screen) != 0) {
    return std::nullopt;
  }
  if (!Listed(extensions(display, screen), kCopySubBuffer)) return std::nullopt;
  return PartialPresent(display, drawable, copy);
}

void PartialPresent::Show(int x, int y, int width, int height, int window_height) const {
  // OpenGL counts rows from the bottom. The copy also sends on what was drawn.
  copy_(display_, drawable_, x, window_height - y - height, width, height);
}

}  // namespace engine
