/*
 * Plays known tones and measures how strongly each is present in the output, so that mixed sounds
 * can be told apart. The fixture writes three tones as clips, Playing starts one on a new object,
 * and FramesUntilOver steps the app until a source stops. Several tests repeat their steps with a
 * short and a long tone, since clips may be kept or streamed and must behave alike. Listening also
 * moves the sound on, so the order of measurements matters.
 */
#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "support/listening.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SoundTest : public Listening<> {
 protected:
  SoundTest() {
    for (const Tone& tone : {kLowTone, kHighTone, kLongTone}) WriteTone(fmt::format("Tones/{}", tone.name), tone);
  }

  static Ref<SoundClip> Clip(const Tone& tone) { return SoundClip::Load(fmt::format("Tones/{}", tone.name)); }
  static Ref<SoundSource> Playing(const Tone& tone) {
    const Ref<SoundSource> source = SceneObject::Create("Speaker")->Add<SoundSource>();
    source->Play(Clip(tone));
    return source;
  }

  int FramesUntilOver(const SoundSource& source) {
    int frames = 0;
    // The limit keeps a sound that never ends from hanging the test; it then returns 2000, which
    // fails the callers' comparisons.
    for (; source.playing() && frames < 2000; ++frames) RunFrames();
    return frames;
  }
};

TEST_F(SoundTest, ClipsAreFoundByPathAndByFolder) {
  const auto clips = SoundClip::LoadFolder("Tones/");
  // Asserted, because the next lines index the list. It comes sorted by name, so "high" is first.
  ASSERT_EQ(clips.size(), 3u);
  EXPECT_EQ(clips[0]->name(), "high");
  EXPECT_TRUE(clips[0] == Clip(kHighTone));
  EXPECT_NE(clips[0]->id(), clips[1]->id());
  EXPECT_FLOAT_EQ(Clip(kLongTone)->length(), kLongTone.seconds);

  // Written beside the resources folder, so the file does exist where the paths with ".." lead.
  WriteFile("outside.opus", kLowTone.bytes());
  EXPECT_FALSE(SoundClip::Load("Tones/none"));
  EXPECT_FALSE(SoundClip::Load("../outside"));
  EXPECT_THAT(SoundClip::LoadFolder(".."), IsEmpty());
}

TEST_F(SoundTest, ABrokenClipIsNamedOnceAndDoesNotPlay) {
  WriteFile("resources/broken.opus", "no sound");
  const Ref<SoundSource> source = Playing(kLowTone);
  source->Play(SoundClip::Load("broken"));
  // A second try must neither start the clip nor report it again; one error covers both calls.
  source->Play();
  EXPECT_FALSE(source->playing());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken.opus")));

  for (const std::string clip : {"broken", "missing"}) {
    EXPECT_FALSE(LoadScene("objects:\n  - components: {SoundSource: {clip: " + clip + "}}"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::AllOf(HasSubstr(".yaml:2"), HasSubstr(clip))));
  }
}

TEST_F(SoundTest, AStreamThatBreaksOffIsNamedOnceAndStops) {
  std::string bytes = kLongTone.bytes();
  // Only 4096 bytes in the middle are overwritten. The beginning stays whole, so the clip starts
  // to play and breaks off on the way.
  for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i) bytes[i] = static_cast<char>(i * 7);
  WriteFile("resources/Tones/cut.opus", bytes);
  const Ref<SoundSource> source = SceneObject::Create("Speaker")->Add<SoundSource>();
  source->Play(SoundClip::Load("Tones/cut"));
  // Seven tenths of the length takes playback past the damage at the middle.
  RunSeconds(0.7f * kLongTone.seconds);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut.opus")));
  EXPECT_NEAR(kLongTone.LevelIn(Listen()), 0, 0.001);
}

TEST_F(SoundTest, ASoundEndsOnTheSameFrameWithAnyDeviceAndTimeScale) {
  // The mixer is still on this device when the test body ends, so it must live longer than that.
  static SilentSoundDevice silent;
  for (const float pitch : {1.f, 1.7f}) {
    std::vector<int> frames;
    for (SoundDevice* device : std::initializer_list<SoundDevice*>{&loopback(), &silent}) {
      Mixer::Use(*device);
      // The silent device runs with game time stopped, so the equal frame counts show that a
      // sound's end hangs on neither the device nor the time scale.
      Time::set_scale(device == &silent ? 0 : 1);
      const Ref<SoundSource> source = Playing(kLowTone);
      source->set_pitch(pitch);
      frames.push_back(FramesUntilOver(*source));
      EXPECT_EQ(source->position(), 0);
    }
    EXPECT_EQ(frames[0], frames[1]);
    // At pitch 1 the tone lasts 60 frames; at 1.7 it is over after about 35.
    EXPECT_NEAR(frames[0], 60 / pitch, 1);
  }
}

TEST_F(SoundTest, VolumesPitchAndMuteReachTheOutput) {
  const Ref<SoundSource> source = Playing(kLowTone);
  EXPECT_NEAR(kLowTone.LevelIn(Listen()), 1, kNear);
  source->set_volume(0.8f);
  SoundListener::set_volume(0.5f);
  source->PlayOneShot(Clip(kHighTone), 0.5f);
  auto output = Listen();
  EXPECT_NEAR(kLowTone.LevelIn(output), 0.4, kNear);
  // The one-shot's own volume is multiplied by those of its source and the listener: 0.5 * 0.8 *
  // 0.5 = 0.2.
  EXPECT_NEAR(kHighTone.LevelIn(output), 0.2, kNear);

  source->set_pitch(2);
  // The pitch is passed on to the measurement too, because the tone now sounds at another
  // frequency.
  EXPECT_NEAR(kLowTone.LevelIn(Listen(), 2), 0.4, kNear);
  source->set_muted(true);
  EXPECT_NEAR(kLowTone.LevelIn(Listen(), 2), 0, 0.001);
  EXPECT_TRUE(source->playing());
  EXPECT_THAT(Mixer::TakeHeard(), ElementsAre("low", "high"));
  // Taking the list empties it.
  EXPECT_THAT(Mixer::TakeHeard(), IsEmpty());
}

TEST_F(SoundTest, PausesHoldASoundWhereItIs) {
  for (const Tone& tone : {kLowTone, kLongTone}) {
    SCOPED_TRACE(tone.name);
    SoundListener::set_paused(true);
    const Ref<SoundSource> held = Playing(tone), click = Playing(kHighTone);
    click->set_ignores_listener_pause(true);
    const auto output = Listen();
    EXPECT_NEAR(tone.LevelIn(output), 0, 0.01);
    EXPECT_NEAR(kHighTone.LevelIn(output), 1, kNear);
    RunSeconds(2);
    // A source held by the listener's pause still counts as playing, unlike one paused by itself
    // below.
    EXPECT_TRUE(held->playing());
    SoundListener::set_paused(false);
    EXPECT_NEAR(tone.LevelIn(Listen()), 1, 2 * kNear);

    const float position = held->position();
    held->Pause();
    RunSeconds(2);
    EXPECT_FALSE(held->playing());
    EXPECT_NEAR(tone.LevelIn(Listen()), 0, 0.01);
    held->Play();
    // Compared exactly: two paused seconds may not move the position at all.
    EXPECT_EQ(held->position(), position);
    EXPECT_NEAR(tone.LevelIn(Listen()), 1, 2 * kNear);
    held->Stop();
  }
}

TEST_F(SoundTest, KeptAndStreamedClipsSeekLoopAndEnd) {
  for (const Tone& tone : {kLowTone, kLongTone}) {
    SCOPED_TRACE(tone.name);
    const Ref<SoundSource> source = Playing(tone);
    source->set_position(tone.seconds - 0.5f);
    source->set_loop(true);
    // Starting half a second before its end, the one-second tone passes its end four times in 3.6
    // seconds.
    RunSeconds(3.6f);
    EXPECT_NEAR(tone.LevelIn(Listen()), 1, 2 * kNear);

    source->set_loop(false);
    // With the loop off, the source plays out just the rest of the current round, 60 frames for
    // each second left.
    const float left = tone.seconds - source->position();
    EXPECT_NEAR(FramesUntilOver(*source), left * 60, 1);
    RunSeconds(0.2f);
    EXPECT_NEAR(tone.LevelIn(Listen()), 0, 0.001);
  }
}

TEST_F(SoundTest, ASourceInASceneAutoplaysAndFallsSilentWithIt) {
  ASSERT_TRUE(
      LoadScene("objects: [{name: Car, components: {SoundSource: {clip: Tones/low, loop: true, autoplay: true}}}]"));
  const Ref<SoundSource> source = Require<SoundSource>("Car");
  EXPECT_NEAR(kLowTone.LevelIn(Listen()), 1, kNear);
  source->set_enabled(false);
  // Playing a disabled source makes no sound until it is enabled again.
  source->Play();
  EXPECT_NEAR(kLowTone.LevelIn(Listen()), 0, 0.001);
  source->set_enabled(true);
  EXPECT_TRUE(source->playing());
  ASSERT_TRUE(LoadScene("objects: []"));
  EXPECT_NEAR(kLowTone.LevelIn(Listen()), 0, 0.001);
}

TEST(SoundCardTest, WithoutACardTheDeviceIsSilent) {
  // OpenAL reads its choice of drivers once in a process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto open = [] {
    setenv("ALSOFT_DRIVERS", "none", 1);
    // Leaves the child process at once with the result as its exit code, without running exit
    // handlers.
    _exit(dynamic_cast<SilentSoundDevice*>(OpenSoundCard().get()) ? 0 : 1);
  };
  EXPECT_EXIT(open(), testing::ExitedWithCode(0), "plays silently");
}

}  // namespace

namespace {

TEST_F(SoundTest, WhatCouldStillBeHeardIsToldWithTheObjectThatHoldsIt) {
  const Ref<SoundSource> source = Playing(kLongTone);
  source->PlayOneShot(Clip(kLowTone));
  Playing(kHighTone)->Pause();
  const auto sounds = [] {
    std::vector<std::string> told;
    for (const Mixer::Sound& sound : Mixer::Sounds()) told.push_back(sound.source->object().path() + ": " + sound.clip);
    return told;
  };
  EXPECT_THAT(sounds(), testing::UnorderedElementsAre("Speaker: long", "Speaker: low", "Speaker: high"));
  // Stop ends the source's one-shot along with its main clip, while the paused sound of the other
  // source stays listed.
  source->Stop();
  EXPECT_THAT(sounds(), ElementsAre("Speaker: high"));
  LoadScene("objects: []");
  EXPECT_THAT(sounds(), IsEmpty());
}

}  // namespace
