/*
 * Plays test tones through the game's sound classes and judges them by measured loudness, by
 * elapsed time and by counts of what was heard. The tests go from effects and loops to the voice
 * channel, a single track with its events, the saved switches and the music. Several of them
 * change scene through GoTo, since that is where loops, lines and tunes behave differently.
 */
#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/shell/game_settings.h"
#include "game/shell/sfx.h"
#include "game/shell/sound_effects_controller.h"
#include "game/shell/static_params.h"
#include "support/sound_game_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Voices = SoundEffectsController;

class GameSoundTest : public SoundGameTest {
 protected:
  // A failed ASSERT returns from this helper only, which is why it must be void, and the calling
  // test goes on.
  void GoTo(std::string_view scene) {
    Zuv::SceneManagement::SceneLoaderBase::SwitchToScene(scene);
    ASSERT_TRUE(RunUntil([] { return !Zuv::SceneManagement::SceneLoaderBase::IsLoadingLevel(); }));
  }
  // Measures what is left of the line from the moment of the call, not its full length.
  double SecondsOfLine(int id) {
    return SecondsUntil([id] { return !Voices::IsThisClipEnded(id); });
  }
};

TEST_F(GameSoundTest, AnEffectPlaysOnceAtItsOwnVolumeAndLeavesNothingBehind) {
  Start();
  int finished = 0;
  SFX::OnSFXFinished += [&](SoundTrack&) { ++finished; };
  SFX::Play("low", 0.5f);
  // The switch comes after the first effect has begun: that one plays on at its volume, and the
  // next one never starts.
  StaticParams::set_isSound(false);
  SFX::Play("high");
  EXPECT_NEAR(Level(kLowTone), 0.5, kNear);
  EXPECT_TRUE(FindObject("[~SOUND]low"));
  RunSeconds(1);
  EXPECT_FALSE(FindObject("[~SOUND]low"));
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(TimesHeard("high"), 0);
  EXPECT_FALSE(Preferences::Has("zuvgroupmutedFX"));
}

TEST_F(GameSoundTest, ALoopPlaysOnceForItsNameUntilItIsStopped) {
  Start();
  StaticParams::set_isSound(false);
  SFX::PlayLoop("low");
  StaticParams::set_isSound(true);
  SFX::PlayLoop("low", 0.5f);
  // The level stays at 0.5 after two equal calls, so the second adds no voice on top of the first.
  SFX::PlayLoop("low", 0.5f);
  RunSeconds(2.3f);
  EXPECT_NEAR(Level(kLowTone), 0.5, kNear);
  SFX::StopLoop("low");
  EXPECT_NEAR(Level(kLowTone), 0, 0.01);
  // Stopping gives the name back, so the loop can start again, now at full volume.
  SFX::PlayLoop("low");
  EXPECT_NEAR(Level(kLowTone), 1, kNear);
}

TEST_F(GameSoundTest, OnlyASceneWithTheComponentForgetsItsLoops) {
  AddScene("Level", "objects: [{components: {SFX: {}}}]");
  Start("Level");
  SFX::PlayLoop("low");
  GoTo("Quiet");
  EXPECT_NEAR(Level(kLowTone), 0, 0.01);
  SFX::PlayLoop("low");
  GoTo("Next");
  SFX::PlayLoop("low");
  // Heard once in Level and once in Quiet. The call in Next adds nothing, because leaving Quiet
  // did not make the loop forgotten.
  EXPECT_EQ(TimesHeard("low"), 2);
}

TEST_F(GameSoundTest, TheVoiceChannelIsBusyUntilATrackHasEnded) {
  Start();
  const int low = Voices::Play_By_Name("low"), high = Voices::Play_By_Name("high");
  EXPECT_NE(high, 0);
  EXPECT_TRUE(Voices::IsThisClipEnded(low));
  EXPECT_FALSE(Voices::IsThisClipEnded(high));

  Voices::StopAnd_Play_By_Name_Random({"high"});
  // No frame has run since these calls, so nothing has been heard yet.
  EXPECT_EQ(TimesHeard("high"), 0);
  RunFrames();
  Voices::Play_By_Name("high");
  EXPECT_TRUE(Voices::IsThisClipEnded(high));

  // The end of the line that was cut frees the channel, though the new line plays.
  EXPECT_EQ(Voices::StopAnd_Play_By_Name_Once("low"), low);
  const auto output = Listen();
  EXPECT_NEAR(kLowTone.LevelIn(output), 1, kNear);
  EXPECT_NEAR(kHighTone.LevelIn(output), 0, 0.01);
  EXPECT_TRUE(Voices::IsThisClipEnded(low));
  EXPECT_FALSE(Voices::isPlayingAny());

  // Zero is the answer for a name without a clip, so a line that really started must have another
  // id.
  EXPECT_EQ(Voices::Play_By_Name("none"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[none] not found")));
  Voices::Play_By_Name("long");
  GoTo("Next");
  EXPECT_FALSE(Voices::isPlayingAny());
}

TEST_F(GameSoundTest, ALineKeepsItsLengthWithSoundsOffAndAcrossAPause) {
  Start();
  StaticParams::set_isSound(false);
  const int line = Voices::Play_By_Name("low");
  EXPECT_NEAR(Level(kLowTone), 0, 0.01);
  SoundListener::set_paused(true);
  RunSeconds(3);
  SoundListener::set_paused(false);
  // Had the one-second line run on through the three seconds of pause, almost nothing would be
  // left of it here.
  EXPECT_NEAR(SecondsOfLine(line), 1 - 7 * kFrame, 1.5 * kFrame);
}

TEST_F(GameSoundTest, ATrackWaitsLoopsAndThenTakesItselfOffItsHost) {
  Start();
  const Ref<SceneObject> host = SceneObject::Create("Host");
  const Ref<SoundTrack> track = SoundTrack::PlaySound(*host, Voices::SelectSingle("low"), 1, 2, 2.5f, 1);
  std::vector<std::string> events;
  track->start_action += [&](SoundTrack&) { events.push_back("start"); };
  track->complete_action += [&](SoundTrack&, float) { events.push_back("pass"); };
  track->destroy_action += [&](SoundTrack&, bool at_end, float position, Ref<SoundClip>) {
    events.push_back(fmt::format("end {} {:.1f}", at_end, position));
  };
  // The track waits 1 s, then plays 2.5 passes of a one-second tone at double speed, 0.5 s each: 1
  // + 1.25 = 2.25 s.
  EXPECT_NEAR(SecondsUntil([&] { return !track; }), 2.25, 3 * kFrame);
  // Only whole passes are reported, so there are two, and the track ends half a second into the
  // clip on its third.
  EXPECT_THAT(events, ElementsAre("start", "pass", "pass", "end true 0.5"));
  EXPECT_EQ(host->component_count(), 0);
}

TEST_F(GameSoundTest, TheSettingsSwitchMutesEveryGroupForGood) {
  Start();
  // The call switches off the sounds as well as the music, and both stay off after a restart.
  GameSettings::EnableMusic(false);
  RestartGame("Quiet");
  EXPECT_FALSE(StaticParams::isSound());
  EXPECT_FALSE(StaticParams::isMusic());
}

TEST_F(GameSoundTest, TheMusicChangesOnlyAtTheEndOfATuneAndNeverFallsSilent) {
  Start();
  GoTo("Next");
  size_t tunes = heard().size();
  // Moving to another scene has not started a second tune.
  ASSERT_EQ(tunes, 1u);
  while (Time::now() < 6 * kLongTone.seconds) {
    RunFrames(20);
    // The exchange stores the new count and returns the old one, so equal numbers mean that no
    // tune began in these 20 frames.
    if (std::exchange(tunes, heard().size()) == heard().size()) continue;
    // The remainder is the time since the last multiple of a tune's length, so a change in the
    // middle of a tune would give a larger one.
    EXPECT_LT(std::fmod(Time::now(), kLongTone.seconds), 0.7);
    EXPECT_NEAR(Level(kLongTone), 0.3, kNear);
  }
  EXPECT_GT(tunes, 2u);
  RunSeconds(1);
  StaticParams::set_isMusic(false);
  EXPECT_NEAR(Level(kLongTone), 0, 0.01);
}

}  // namespace
