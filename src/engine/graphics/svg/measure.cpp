/*
 * Works out where an element lies and how far its paint may go. Measure gathers the inherited
 * context from the root down to the element's parent, then visits the element and its children
 * with it. Shapes are traced into points, transformed, boxed and widened by their strokes, and
 * clip paths cut the result. On the way up the boxes are merged, and the reach is noted in the
 * nodes, where an excerpt looks it up. The reach errs on the large side, because an excerpt drops
 * what lies outside it.
 */
#include "engine/graphics/svg/measure.h"

#include "engine/graphics/svg/syntax.h"

namespace engine::svg {
namespace {

constexpr int kMaxLinks = 8;  // A <use> may lead back to itself.
constexpr float kMiterLimit = 4;
constexpr float kSlack = 2;        // For the bulge of a curve between two traced points.
constexpr float kSheetSlack = 16;  // For strokes that only a style sheet knows of.

// A box that grows. Unlike a Rect it tells a point or a line from nothing.
struct Span {
  Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};

  explicit operator bool() const { return low.x <= high.x && low.y <= high.y; }
  Rect rect() const { return *this ? Rect::Between(low, high) : Rect{}; }
  Span Grown(Vec2 by) const { return {low - by, high + by}; }
  void Add(const Span& other) {
    // Cut can leave a span with low above high, such as 10 to 5. Merging its corners would widen
    // the box, so it is passed over.
    if (other) *this = {glm::min(low, other.low), glm::max(high, other.high)};
  }
  void Cut(const Span& by) { *this = {glm::max(low, by.low), glm::min(high, by.high)}; }
};

struct Spans {
  // In order: around the shapes, around things with an id that paint nothing, and around what may
  // be painted.
  Span box, markers, reach;
};

// What an element takes over from those around it.
struct Context {
  Affine transform;
  bool filled = true, stroked = false, mitered = true;
  float stroke_width = 1, font_size = 16;
  std::string_view anchor;
  int links = 0;
};

bool IsViewport(const Node& node) { return node.parent && (node.tag == "svg" || node.tag == "symbol"); }
bool IsGroup(const Node& node) { return node.tag == "g" || node.tag == "svg" || node.tag == "a"; }

size_t CountLetters(const Node& node) {
  // Bytes of the form 10xxxxxx continue a UTF-8 letter, so a two-byte letter counts once.
  size_t count = std::ranges::count_if(node.text, [](char byte) { return (byte & 0xc0) != 0x80; });
  for (const Node* child : node.children) count += CountLetters(*child);
  return count;
}

class Measurer {
 public:
  explicit Measurer(const Document& document) : document_(document) {}

  Context Around(const Node& node) const { return node.parent ? Enter(*node.parent, Around(*node.parent)) : Context{}; }

  // `user` is the <use> that leads to the node, if any.
  Spans Visit(const Node& node, const Context& outer, const Node* user = nullptr) {
    Context context = Enter(node, outer, user);
    Spans spans;
    if (node.tag == "use") {
      context.transform = context.transform * Affine::Move(Point(node, "x", "y"));
      const Node* target = document_.Find(node.link());
      // The count goes down with the context, so a cycle ends after eight links.
      if (target && ++context.links <= kMaxLinks) spans = Visit(*target, context, &node);
    } else if (IsGroup(node) || (node.tag == "symbol" && user)) {
      spans = VisitChildren(node, context);
    } else {
      spans = VisitShape(node, context);
    }
    Clip(node, context, spans);
    // Behind a link the node lies where that copy goes, and a second use would put it elsewhere,
    // so a reach is noted just for the node's own place.
    if (outer.links == 0) node.reach = spans.reach.rect();
    return spans;
  }

 private:
  Vec2 Point(const Node& node, std::string_view x, std::string_view y, Vec2 fallback = {}) const {
    const Vec2 page = document_.page_size();
    return {ParseLength(node[x], page.x, fallback.x), ParseLength(node[y], page.y, fallback.y)};
  }

  Context Enter(const Node& node, Context context, const Node* user = nullptr) const {
    context.transform = context.transform * ParseTransform(node["transform"]);
    if (IsViewport(node)) context.transform = context.transform * Viewport(node, user);
    if (const auto fill = node.Style("fill"); !fill.empty()) context.filled = fill != "none";
    if (const auto stroke = node.Style("stroke"); !stroke.empty()) context.stroked = stroke != "none";
    if (const auto join = node.Style("stroke-linejoin"); !join.empty()) context.mitered = join == "miter";
    if (const auto anchor = node.Style("text-anchor"); !anchor.empty()) context.anchor = anchor;
    context.stroke_width = ParseLength(node.Style("stroke-width"), 0, context.stroke_width);
    context.font_size = ParseLength(node.Style("font-size"), context.font_size, context.font_size);
    return context;
  }

  Affine Viewport(const Node& node, const Node* user) const {
    const Rect view = ParseViewBox(node["viewBox"]);
    const Vec2 corner = Point(node, "x", "y");
    if (view.empty()) return Affine::Move(corner);
    Vec2 size = Point(node, "width", "height", document_.page_size());
    if (user) size = Point(*user, "width", "height", size);
    // Keeps the proportions: a view of 10 by 20 in 100 by 100 is scaled by 5 to 50 by 100, then
    // centred.
    const Vec2 fitted = view.size() * std::min(size.x / view.width, size.y / view.height);
    return Affine::Fit(view, Rect::Around(corner + size / 2.f, node["preserveAspectRatio"] == "none" ? size : fitted));
  }

  Spans VisitChildren(const Node& node, const Context& context) {
    Spans all;
    for (const Node* child : node.children) {
      if (child->Style("display") == "none") continue;
      const Spans spans = Visit(*child, context);
      // A child with an id but no paint, such as a rect with fill "none", is kept apart so that it
      // does not widen the box.
      const bool marker = !spans.reach && !(*child)["id"].empty();
      (marker ? all.markers : all.box).Add(spans.box);
      all.markers.Add(spans.markers);
      all.reach.Add(spans.reach);
    }
    return all;
  }

  Spans VisitShape(const Node& node, const Context& context) {
    points_.clear();
    Trace(node, context);
    Span shape;
    // Points are transformed before boxing. A circle of radius 1 turned by 45 degrees stays 2
    // wide, where its turned box would be 2.83.
    for (const Vec2& point : points_) shape.Add({context.transform(point), context.transform(point)});

    const Affine& to = context.transform;
    const float half_width = context.stroked ? context.stroke_width / 2 : 0;
    // The round pen becomes an ellipse, whose half extents are the lengths of the matrix rows.
    // Scaled by (2, 3), a stroke width of 4 reaches (4, 6).
    const Vec2 stroke = half_width * Vec2(std::hypot(to.x.x, to.y.x), std::hypot(to.x.y, to.y.y));
    const bool has_sheet = !document_.style_sheets().empty();
    // Style sheets are not read here, so with one present the shape may be painted after all and
    // needs a reach.
    if (!context.filled && !context.stroked && !has_sheet) return {.box = shape};

    // The 1.5 covers a square cap, whose corner lies 1.41 half widths away.
    Vec2 slack = stroke * (context.mitered ? kMiterLimit : 1.5f) + (has_sheet ? kSheetSlack : kSlack);
    if (node.tag == "text") slack += shape.rect().size() / 2.f;
    return {.box = shape.Grown(stroke), .reach = shape.Grown(slack)};
  }

  void Trace(const Node& node, const Context& context) {
    if (node.tag == "path") {
      TracePath(node["d"], points_);
    } else if (node.tag == "rect" || node.tag == "image") {
      TraceBox(Point(node, "x", "y"), Point(node, "width", "height"));
    } else if (node.tag == "circle") {
      TraceEllipse(Point(node, "cx", "cy"), Point(node, "r", "r"), points_);
    } else if (node.tag == "ellipse") {
      TraceEllipse(Point(node, "cx", "cy"), Point(node, "rx", "ry"), points_);
    } else if (node.tag == "line") {
      points_ = {Point(node, "x1", "y1"), Point(node, "x2", "y2")};
    } else if (node.tag == "polygon" || node.tag == "polyline") {
      TracePoints(node["points"], points_);
    } else if (node.tag == "text") {
      // A guess, since the true box would need the font.
      const Vec2 size = context.font_size * Vec2(0.6f * CountLetters(node), 1);
      // Four letters at size 10 make a box of 24 by 10; anchored in the middle it starts 12 to the
      // left of x. The baseline is at y, with 0.85 of the height above it.
      const float before = context.anchor == "middle" ? 0.5f : context.anchor == "end" ? 1 : 0;
      TraceBox(Point(node, "x", "y") - size * Vec2(before, 0.85f), size);
    }
  }

  void TraceBox(Vec2 corner, Vec2 size) {
    points_ = {corner, corner + Vec2(size.x, 0), corner + size, corner + Vec2(0, size.y)};
  }

  void Clip(const Node& node, const Context& context, Spans& spans) {
    std::string_view reference = node.Style("clip-path");
    const Node* path = document_.Find(TakeUrl(reference));
    if (!path || (*path)["clipPathUnits"] == "objectBoundingBox" || context.links >= kMaxLinks) return;
    // Starts from a fresh context, as the paint around the clipped node has no say in the shape of
    // the clip path. The higher link count ends cycles and keeps Visit from noting a reach in
    // there.
    const Spans clip = VisitChildren(*path, Enter(*path, {.transform = context.transform, .links = context.links + 1}));
    Span window = clip.box;
    // A clip path cuts by its shapes even when they are not painted.
    window.Add(clip.markers);
    spans.box.Cut(window);
    spans.reach.Cut(window.Grown({kSlack, kSlack}));
  }

  const Document& document_;
  std::vector<Vec2> points_;
};

}  // namespace

std::optional<Extent> Measure(const Document& document, const Node& element) {
  Measurer measurer(document);
  const Spans spans = measurer.Visit(element, measurer.Around(element));
  if (!spans.box && !spans.markers) return std::nullopt;
  return Extent{(spans.box ? spans.box : spans.markers).rect(), spans.reach.rect()};
}

}  // namespace engine::svg
