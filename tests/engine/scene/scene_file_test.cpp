/*
 * Writes scene and template files, loads them, and checks the components that come out or the
 * error that is logged. Toy and its relatives describe the fields, references and actions that the
 * files may use, and the fixture provides a robot template whose parts refer to each other. The
 * cases follow a file through reading, filling in fields, copying and lookup, and end with files
 * that must be refused.
 */
#include "engine/scene/bound_action.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Glad = 50 };

struct Wish {
  static void Describe(Schema<Wish>& schema) {
    schema.Field("thing", &Wish::thing);
    schema.Field("count", &Wish::count);
  }
  Ref<SceneObject> thing;
  int count = 1;
};

class Toy : public Component {
 public:
  static void Describe(Schema<Toy>& schema) {
    schema.Field("speed", &Toy::speed);
    schema.Field("mood", &Toy::mood);
    schema.Field("paint", &Toy::paint);
    schema.Field("mate", &Toy::mate);
    schema.Field("wishes", &Toy::wishes);
    schema.Field("onTap", &Toy::onTap);
    schema.Field("nap", &Toy::nap);
    schema.Action("Hurry", &Toy::Hurry);
    schema.Action("Rest", &Toy::Rest);
  }
  void Hurry(float by) { speed += by; }
  void Rest() { speed = 0; }
  // Records what the mate looked like when the hook ran: its speed if it was already filled in, or
  // -1 without a mate.
  void OnCreated() override { mate_speed_at_creation = mate ? mate->speed : -1; }

  float speed = 1, mate_speed_at_creation = 0;
  Mood mood = Mood::Calm;
  Color paint;
  Ref<Toy> mate;
  std::vector<Wish> wishes;
  BoundActions onTap;
  // 64 bits wide because the test stores 8640000000, which is beyond 32.
  std::int64_t nap = 0;
};

// Adds no fields or Describe of its own. It stands in for a Toy where a reference asks for one, as
// the robot's Head does.
class PlainToy : public Toy {};

class Leash : public Toy {
 public:
  static void Describe(Schema<Leash>& schema) {
    schema.Inherit<Toy>();
    // A Leash without a holder is refused, as the last test checks.
    schema.Field("holder", &Leash::holder).Required();
  }
  Ref<SceneObject> holder;
};

class SceneFileTest : public EngineTest {
 protected:
  SceneFileTest() {
    catalog().Add<Toy, PlainToy, Leash>();
    // "Head" names the robot's own child, so every copy of the template must point to its own
    // Head.
    WriteFile("resources/toys/robot.yaml", R"(
components:
  Toy: {speed: 2, mate: Head, wishes: [{thing: Head}], onTap: {call: Head.Hurry, with: 10}}
children:
  - {name: Head, at: [0, 1], components: {PlainToy: {speed: 3}}}
)");
  }
};

TEST_F(SceneFileTest, FieldsAreSetBeforeAnyHookRuns) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - name: Ball
    at: [1, 2]
    flip: true
    components:
      Leash: {mate: Box/Lid, holder: ., mood: Glad, paint: "#ff000080", wishes: [{thing: Box, count: 4}, {}], nap: 8640000000}
  - {name: Box, children: [{name: Lid, components: {Toy: {speed: 9}}}]}
)"));
  const auto leash = Require<Leash>("Ball");
  // Lid comes after Ball in the file, yet its speed of 9 was set before Ball's hook read it. The
  // default would have given 1.
  EXPECT_EQ(leash->mate_speed_at_creation, 9);
  // The path "." means the object that holds the component.
  EXPECT_EQ(leash->holder, &leash->object());
  EXPECT_EQ(leash->mood, Mood::Glad);
  EXPECT_EQ(leash->paint, Color::Bytes(255, 0, 0, 128));
  EXPECT_EQ(leash->wishes[0].count, 4);
  // An empty entry keeps the default count of 1.
  EXPECT_EQ(leash->wishes[1].count, 1);
  EXPECT_EQ(leash->nap, 8'640'000'000);
  EXPECT_EQ(leash->object().angles(), Vec3(0, 180, 0));
}

TEST_F(SceneFileTest, EachUseOfATemplateHasItsOwnPartsAndChanges) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - {name: A, template: resources/toys/robot}
  - {name: B, template: resources/toys/robot, components: {Toy: {speed: 5}}, change: {Head: {at: [0, 7]}}}
)"));
  const auto a = Require<Toy>("A"), b = Require<Toy>("B");
  EXPECT_EQ(a->speed, 2);
  EXPECT_EQ(b->speed, 5);
  EXPECT_EQ(a->mate->object().xy(), Vec2(0, 1));
  // "change" reaches into the template's child, for B only; A's Head stays at (0, 1).
  EXPECT_EQ(b->mate->object().xy(), Vec2(0, 7));
}

TEST_F(SceneFileTest, ACopyPointsInsideItselfAndKeepsWhatPointsOutside) {
  ASSERT_TRUE(LoadScene("objects: [{name: Outside}]"));
  // Template::Load takes a path below resources and without the ending, while the scenes above
  // name the template with the folder.
  const auto first = Template::Load("toys/robot")->Copy()->Get<Toy>();
  first->speed = 8;
  first->wishes.push_back({FindObject("Outside")});
  const auto second = first->object().Copy(Vec3(4, 0, 0))->Get<Toy>();
  // Calls Head.Hurry with 10 on the copy's own Head: 3 + 10 = 13, while the first robot's Head
  // stays at 3.
  second->onTap();

  EXPECT_EQ(second->speed, 8);
  EXPECT_EQ(second->mate_speed_at_creation, 3);
  EXPECT_EQ(second->mate->speed, 13);
  EXPECT_EQ(first->mate->speed, 3);
  // The first wish follows the copy to its own Head, at (4, 0) + (0, 1). The second points outside
  // the robot and still means the same object.
  EXPECT_EQ(second->wishes[0].thing->xy(), Vec2(4, 1));
  EXPECT_EQ(second->wishes[1].thing, FindObject("Outside"));
}

TEST_F(SceneFileTest, LookupsFindSceneObjectsBeforeTemplates) {
  const auto robot = Template::Load("toys/robot");
  EXPECT_FALSE(FindObject("robot"));
  // A loaded template is found only with Among::All, and only while no scene object has the name;
  // below, even the inactive scene object comes first.
  EXPECT_EQ(FindObject("robot", Among::All), robot);
  ASSERT_TRUE(LoadScene("objects: [{name: robot, active: false, tag: toy}, {name: Kite, tag: toy}]"));
  EXPECT_NE(FindObject("robot", Among::All), robot);
  EXPECT_THAT(FindTagged("toy"), ElementsAre(FindObject("Kite")));
  // The robot template has Toys, but component lookups don't look into templates.
  EXPECT_FALSE(FindComponent<Toy>(Among::All));
}

TEST_F(SceneFileTest, AMissingResourceIsAnEmptyAnswerAndNoPathLeavesTheContent) {
  // This file lies just above resources, so "../secret" names one that exists: the empty answer
  // comes from the path and not from a missing file.
  WriteFile("secret.yaml", "name: Secret");
  for (const char* path : {"toys/none", "toys/", "", "../secret", "toys/../../secret"}) {
    EXPECT_FALSE(Template::Load(path)) << path;
  }
  EXPECT_FALSE(Content::Read("../CMakeLists.txt"));
  EXPECT_FALSE(Content::Read("/etc/passwd"));
  EXPECT_TRUE(Content::List("..").empty());
}

TEST_F(SceneFileTest, AFileReadAheadLoadsAsReadWithItsTemplatesAndABrokenOneStillSaysWhy) {
  WriteFile("resources/toys/shelf.yaml", "children: [{template: robot}, {template: robot}]\n");
  Data::ReadAhead("resources/toys/shelf.yaml");
  // Reading must be finished before robot.yaml is rewritten below, or the new text might be the
  // one read.
  Data::FinishReadingAhead();
  EXPECT_EQ(Data::Load("resources/toys/shelf.yaml")["children"].items().size(), 2u);
  // The template was read along with the file that names it, so a change to it on disk comes too late.
  WriteFile("resources/toys/robot.yaml", "components: {Toy: {speed: 7}}\n");
  EXPECT_EQ(Data::Load("resources/toys/robot.yaml")["components"]["Toy"]["speed"].text(), "2");

  WriteFile("resources/toys/broken.yaml", "components: {Toy: {speed: [}}\n");
  Data::ReadAhead("resources/toys/broken.yaml");
  // The fault stays quiet while reading ahead and is thrown only when the file is loaded.
  Data::FinishReadingAhead();
  try {
    Data::Load("resources/toys/broken.yaml");
    ADD_FAILURE() << "a broken file loaded";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), HasSubstr("broken.yaml"));
  }
}

TEST_F(SceneFileTest, ABrokenFileIsRefusedWithItsLineAndTheOldSceneStays) {
  WriteFile("loop.yaml", "\n\ntemplate: loop");
  WriteFile("mirror.yaml", "components: {Toy: {mate: {template: mirror}}}");
  ASSERT_TRUE(LoadScene("objects: [{name: Old}]"));
  // The object under test always stands on the third line of its scene, hence ":3:". Faults inside
  // a template are reported with that template's file instead. The last case is an alias that
  // contains itself and would otherwise nest without end.
  const std::pair<const char*, const char*> cases[] = {
      {"{nmae: A}", ":3: unknown key \"nmae\""},
      {"{components: {Yoyo: {}}}", ":3: unknown component \"Yoyo\""},
      {"{components: {Toy: {sped: 1}}}", ":3: Toy has no field \"sped\""},
      {"{components: {Toy: {speed: fast}}}", ":3: expected a number"},
      {"{components: {Toy: {mood: Sad}}}", ":3: \"Sad\" is none of: Calm, Glad"},
      {"{components: {Toy: {mate: Nobody}}}", ":3: there is no object \"Nobody\""},
      {"{components: {Toy: {mate: Fine}}}", ":3: \"Fine\" has no Toy"},
      {"{components: {Toy: {onTap: Fine.Jump}}}", ":3: no component of \"Fine\" has an action \"Jump\""},
      {"{components: {Toy: {onTap: {call: Rest, with: 1}}}}", ":3: this action takes no value"},
      {"{components: {Leash: {speed: 1}}}", ":3: Leash needs \"holder\""},
      {"{name: A, name: B}", ":3: \"name\" is given twice"},
      {"{template: nowhere}", ":3: there is no file \"nowhere.yaml\""},
      {"{template: loop}", "loop.yaml:3: templates or objects are nested without end"},
      {"{components: {Toy: {mate: {template: mirror}}}}", "mirror.yaml: the template refers to itself"},
      {"{at: [1, 2}", ":3: "},
      {"&a {children: [*a]}", ":3: the file is too deep"},
  };
  for (const auto& [object, message] : cases) {
    EXPECT_FALSE(LoadScene(std::string("objects:\n  - {name: Fine}\n  - ") + object)) << object;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message))) << object;
  }
  // None of the refused loads may have replaced the scene that was there before.
  EXPECT_TRUE(FindObject("Old"));
}

}  // namespace
