// Draws an SVG file into a square PNG file of a given size: render-icon ICON.svg SIZE ICON.png
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string_view>

// Exits with 2 for wrong arguments, and with 1 when the drawing cannot be read, drawn or written.
int main(int count, char** arguments) {
  int size = 0;
  // Any other count leaves the text empty, so that arguments[2] is not read when it may be
  // missing.
  const std::string_view size_text = count == 4 ? arguments[2] : "";
  const auto [end, error] = std::from_chars(size_text.data(), size_text.data() + size_text.size(), size);
  // The number must fill the whole text: "64px" parses as 64 but stops at the p, and is refused.
  if (count != 4 || error != std::errc{} || end != size_text.data() + size_text.size() || size < 1 || size > 4096) {
    std::fprintf(stderr, "usage: render-icon ICON.svg SIZE ICON.png\n");
    return 2;
  }
  GError* failure = nullptr;
  const std::unique_ptr<RsvgHandle, void (*)(void*)> svg(rsvg_handle_new_from_file(arguments[1], &failure),
                                                         g_object_unref);
  if (!svg) {
    std::fprintf(stderr, "render-icon: %s\n", failure ? failure->message : "cannot read the drawing");
    return 1;
  }
  // Cairo reports failure through an object in an error state, not a null pointer, so a failed
  // surface shows up in the status of the write below.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cairo = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
  const bool drawn = rsvg_handle_render_document(svg.get(), cairo, &viewport, &failure);
  cairo_destroy(cairo);
  // A failed drawing skips the write, so no blank picture replaces an existing file.
  const bool written = drawn && cairo_surface_write_to_png(surface, arguments[3]) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!written) std::fprintf(stderr, "render-icon: cannot draw %s into %s\n", arguments[1], arguments[3]);
  return written ? 0 : 1;
}
