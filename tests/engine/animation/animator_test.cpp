/*
 * Plays small YAML animations on a doll with an arm and a mouth, and checks the parts after a
 * known time. Most expected numbers are the rest pose plus the clip's value: the arm rests at (1,
 * 2), turned by 10 and scaled by 2, and the mouth has order 3. A test loads a rig, steers it
 * through the Animator or Skeleton, runs simulated time and reads the parts, or the notes that
 * clip events left in Bell. The last test does the same for IdleMotion, which needs no clips.
 */
#include "engine/animation/skeleton.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_view.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "support/engine_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr float kClose = 1e-3f;

// Receives the events of clips. The notes keep the order of the calls, and Vanish destroys the
// object while the animator is still handing out its events.
class Bell : public Component {
 public:
  static void Describe(Schema<Bell>& schema) {
    schema.Action("Ring", &Bell::Ring);
    schema.Action("Vanish", &Bell::Vanish);
  }
  void Ring(int note) { notes.push_back(note); }
  void Vanish() { DestroyNow(object()); }

  std::vector<int> notes;
};

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    catalog().Add<Bell>();
    WriteFile("doll.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect id="shut" width="10" height="2"/><rect id="open" width="10" height="8"/></svg>)");
  }

  bool TryDoll(std::string_view animation, std::string_view more_components = "") {
    // Rigs that name the same file share its clips, so each call writes a file of its own:
    // doll1.anim.yaml, then doll2.anim.yaml.
    const std::string file = fmt::format("doll{}.anim.yaml", ++dolls_);
    WriteFile(file, animation);
    // Doubled braces come out as single ones; the two plain pairs take the file name and the
    // further components.
    return LoadScene(fmt::format(R"(
drawing: doll.svg
objects:
  - name: Doll
    components: {{Bell: , Animator: {{file: {}}}, {}}}
    children:
      - {{name: Arm, at: [1, 2], angle: 10, scale: 2, children: [{{name: Mouth, sprite: shut, order: 3}}]}}
)",
                                 file, more_components));
  }

  void LoadDoll(std::string_view animation, std::string_view more_components = "") {
    // A failed ASSERT leaves just this function, so the references below are then not renewed.
    ASSERT_TRUE(TryDoll(animation, more_components));
    doll = FindObject("Doll");
    arm = FindObject("Arm");
    mouth = FindObject("Mouth")->Get<SpriteView>();
    animator = doll->Get<Animator>();
  }

  float ArmX() const { return arm->local_position().x; }
  // Empties the list as it reads it, so each check sees the notes since the one before.
  std::vector<int> TakeNotes() const { return std::exchange(doll->Get<Bell>()->notes, {}); }

  Ref<SceneObject> doll, arm;
  Ref<SpriteView> mouth;
  Ref<Animator> animator;

 private:
  int dolls_ = 0;
};

TEST_F(AnimatorTest, EachWayToWriteATrackGivesItsCurve) {
  // `offset` is what the track adds to the arm's resting x of 1. Without an ease, two keys join
  // smoothly: a quarter of the way gives 3/16 - 2/64 = 0.15625, and times 4 that is 0.625. Listed
  // keys are spread evenly, so [0, 4, 2] is at 4 after 0.5 and at 3 after 0.75. In a loop the last
  // listed key leads back to the first: [0, 4] peaks at 0.5 and is halfway down at 0.75.
  const struct {
    const char *clip, *track;
    float seconds, offset;
  } cases[] = {
      {"length: 1", "3", 0.5f, 3},
      {"ease: linear", "{0: 0, 1: 4}", 0.25f, 1},
      {"ease: linear", "{0: 0, 1: 4}", 2, 4},
      {"ease: linear, speed: 2", "{0: 0, 1: 4}", 0.25f, 2},
      {"length: 1", "{0: 0, 1: 4}", 0.25f, 0.625f},
      {"length: 1", "{0: 0, 0.1: 4, 1: 4}", 0.3f, 4},
      {"length: 1", "{0: 0, 1: 4, ease: inQuad}", 0.5f, 1},
      {"ease: linear", "{0: 0, 1: {to: 4, ease: outQuad}}", 0.5f, 3},
      {"length: 1, ease: linear", "[0, 4, 2]", 0.75f, 3},
      {"length: 1, loop: true", "[0, 4]", 1.75f, 2},
      {"length: 1, loop: true, ease: linear", "{0.25: 0, 0.75: 4}", 1.1f, 1.2f},
      {"length: 1, loop: true", "{keys: [0, 4], lag: 0.25}", 0.25f, 0},
      {"length: 1, loop: true", "[2, 4, 2, 0]", 1.05f, 2.464f},
      {"loop: true", "{0: 0, 1: 4, ease: linear}", 1.25f, 1},
      {"length: 2, loop: true", "{wave: 3, around: 1, cycles: 2, lag: 0.25}", 0.5f, 4},
  };
  // In a loop the gap across the seam is a stretch like the others: from 4 at 0.75 to 0 at 1.25,
  // time 1.1 is 0.7 of the way, which leaves 1.2. The wave makes two cycles in 2 seconds; at 0.5
  // less the lag of 0.25 it is a quarter into a cycle, at its top, so 1 + 3 = 4.
  for (const auto& each : cases) {
    LoadDoll(fmt::format("clips: {{idle: {{{}, parts: {{Arm: {{x: {}}}}}}}}}", each.clip, each.track));
    RunSeconds(each.seconds);
    EXPECT_NEAR(ArmX(), 1 + each.offset, kClose) << each.clip << ", " << each.track;
  }
}

TEST_F(AnimatorTest, ALeftStateBlendsBackToRestAndThenLeavesThePartsToTheGame) {
  LoadDoll(R"(
blend: 0.5
clips:
  wave:
    parts:
      Arm: {x: 4, angle: 350, scale: 2, scaleY: 0.25}
      Mouth: {sprite: open, color: "#ff0000", order: 5, active: false}
)");
  animator->Play("wave");
  RunSeconds(0.25f);
  // Half of the blend has passed, so x is midway between 1 and 5. The angle heads for 10 + 350,
  // which is a full turn and equals 0, so midway is 5; the long way would give 185.
  EXPECT_NEAR(ArmX(), 3, 0.01f);
  EXPECT_NEAR(arm->local_angles().z, 5, 0.01f) << "the short way round";
  // A sprite and an active flag have no halfway, so they change at once while the numbers still
  // blend.
  EXPECT_EQ(mouth->sprite().name(), "open");
  EXPECT_FALSE(mouth->object().active());

  // The game writes to the parts in the middle of the blend. The clip keys neither y nor alpha, so
  // those values stay; the order is keyed as an offset, so the game's 100 is added to 3 + 5.
  arm->set_local_position(Vec2(ArmX(), 7));
  mouth->set_alpha(0.5f);
  mouth->set_order(mouth->order() + 100);
  RunSeconds(1);
  EXPECT_EQ(arm->local_position(), Vec3(5, 7, 0));
  // Scale tracks multiply: 2 * 2 = 4 for the whole, and y takes a further 0.25, which gives 1.
  EXPECT_EQ(arm->local_scale(), Vec3(4, 1, 2));
  EXPECT_EQ(mouth->color(), (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(mouth->order(), 108);

  animator->Play("none");
  RunSeconds(0.25f);
  EXPECT_NEAR(ArmX(), 3, 0.01f);
  EXPECT_TRUE(animator->blending());
  RunSeconds(0.25f);
  EXPECT_EQ(ArmX(), 1);
  EXPECT_NEAR(arm->local_angles().z, 10, kClose);
  EXPECT_EQ(mouth->sprite().name(), "shut");
  // Just the clip's own 5 is taken back: 108 - 5 = 103, so the game's 100 stays.
  EXPECT_EQ(mouth->order(), 103);
  EXPECT_TRUE(mouth->object().active());

  // Once the blend to "none" is over the animator no longer writes x, so the game's value holds.
  arm->set_local_position(Vec2(-3, 0));
  RunFrames(3);
  EXPECT_EQ(ArmX(), -3);
}

TEST_F(AnimatorTest, PlayRestartsOnlyWhatHasEndedAndReactivationStartsAfresh) {
  LoadDoll(R"(
parameters: {busy: false}
clips:
  idle: {parts: {Arm: {y: 1}}}
  reach: {parts: {Arm: {x: {0: 0, 1: 6, ease: linear}}}}
)");
  animator->Play("reach");
  RunSeconds(0.5f);
  animator->Play("reach");
  RunSeconds(0.25f);
  // The second Play was ignored because the clip had not ended: 0.75 of 6 is 4.5, plus 1. A
  // restart would give 2.5.
  EXPECT_NEAR(ArmX(), 5.5f, kClose);
  RunSeconds(0.5f);
  EXPECT_GT(animator->rounds_played(), 1);
  // By now the clip has passed its end, so this Play starts it over, and half of 6 plus 1 gives 4.
  animator->Play("reach");
  RunSeconds(0.5f);
  EXPECT_NEAR(ArmX(), 4, kClose);

  animator->set_enabled(false);
  RunSeconds(1);
  animator->set_enabled(true);
  RunSeconds(0.25f);
  EXPECT_NEAR(ArmX(), 5.5f, kClose) << "it only froze";

  // Switching the component off froze it, but deactivating the object resets it: the parameter
  // returns to its default, and the Play made while inactive is lost.
  animator->SetBool("busy", true);
  doll->set_active(false);
  animator->Play("reach");
  doll->set_active(true);
  RunFrames();
  EXPECT_EQ(animator->state(), "idle");
  EXPECT_FALSE(animator->GetBool("busy"));
  EXPECT_EQ(arm->local_position(), Vec3(1, 3, 0));
}

TEST_F(AnimatorTest, ParametersAndEndsLeadFromStateToState) {
  LoadDoll(R"(
clips: {idle: {loop: true}, walk: {loop: true}, fall: {length: 0.5}, fly: {}}
parameters: {Walk: false, hit: trigger, stage: 0, height: 0.0}
states: {fall: {next: idle}}
transitions:
  - {from: any, to: fall, when: {hit: true, stage: 2}}
  - {from: idle, to: walk, when: {Walk: true}}
  - {from: walk, to: idle, when: {Walk: false}, atEnd: true}
  - {from: any, to: fly, when: {height: {above: 1}}}
)");
  const auto after = [this](float seconds) {
    RunSeconds(seconds);
    return animator->state();
  };
  animator->SetBool("Walk", true);
  animator->SetTrigger("hit");
  // The trigger alone is not enough, since `stage` is still 0. It stays set and waits, while Walk
  // leads on.
  EXPECT_EQ(after(1.5f), "walk");
  animator->SetBool("Walk", false);
  // The way back waits for the end of a round. The clip has the default length of 1, so at about
  // 1.9 it still walks, and at about 2.1 it has left.
  EXPECT_EQ(after(0.4f), "walk");
  EXPECT_EQ(after(0.2f), "idle");
  animator->SetInt("stage", 2);
  // The waiting trigger now finds its second condition met. The clip lasts 0.5, so 0.4 is still
  // inside it and 0.6 is past it.
  EXPECT_EQ(after(0.4f), "fall");
  EXPECT_EQ(after(0.2f), "idle") << "the trigger is used up";
  animator->SetFloat("height", 1.5f);
  EXPECT_EQ(after(2), "fly");
  // The condition for "fly" still holds on every frame, yet the state is not entered anew, or its
  // rounds would never pass 1.
  EXPECT_GT(animator->rounds_played(), 1);

  EXPECT_THAT(animator->state_names(), UnorderedElementsAre("idle", "walk", "fall", "fly"));
  EXPECT_THAT(animator->parameter_names(), ElementsAre("Walk", "hit", "stage", "height"));
  animator->Play("swim");
  animator->SetBool("Swim", true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no state \"swim\""), HasSubstr("no parameter \"Swim\"")));
}

TEST_F(AnimatorTest, LaterLayersReplaceOrAddAndALoopStartsAtItsOffset) {
  LoadDoll(R"(
clips:
  idle: {loop: true, parts: {Arm: {x: {0: 0, 1: 10, ease: linear}, y: 1}}}
  point: {parts: {Arm: {y: 5}}}
  shiver: {parts: {Arm: {y: 0.5}}}
parameters: {start: 0.0}
layers:
  - states: {idle: {offset: start}}
  - states: {point: }
  - {default: shiver, additive: true}
)");
  animator->SetFloat("start", 0.3f);
  RunSeconds(0.1f);
  // Rest 2, plus 1 from the first layer and 0.5 from the additive one. The second layer names no
  // default and plays nothing yet.
  EXPECT_EQ(arm->local_position().y, 3.5f);
  animator->Play("point");
  RunSeconds(0.1f);
  // The offset of 0.3 and the 0.2 seconds run give half of the way to 10, plus 1. "point" replaces
  // y with 5 in its own layer and leaves x to the first: 2 + 5 + 0.5 = 7.5.
  EXPECT_NEAR(ArmX(), 6, kClose);
  EXPECT_EQ(arm->local_position().y, 7.5f);
}

TEST_F(AnimatorTest, EventsComeOnceARoundInOrderAtAnySpeedAndMayDestroyTheRig) {
  LoadDoll(R"(
clips:
  idle: {loop: true, events: {0: {call: Ring, with: 1}, 0.5: {call: Ring, with: 2}, 1: {call: Doll.Ring, with: 3}}}
  once: {like: idle, loop: false}
  leave: {events: {0.1: [Vanish, {call: Ring, with: 4}]}}
states: {back: {clip: once, speed: -1}}
)");
  RunSeconds(1.25f);
  // At the seam the event at 1 comes before the event at 0 of the next round.
  EXPECT_THAT(TakeNotes(), ElementsAre(1, 2, 3, 1));
  animator->set_speed(120);
  // This single frame takes the clip from about 1.25 to beyond 3, so it crosses two seams and must
  // still deliver each event of both rounds.
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre(2, 3, 1, 2, 3, 1));

  animator->set_speed(1);
  animator->Play("back");
  Time::set_scale(0);
  RunSeconds(2);
  // Played backwards, the clip begins at its end, so the event there comes at once, even with game
  // time standing still. The others wait until the animator takes unscaled time.
  EXPECT_THAT(TakeNotes(), ElementsAre(3));
  animator->set_unscaled_time(true);
  RunSeconds(3);
  EXPECT_THAT(TakeNotes(), ElementsAre(2, 1));

  animator->Play("leave");
  // Vanish destroys the doll with another event still listed after it, so the animator must cope
  // with the loss of its own object during the calls.
  RunSeconds(0.2f);
  EXPECT_FALSE(doll);
}

TEST_F(AnimatorTest, TheGameMovesAKeyedRootAndRootMotionMovesItForGood) {
  // The part named "." is the object that carries the animator.
  LoadDoll("clips: {step: {loop: true, parts: {.: {x: {0: 0, 1: 2, ease: linear}}}}}");
  animator->Play("step");
  RunSeconds(1.5f);
  doll->set_position(doll->xy() + Vec2(10, 0));
  RunSeconds(0.25f);
  // The clip's share is 1.5 at this point, added to the place that the game chose. When the doll
  // is deactivated that share is taken away again, which leaves 10.
  EXPECT_NEAR(doll->xy().x, 11.5f, kClose);
  doll->set_active(false);
  EXPECT_NEAR(doll->xy().x, 10, kClose);

  doll->set_active(true);
  animator->set_root_motion(true);
  animator->Play("step");
  RunSeconds(2.5f);
  animator->Play("none");
  RunSeconds(1);
  // With root motion the rounds add up: 2.5 rounds of 2 move the doll by 5, and it keeps that
  // distance after the clip has gone.
  EXPECT_NEAR(doll->xy().x, 15, kClose);
}

TEST_F(AnimatorTest, ACopyOfAPlayingRigMovesItsOwnPartsAndKnowsTheirRest) {
  LoadDoll("clips: {idle: {parts: {Arm: {x: 4}, Mouth: {alpha: 0}}}, ring: {events: {0: {call: Ring, with: 1}}}}");
  RunFrames();
  const Ref<SceneObject> copy = doll->Copy();
  copy->Get<Animator>()->Play("ring");
  RunFrames();
  // The arm was copied while it stood at 5, yet it returns to 1, so the copy knows the rest pose
  // and not just the pose it was copied in.
  EXPECT_EQ(copy->FindBelow("Arm")->local_position().x, 1);
  EXPECT_EQ(copy->GetBelow<SpriteView>()->color().a, 1);
  EXPECT_THAT(copy->Get<Bell>()->notes, ElementsAre(1));
  EXPECT_EQ(ArmX(), 5);
  EXPECT_EQ(mouth->color().a, 0);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  // The original must go on playing after one of its parts has been destroyed.
  DestroyNow(arm);
  animator->Play("ring");
  RunFrames(2);
}

TEST_F(AnimatorTest, InlineClipsKeyPlacesFieldsAndUi) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - name: Stage
    components:
      Camera: {}
      Animator:
        clips:
          idle:
            ease: linear
            parts:
              .: {Camera.size: {0: 2, 1: 4}}
              Plane: {y: 1, at: {0: [-8, 4], 1: [0, 0]}}
              Panel: {at: [30, 40], alpha: [1, 0]}
              Icon: {alpha: 0.25, UiImage.enabled: {0: true, 0.4: false, 1: true}}
    children:
      - {name: Plane, at: [50, 50]}
      - name: Screen
        components: {Canvas: }
        children:
          - {name: Panel, rect: {pin: TopLeft}, components: {CanvasGroup: , UiImage: }}
          - {name: Icon, components: {UiImage: }}
)"));
  // At the halfway point `at` gives (-4, 2) in place of the scene's (50, 50), and the `y` track
  // adds 1 to it. Alpha goes to a CanvasGroup where there is one, so the image of Panel stays at
  // 1; Icon has none, so its image takes the alpha. The enabled flag does not blend: it keeps the
  // value of the last key passed, the one at 0.4.
  RunSeconds(0.5f);
  EXPECT_NEAR(Require<Camera>("Stage")->size(), 3, kClose);
  EXPECT_NEAR(Distance(FindObject("Plane")->xy(), Vec2(-4, 3)), 0, kClose);
  EXPECT_NEAR(Distance(Require<UiRect>("Panel")->anchored_position(), Vec2(30, 40)), 0, kClose);
  EXPECT_NEAR(Require<CanvasGroup>("Panel")->alpha(), 0.5f, kClose);
  EXPECT_EQ(Require<UiImage>("Panel")->color().a, 1);
  EXPECT_EQ(Require<UiImage>("Icon")->color().a, 0.25f);
  EXPECT_FALSE(Require<UiImage>("Icon")->enabled());
}

TEST_F(AnimatorTest, ARigChangesSharedClipsAndSaysWhatItLacks) {
  WriteFile("shared.anim.yaml", R"(
clips:
  idle: {parts: {Arm: {x: 1, y: 1}, Tail: {angle: 5}, Mouth: {sprite: wide}}, events: {0: Bark}}
  chat: {like: idle}
)");
  // `without` names a part, a sprite and an event that this doll lacks, so they are skipped and
  // not reported as faults.
  LoadDoll(
      "{include: shared.anim.yaml, without: [Tail, wide, Bark], clips: {idle: {like: idle, parts: {Arm: {x: 4}}}}}");
  animator->Play("chat");
  RunFrames();
  // "chat" is like "idle" as the rig has changed it: x is 1 + 4, while the shared y of 1 is kept.
  EXPECT_EQ(arm->local_position(), Vec3(5, 3, 0));
  EXPECT_EQ(mouth->sprite().name(), "shut");
}

TEST_F(AnimatorTest, RigsThatShareAFileShareItsClipsAndOneThatChangesThemHasItsOwn) {
  WriteFile("doll.anim.yaml", "clips: {idle: {parts: {Arm: {x: 4}}}}");
  WriteFile("doll.yaml", "components: {Animator: {file: doll.anim.yaml}}\nchildren: [{name: Arm}]");
  ASSERT_TRUE(LoadScene(R"(
objects:
  - {name: First, template: doll}
  - {name: Changed, template: doll, components: {Animator: {clips: {idle: {parts: {Arm: {x: 9}}}}}}}
  - {name: Second, template: doll}
)"));
  // The changed rig stands between the two plain ones, so a change leaking into the shared clips
  // would show in Second, or in the scene loaded afterwards. The template's arm rests at 0, so x
  // is the clip's bare value.
  RunFrames();
  EXPECT_EQ(FindObject("First")->FindBelow("Arm")->local_position().x, 4);
  EXPECT_EQ(FindObject("Changed")->FindBelow("Arm")->local_position().x, 9);
  EXPECT_EQ(FindObject("Second")->FindBelow("Arm")->local_position().x, 4);
  ASSERT_TRUE(LoadScene("objects: [{name: Again, template: doll}]"));
  RunFrames();
  EXPECT_EQ(FindObject("Again")->FindBelow("Arm")->local_position().x, 4);
}

TEST_F(AnimatorTest, AFaultyFileIsRefusedWithItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"clips: {a: {parts: {Tail: {x: 1}}}}", "no part \"Tail\""},
      {"clips: {a: {parts: {Mouth: {sprite: wide}}}}", "no element \"wide\""},
      {"clips: {a: {events: {0: Bark}}}", "Bark"},
      {"clips: {a: {parts: {Arm: {alpha: 1}}}}", "no \"alpha\""},
      {"clips: {a: {parts: {Arm: {Camera.size: 1}}}}", "no \"Camera.size\""},
      {"clips: {a: {parts: {Arm: {wobble: 1}}}}", "unknown track"},
      {"clips: {a: {parts: {Arm: {x: []}}}}", "needs a value"},
      {"clips: {a: {parts: {Arm: {x: {1: 0, 0.5: 1}}}}}", "not in order"},
      {"clips: {a: {length: 1, parts: {Arm: {x: {2: 0}}}}}", "outside"},
      {"clips: {a: {length: 0}}", "above 0"},
      {"clips: {a: {like: b}, b: {like: a}}", "no clip \"a\""},
      {"default: a", "no clip \"a\""},
      {"transitions: [{from: any, to: none, when: {Go: true}}]", "no parameter \"Go\""},
  };
  for (const auto& [text, complaint] : cases) {
    EXPECT_FALSE(TryDoll(fmt::format("# A doll\n{}", text))) << text;
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".anim.yaml:2: "), HasSubstr(complaint)))) << text;
  }
}

TEST_F(AnimatorTest, ASkeletonPlaysItsQueueAndKeepsItWhileHidden) {
  LoadDoll(R"(
clips:
  idle: {loop: true}
  press: {length: 1, speed: 2, loop: true}
  hold: {parts: {Arm: {x: {0: 0, 1: 4, ease: linear}}}}
)",
           "Skeleton: {clip: hold}");
  const Ref<Skeleton> skeleton = doll->Get<Skeleton>();
  // A length of 1 at speed 2 lasts half a second; an unknown clip has no duration.
  EXPECT_EQ(skeleton->Duration("press"), 0.5f);
  EXPECT_EQ(skeleton->Duration("poke"), std::nullopt);
  EXPECT_EQ(skeleton->clip(), "hold");

  // The false makes "press" end although its clip loops, which lets the queued clip follow.
  skeleton->SetClip(0, "press", false);
  skeleton->QueueClip(0, "hold", true);
  doll->set_active(false);
  RunSeconds(1);
  doll->set_active(true);
  RunSeconds(0.4f);
  EXPECT_EQ(skeleton->clip(), "press");
  RunSeconds(1.35f);
  // The hidden second does not count. Of the 1.75 seconds shown, "press" takes 0.5, and "hold"
  // loops through the other 1.25, so it is a quarter into its second round: 1 + 1 = 2.
  EXPECT_NEAR(ArmX(), 2, kClose);

  skeleton->set_time_scale(0);
  skeleton->SetClip(1, "press", true);
  RunSeconds(0.5f);
  EXPECT_NEAR(ArmX(), 2, kClose);
}

TEST_F(AnimatorTest, IdleMotionSwingsAboutWhereTheGamePutsTheProp) {
  ASSERT_TRUE(LoadScene(R"(
objects:
  - {name: Buoy, components: {IdleMotion: {sway: 10, bob: 0.5, pulse: 0.1, period: 2, phase: 0}}}
  - {name: Cloud, components: {IdleMotion: {drift: 1, between: [-3, 2], spin: 20}}}
)"));
  const Ref<SceneObject> buoy = FindObject("Buoy"), cloud = FindObject("Cloud");
  buoy->set_position(Vec2(4, 4));
  RunSeconds(2.5f);
  // After 2.5 seconds of a 2-second period the motion is a quarter into a cycle, at its peak, so
  // the full bob of 0.5 is added to the y that the game set.
  EXPECT_NEAR(Distance(buoy->xy(), Vec2(4, 4.5f)), 0, kClose);
  EXPECT_NEAR(buoy->angles().z, 10, 0.01f);
  EXPECT_NEAR(buoy->scale().x, 1.1f, kClose);
  // The drift would reach 2.5, which is 0.5 beyond the right limit, so it goes on from the left
  // one: -3 + 0.5.
  EXPECT_NEAR(cloud->xy().x, -2.5f, kClose);
  EXPECT_NEAR(cloud->angles().z, 50, 0.01f);
}

}  // namespace
