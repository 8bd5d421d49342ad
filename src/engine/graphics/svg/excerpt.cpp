/*
 * Cuts one element out of a document as a small SVG text, and has librsvg and cairo paint that
 * text into an image. The Writer first writes the body: the element inside its ancestors, with
 * those descendants whose noted reach overlaps the region. Meanwhile it queues the nodes that
 * links and urls name, and the definitions are then written from that queue. Body must therefore
 * run before Definitions, although its text comes second.
 */
#include "engine/graphics/svg/excerpt.h"

#include <cairo.h>
#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <stdexcept>
#include <utility>

#include "engine/graphics/affine.h"

namespace engine::svg {
namespace {

// Writes nodes out again, and notes what they refer to.
class Writer {
 public:
  explicit Writer(const Document& document) : document_(document) {}

  // The element inside the groups that lie around it, all of them shown even where the file hides them.
  std::string Body(const Node& element, const Rect& region) {
    Open(element);
    WriteChildren(element, &region);
    for (const Node* node = &element; node; node = node->parent) Append("</", ShownTag(*node), ">");
    return std::exchange(text_, {});
  }

  std::string Definitions() {
    for (const Node* sheet : document_.style_sheets()) Write(*sheet, nullptr);
    // By index, as writing a definition may queue further ones and move the vector. Need queues a
    // node once, so definitions that refer to each other still come to an end.
    for (size_t i = 0; i < needed_.size(); ++i) Write(*needed_[i], nullptr);
    return std::exchange(text_, {});
  }

 private:
  static std::string_view ShownTag(const Node& node) {
    return node.tag == "defs" || node.tag == "symbol" ? "g" : node.tag;
  }
  // What an editor keeps for itself has a prefix, which the excerpt does not declare.
  static bool IsForeign(std::string_view name) { return name.find(':') != name.npos && name != "xlink:href"; }
  static bool IsPageSetting(std::string_view name) {
    return name == "viewBox" || name == "width" || name == "height" || name == "x" || name == "y";
  }

  void Append(const auto&... parts) { ((text_ += parts), ...); }

  void Open(const Node& node) {
    if (node.parent) Open(*node.parent);
    Append("<", ShownTag(node));
    for (const Node::Attribute& attribute : node.attributes) {
      // The root's page settings give way to the page size, so percentages keep their meaning and
      // no viewBox shifts or scales the shapes.
      if (attribute.name != "style" && (node.parent || !IsPageSetting(attribute.name))) Write(attribute);
    }
    if (!node.parent)
      Append(fmt::format(R"( width="{}" height="{}")", document_.page_size().x, document_.page_size().y));
    // Later rules win in a style, so "display:none" becomes "display:none;display:inline" and
    // shows. The root's overflow keeps shapes that lie beyond the page.
    const std::string style = fmt::format("{};display:inline{}", node["style"], node.parent ? "" : ";overflow:visible");
    Write(Node::Attribute{"style", style});
    Append(">");
    Need(node.link());
  }

  void Write(const Node& node, const Rect* region) {
    if (node.tag.empty()) {
      NeedUrls(node.text);
      return Append(node.text);
    }
    // A node without a noted reach is written, such as a tspan, which is not measured apart from
    // its text element. Definitions come without a region, since a reach holds for where a node
    // stands, not for where it is used.
    if (IsForeign(node.tag) || (region && node.reach && !node.reach->Overlaps(*region))) return;
    Append("<", node.tag);
    for (const Node::Attribute& attribute : node.attributes) Write(attribute);
    Append(">");
    Need(node.link());
    WriteChildren(node, region);
    Append("</", node.tag, ">");
  }

  void WriteChildren(const Node& node, const Rect* region) {
    for (const Node* child : node.children) Write(*child, region);
  }

  void Write(const Node::Attribute& attribute) {
    if (IsForeign(attribute.name)) return;
    // Values are unexpanded, so one cannot hold both kinds of quote: url("#a") gets single quotes
    // around it.
    const char quote = attribute.value.find('"') == attribute.value.npos ? '"' : '\'';
    Append(" ", attribute.name, "=", quote, attribute.value, quote);
    NeedUrls(attribute.value);
  }

  void NeedUrls(std::string_view text) {
    for (std::string_view id; !(id = TakeUrl(text)).empty();) Need(id);
  }

  void Need(std::string_view id) {
    const Node* node = document_.Find(id);
    if (node && std::ranges::find(needed_, node) == needed_.end()) needed_.push_back(node);
  }

  const Document& document_;
  std::string text_;
  std::vector<const Node*> needed_;
};

}  // namespace

Excerpt::Excerpt(const Document& document, const Node& element, const Rect& region, int width, int height)
    : width_(width), height_(height) {
  Writer writer(document);
  const std::string body = writer.Body(element, region);
  // A region of 20 by 10 at (100, 50) shown at 40 by 20 gives scale 2 and shift (-200, -100).
  const Affine fit = Affine::Fit(region, {0, 0, static_cast<float>(width), static_cast<float>(height)});
  // Definitions come first: of two elements with one id the first counts, and the body's may lack parts.
  text_ = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}">)svg"
      R"svg(<defs>{}</defs><g transform="matrix({} 0 0 {} {} {})">{}</g></svg>)svg",
      width, height, writer.Definitions(), fit.x.x, fit.y.y, fit.origin.x, fit.origin.y, body);
}

Image Excerpt::Rasterise() const {
  Image image(width_, height_);
  GError* error = nullptr;
  if (RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text_.data()), text_.size(), &error)) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width_, height_, width_ * 4);
    cairo_t* canvas = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    rsvg_handle_render_document(handle, canvas, &viewport, &error);
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  // Covers both a handle that could not be made and a failed rendering; the handle and the canvas
  // are released by now.
  if (!error) return image;
  // Copies the message before the error that owns it is freed.
  const std::runtime_error failure(error->message);
  g_error_free(error);
  throw failure;
}

}  // namespace engine::svg
