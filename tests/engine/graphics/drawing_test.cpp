/*
 * Holds SVG loading to the pixels the rasteriser paints, the places scene objects take and the
 * messages that broken files leave. Two tests write their markup through the fixture, which wraps
 * it in a 40 by 20 viewBox; the fault test writes whole files, since it needs broken roots. A
 * drawing has y down and 100 units to the world's one, where y goes up, and the expected positions
 * follow from that.
 */
#include "engine/graphics/drawing.h"

#include "engine/graphics/sprite_view.h"
#include "engine/graphics/svg/excerpt.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DrawingTest : public EngineTest {
 protected:
  const Drawing& Draw(std::string_view body) {
    // The fixture is new for each test, so the count restarts and a test's first drawing is
    // drawing1.svg, the name the sprite test's scene uses.
    const std::string file = fmt::format("resources/drawing{}.svg", ++drawings_);
    WriteFile(file, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">{}</svg>)", body));
    return Drawing::Load(file);
  }

  int drawings_ = 0;
};

// The rasteriser is the judge of our own geometry. Most of these lie outside the viewBox.
TEST_F(DrawingTest, TheMeasuredBoxIsWhereThePaintLands) {
  // In the case with the 200% rect, that width is 80, twice the viewBox's 40; the unfilled circle
  // at 150 and the hidden one must not widen the box.
  for (
      const char* body : {
          R"x(<path id="a" d="M-50-20c10-90 80-90 90 0s40 80 60 0z"/>)x",
          R"x(<path id="a" d="m0 0 20 10q30-80 60 0t60 0v30h-40Z"/>)x",
          R"x(<path id="a" d="M0 0A60 30 30 1 1 40 20zM-20 0a10 10 0 00-60 0"/>)x",
          R"x(<polyline id="a" points="0,0 50,-30 90,40" stroke="red" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>)x",
          R"x(<g transform="translate(30) rotate(30 5 5) scale(2,.5)" style="stroke: red; stroke-width: 9"><ellipse id="a" rx="40" ry="70" transform="skewX(20)"/></g>)x",
          R"x(<defs><circle id="dot" r="20"/></defs><g id="a"><use href="#dot" x="30" transform="scale(-2)"/><use href="#dot" y="70"/></g>)x",
          R"x(<symbol id="s" viewBox="0 0 10 10"><rect width="10" height="10"/></symbol><use id="a" href="#s" x="-9" width="90" height="50"/>)x",
          R"x(<clipPath id="c"><rect width="50" height="30"/></clipPath><circle id="a" r="150" clip-path="url(#c)" transform="matrix(1 0 0 2 -9 9)"/>)x",
          R"x(<g id="a"><rect width="200%" height="50"/><circle id="marker" cx="150" r="5" fill="none"/><circle r="99" display="none"/></g>)x",
          R"x(<circle r="150"/><g display="none" opacity=".5"><rect id="a" width="30" height="70" style="display:none"/></g>)x",
          R"x(<linearGradient id="g"><stop stop-color="red"/></linearGradient><linearGradient id="h" href="#g"/><g fill="url(#h)"><circle id="a" r="40"/></g>)x",
      }) {
    SCOPED_TRACE(body);
    const Drawing& drawing = Draw(body);
    // Both become pixels of an image with the drawing's origin at (200, 200). A box corner at
    // (0.5, 0.3) goes to 250 across and 200 - 30 = 170 down, just where the excerpt puts the
    // drawing's point (50, -30).
    const Rect box = (Affine::Move({200, 200}) * Affine::Scale({100, -100})).Bounds(*drawing.Box("a"));
    const Rect ink = drawing.Find("a").source().Excerpt({-200, -200, 400, 400}, 400, 400).Rasterise().InkBounds();
    // Soft edges may put a corner one pixel out each way, 1.41 along the diagonal, but not two.
    EXPECT_LT(Distance(box.min(), ink.min()), 1.6f);
    EXPECT_LT(Distance(box.max(), ink.max()), 1.6f);
  }
}

TEST_F(DrawingTest, SpritesStandWhereTheyAreDrawnAndTurnAboutTheirPivots) {
  Draw(R"x(<g transform="translate(100 200)">
             <g id="arm"><rect width="100" height="300"/><circle id="arm-pivot" cx="50" r="4" fill="none"/></g>
             <rect id="box" x="200" width="100" height="100"/> <circle id="stop" cx="-300" r="9" fill="none"/></g>)x");
  ASSERT_TRUE(
      LoadScene("{drawing: resources/drawing1.svg, objects: [{sprite: arm}, {sprite: box}, {name: Stop, at: stop}]}"));
  // The arm's pivot circle is at (100 + 50, 200) in the drawing, hence (1.5, -2). The box has no
  // pivot and stands at its middle, (350, 250).
  EXPECT_LT(Distance(FindObject("arm")->xy(), {1.5f, -2}), 1e-4f);
  EXPECT_LT(Distance(FindObject("box")->xy(), {3.5f, -2.5f}), 1e-4f);
  EXPECT_LT(Distance(FindObject("Stop")->xy(), {-2, -2}), 1e-4f);
  // A pivot moves only the object's origin: the rect still reaches down to 200 + 300 = 500, which
  // is -5 in the world.
  EXPECT_LT(Distance(Require<SpriteView>("arm")->WorldBounds().min(), {1, -5}), 1e-4f);

  EXPECT_EQ(Sprite::Load("drawing1#arm"), Require<SpriteView>("arm")->sprite());
  EXPECT_FALSE(Sprite::Load("drawing1#leg"));
  EXPECT_FALSE(Sprite::Load("nothing"));
}

TEST_F(DrawingTest, FaultsNameTheirFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"<svg>\n<g id='a'>\n</svg>", ".svg:3: "},
      {"<svg>\n<g id='a'/>\n<g id='a'/></svg>", ".svg:3: the id \"a\" is used twice"},
      {"<svg>\n<circle id='a' r='1' fill='url(#sky)'/></svg>", ".svg:2: nothing has the id \"sky\""},
      {"<svg><circle id='b' r='1'/></svg>", "has no element \"a\""},
      {"<svg><g id='a'><use href='#a'/></g></svg>", "has no shape in \"a\""},
      {"<html/>", "not an SVG drawing"},
  };
  for (const auto& [text, complaint] : cases) {
    const std::string file = fmt::format("broken{}.svg", ++drawings_);
    WriteFile(file, text);
    EXPECT_FALSE(LoadScene(fmt::format("{{drawing: {}, objects: [{{sprite: a}}]}}", file)));
    // Exactly one message is expected for each file, so one fault must not set off others.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
  }
  EXPECT_FALSE(LoadScene("objects: [{layer: Nowhere}]"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no layer \"Nowhere\"")));
}

}  // namespace
