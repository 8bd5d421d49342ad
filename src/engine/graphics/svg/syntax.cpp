/*
 * Reads lengths, view boxes, transforms and outlines out of attribute texts. A Scanner walks over
 * a text and remembers that something was missing, and the outline readers then stop and keep what
 * came before. Outlines become loose points whose order does not matter, since they serve to find
 * a box. TracePath keeps the current point and adds the ends of its segments, while the curve and
 * arc helpers add just the points between.
 */
#include "engine/graphics/svg/syntax.h"

#include <cctype>
#include <charconv>

namespace engine::svg {
namespace {

constexpr int kCurveSteps = 16;
constexpr int kEllipseSteps = 64;

// Reads numbers and letters off a text.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  // False once something that was asked for was not there.
  bool good() const { return good_; }
  char Peek() {
    // The plus sign is skipped because from_chars does not take one.
    rest_.remove_prefix(std::min(rest_.size(), rest_.find_first_not_of(" ,\t\r\n+")));
    return rest_.empty() ? '\0' : rest_.front();
  }
  char Take() {
    const char next = Peek();
    if (next) rest_.remove_prefix(1);
    good_ = good_ && next;
    return next;
  }
  float Number(float fallback = 0) {
    Peek();
    float value = 0;
    // Stops at the first character that cannot belong to the number, so "10-5" gives 10 and then
    // -5. It also accepts "inf" and "nan", which the check below turns into failures.
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc() || !std::isfinite(value)) {
      good_ = false;
      return fallback;
    }
    rest_.remove_prefix(end - rest_.data());
    return value;
  }
  // Braces evaluate from left to right; as arguments in parentheses the two reads could swap.
  Vec2 Pair() { return {Number(), Number()}; }

 private:
  std::string_view rest_;
  bool good_ = true;
};

Affine ReadTransformStep(std::string_view name, Scanner numbers) {
  if (name.ends_with("matrix")) return {numbers.Pair(), numbers.Pair(), numbers.Pair()};
  if (name.ends_with("translate")) return Affine::Move(numbers.Pair());
  const float first = numbers.Number();
  if (name.ends_with("scale")) return Affine::Scale({first, numbers.Number(first)});
  if (name.ends_with("skewX")) return {{1, 0}, {std::tan(Radians(first)), 1}};
  if (name.ends_with("skewY")) return {{1, std::tan(Radians(first))}, {0, 1}};
  if (!name.ends_with("rotate")) return {};
  const Vec2 center = numbers.Pair();
  return Affine::Move(center) * Affine::Turn(first) * Affine::Move(-center);
}

void TraceCubic(Vec2 from, Vec2 pull1, Vec2 pull2, Vec2 to, std::vector<Vec2>& points) {
  // Both ends are left to the caller. With heights 0, 8, 8, 0 the middle step gives (0 + 24 + 24 +
  // 0) / 8 = 6.
  for (int step = 1; step < kCurveSteps; ++step) {
    const float t = static_cast<float>(step) / kCurveSteps, s = 1 - t;
    points.push_back(s * s * s * from + 3 * s * t * (s * pull1 + t * pull2) + t * t * t * to);
  }
}

void TraceArc(Vec2 from, Vec2 radii, float tilt, bool large, bool sweep, Vec2 to, std::vector<Vec2>& points) {
  // Seen from where the ellipse is a circle, the centre lies on the chord's perpendicular.
  const Affine from_circle = Affine::Turn(tilt) * Affine::Scale({std::abs(radii.x), std::abs(radii.y)});
  // A zero radius makes a straight line, which the caller's end points already cover.
  if (from_circle.flat() || from == to) return;
  const Vec2 a = from_circle.Inverse()(from), b = from_circle.Inverse()(to);
  // Radii too small for the chord grow until they just span it: ends 10 apart with radii of 3 have
  // a half chord of 1.67, which becomes the radius. This also keeps the square root and the
  // arcsine below within their domains.
  const float half_chord = Distance(a, b) / 2, radius = std::max(1.f, half_chord);
  const Vec2 across = Vec2(a.y - b.y, b.x - a.x) / (2 * half_chord) * (large == sweep ? -1.f : 1.f);
  const Vec2 center = (a + b) / 2.f + across * std::sqrt(radius * radius - half_chord * half_chord);
  const float start = std::atan2(a.y - center.y, a.x - center.x);
  const float short_way = 2 * std::asin(half_chord / radius);
  const float angle = (large ? 2 * kPi - short_way : short_way) * (sweep ? 1 : -1);
  for (int step = 1; step < kEllipseSteps; ++step) {
    const float at = start + angle * step / kEllipseSteps;
    points.push_back(from_circle(center + radius * Vec2(std::cos(at), std::sin(at))));
  }
}

}  // namespace

float ParseLength(std::string_view text, float whole, float fallback) {
  Scanner scanner(text);
  const float value = scanner.Number(fallback);
  return scanner.Peek() == '%' ? value * whole / 100 : value;
}

Rect ParseViewBox(std::string_view text) {
  Scanner scanner(text);
  return {scanner.Number(), scanner.Number(), scanner.Number(), scanner.Number()};
}

Affine ParseTransform(std::string_view text) {
  Affine transform;
  for (size_t open, close; (close = text.find(')', open = text.find('('))) != text.npos;
       text.remove_prefix(close + 1)) {
    const std::string_view name = text.substr(0, text.find_last_not_of(" (", open) + 1);
    // The leftmost step ends up outermost: "translate(10 0) scale(2)" takes x = 1 to 2 and then to
    // 12.
    transform = transform * ReadTransformStep(name, Scanner(text.substr(open + 1, close - open - 1)));
  }
  return transform;
}

void TracePoints(std::string_view text, std::vector<Vec2>& points) {
  Scanner scanner(text);
  for (Vec2 point = scanner.Pair(); scanner.good(); point = scanner.Pair()) points.push_back(point);
}

void TracePath(std::string_view text, std::vector<Vec2>& points) {
  Scanner scanner(text);
  Vec2 at, start, pull;  // A smooth curve mirrors the pull of the one before it.
  char command = 0, previous = 0;
  while (const unsigned char next = scanner.Peek()) {
    if (std::isalpha(next)) {
      command = scanner.Take();
    } else if (previous == 'm') {
      // Further pairs after a move are lines: "m 0 0 10 5" draws to (10, 5).
      command = command == 'm' ? 'l' : 'L';
    } else if (previous == 'z') {
      // Closing reads no numbers, so repeating it would loop for ever.
      return;
    }
    const Vec2 base = std::islower(command) ? at : Vec2();
    const char kind = static_cast<char>(std::tolower(command));
    const size_t known = points.size();
    Vec2 to;
    if (kind == 'm' || kind == 'l') {
      to = base + scanner.Pair();
    } else if (kind == 'h') {
      to = {base.x + scanner.Number(), at.y};
    } else if (kind == 'v') {
      to = {at.x, base.y + scanner.Number()};
    } else if (kind == 'c' || kind == 's') {
      // With the pen at (10, 0) and the last pull at (8, 3), the mirrored one is (12, -3).
      const Vec2 first = kind == 'c'                          ? base + scanner.Pair()
                         : previous == 'c' || previous == 's' ? 2.f * at - pull
                                                              : at;
      pull = base + scanner.Pair();
      to = base + scanner.Pair();
      TraceCubic(at, first, pull, to, points);
    } else if (kind == 'q' || kind == 't') {
      pull = kind == 'q' ? base + scanner.Pair() : previous == 'q' || previous == 't' ? 2.f * at - pull : at;
      to = base + scanner.Pair();
      TraceCubic(at, Lerp(at, pull, 2.f / 3), Lerp(to, pull, 2.f / 3), to, points);
    } else if (kind == 'a') {
      const Vec2 radii = scanner.Pair();
      const float tilt = scanner.Number();
      // A flag is one character and may touch what follows, as in "0110": 0, 1, then 10.
      const bool large = scanner.Take() == '1', sweep = scanner.Take() == '1';
      to = base + scanner.Pair();
      TraceArc(at, radii, tilt, large, sweep, to, points);
    } else if (kind == 'z') {
      to = start;
    } else {
      return;
    }
    // A command cut short takes the points it has traced with it.
    if (!scanner.good()) return points.resize(known);
    if (kind == 'm') {
      start = to;
    } else {
      points.insert(points.end(), {at, to});
    }
    at = to;
    previous = kind;
  }
}

void TraceEllipse(Vec2 center, Vec2 radii, std::vector<Vec2>& points) {
  for (int step = 0; step < kEllipseSteps / 2; ++step) {
    // Half a turn in 32 steps, with the opposite point added each time. Steps 0 and 16 hit the
    // extremes, so the box is right up to rounding.
    const float angle = 2 * kPi * step / kEllipseSteps;
    const Vec2 spoke = radii * Vec2(std::cos(angle), std::sin(angle));
    points.insert(points.end(), {center + spoke, center - spoke});
  }
}

}  // namespace engine::svg
