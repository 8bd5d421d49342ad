/*
 * Plays test tones through AudioController and measures what reaches the output, so volumes,
 * fades, pauses and queues are judged by how loud a tone is at a given moment. Each test calls
 * Start() before it plays anything. Voice() prepares a sound in the VOICE group, and callbacks
 * made by Note() write to one list, whose order TakeNotes() hands over. Errors logged by the
 * framework belong to the expected results and are collected with TakeErrors().
 */
#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/audio_shortcuts.h"
#include "framework/core/ads_interop.h"
#include "framework/core/coroutine_handler.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/sound_game_test.h"

namespace {

using namespace Zuv::Audio;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Zuv::SceneManagement::SceneLoaderBase;
using enum StreamGroup;

class AudioTest : public SoundGameTest {
 protected:
  // The handler comes back unstarted, so a test can set more options before it calls Start().
  static AudioHandler Voice(std::string_view name) { return AudioController::Play(name).Group(VOICE); }
  static Ref<SoundSource> OwnSource() { return SceneObject::Create("Own")->Add<SoundSource>(); }
  // The action keeps its own share of the list, so a sound that ends after the test body can still
  // write to it.
  Action Note(std::string event) {
    return [notes = notes_, event] { notes->push_back(event); };
  }
  std::vector<std::string> TakeNotes() { return std::exchange(*notes_, {}); }
  // Runs the game until the sound has ended and returns the time that took. Some tests call it
  // just to wait.
  double SecondsLeft(const PlayingSound& sound) {
    return SecondsUntil([&] { return !sound.IsPlaying(); });
  }

 private:
  std::shared_ptr<std::vector<std::string>> notes_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(AudioTest, TheOutputIsMasterTimesGroupTimesMultiplierTimesOwnVolume) {
  Start();
  AudioController::PlayMusic("low");
  AudioHandler effect = AudioController::Play("high").Volume(0.5f).Loop(true);
  effect.Start();
  auto output = Listen();
  // At full volume the music comes out at 0.3 and the effect's group at 0.8, so the effect with
  // its own 0.5 gives 0.4.
  EXPECT_NEAR(kLowTone.LevelIn(output), 0.3, 0.02);
  EXPECT_NEAR(kHighTone.LevelIn(output), 0.4, 0.02);

  float announced = 0;
  AudioController::GetGroup(MUSIC).OnGroupVolumeChanged += [&](float volume) { announced = volume; };
  AudioController::SetMusicVolume(0.5f);
  AudioController::SetVolume(0.5f);
  // A negative own volume plays as full: 0.5 master * 0.8 * 1 is 0.4 again. The music drops to 0.5
  // * 0.5 * 0.3 = 0.075, while its event reported 0.5 * 0.3 = 0.15, without the master.
  effect.Volume(-1);
  output = Listen();
  EXPECT_FLOAT_EQ(announced, 0.15f);
  EXPECT_NEAR(kLowTone.LevelIn(output), 0.075, 0.01);
  EXPECT_NEAR(kHighTone.LevelIn(output), 0.4, 0.02);

  SoundBus bus(0.5f);
  effect.MixerGroup(bus);
  EXPECT_NEAR(Level(kHighTone), 0.2, 0.02);
}

TEST_F(AudioTest, AMutedGroupIsSilentAndItsSoundsStillCompleteOnTime) {
  Start();
  AudioController::MuteStreams(VOICE, true);
  const PlayingSound line = Voice("low").OnComplete(Note("complete")).Start().OnStop(Note("stop"));
  EXPECT_NEAR(Level(kLowTone), 0, 0.01);
  // The clip lasts one second, and about seven frames have gone by. Muting must neither shorten
  // nor stretch the rest.
  EXPECT_NEAR(SecondsLeft(line), 1 - 7 * kFrame, 2 * kFrame);
  EXPECT_THAT(TakeNotes(), ElementsAre("stop", "complete"));
}

TEST_F(AudioTest, OnlySavedSettingsSurviveARestartAndAbsurdOnesCountAsNotSet) {
  Start();
  AudioController::SetVolume(0.005f, true);
  AudioController::SetSoundsVolume(0.25f, true);
  // Set without the save flag, so the music volume is 1 again after the restart, whereas the
  // switch made by EnableMusic() is kept.
  AudioController::SetMusicVolume(0.5f);
  AudioController::EnableMusic(false);
  AudioController::MuteStreams(FX, true);
  Preferences::SetFloat("zuvgroupvolumeVOICE", -3);
  RestartGame("Quiet");

  bool ads_muted = false;
  // Subscribed before the new run is questioned, because ads_muted can turn true only through an
  // event that comes after this line.
  Zuv::ADS::Core::AdsInterop::OnMuteSoundsChanged += [&](bool muted) { ads_muted = muted; };
  EXPECT_EQ(AudioController::GetGroupVolume(FX), 0.25f);
  EXPECT_EQ(AudioController::GetGroupVolume(VOICE), 1);
  EXPECT_EQ(AudioController::GetGroupVolume(MUSIC), 1);
  EXPECT_TRUE(Common::IsGroupSettingsMuted(MUSIC));
  EXPECT_FALSE(Common::IsGroupSettingsMuted(VOICE));
  EXPECT_FLOAT_EQ(SoundListener::volume(), 0.005f);
  EXPECT_TRUE(ads_muted);
}

TEST_F(AudioTest, MusicIsJoinedWhenAskedForAgainAndGivesWayToAnotherTune) {
  AddClip("Песня", kLowTone);
  Start();
  const PlayingSound first = AudioController::PlayMusic("песня");
  // Names match whatever their case, Cyrillic included. The request joins the running tune and
  // gives it the new volume, 0.5 * 0.3 = 0.15, with one start counted.
  EXPECT_TRUE(AudioController::PlayMusic("ПЕСНЯ", 0.5f).Equals(first));
  EXPECT_TRUE(AudioController::IsSoundPlaying("пЕсня", MUSIC));
  EXPECT_NEAR(Level(kLowTone), 0.15, 0.02);
  EXPECT_EQ(TimesHeard("Песня"), 1);

  const PlayingSound second = AudioController::PlayMusic("high", 1, false).OnComplete(Note("complete"));
  // Both have played on the same stream.
  first.Stop();
  // The old handle has to read as Empty instead of reaching the tune that now uses its stream.
  EXPECT_TRUE(first == PlayingSound::Empty);
  const auto output = Listen();
  EXPECT_NEAR(kLowTone.LevelIn(output), 0, 0.01);
  EXPECT_NEAR(kHighTone.LevelIn(output), 0.3, 0.02);

  AudioController::PlayMusic("low");
  EXPECT_TRUE(second.IsPlaying());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[MUSIC] Sound high cannot be stopped due to SOLO")));
}

TEST_F(AudioTest, AFadeIsStraightAndNoLongerThanWhatIsLeft) {
  Start();
  AudioStreamContainer& voices = AudioController::GetGroup(VOICE);
  const PlayingSound loop = Voice("low").Loop(true).Start().OnComplete(Note("complete"));
  // The result counts the sounds being stopped. Halfway through the two seconds the level is 0.5,
  // and a loop that is stopped does not count as completed.
  EXPECT_EQ(voices.StopSound("LOW", 2), 1);
  RunSeconds(0.93f);
  EXPECT_NEAR(Level(kLowTone), 0.5, kNear);
  EXPECT_NEAR(SecondsLeft(loop), 0.95, 0.05);
  EXPECT_THAT(TakeNotes(), IsEmpty());

  // At pitch 2 the one-second clip takes 0.5 s. After 0.2 s only 0.3 s are left, so the two-second
  // fade must be squeezed into them and is soon near half.
  Voice("low").Pitch(2).Start();
  RunSeconds(0.2f);
  voices.StopSounds(2);
  RunFrames(4);
  EXPECT_NEAR(Level(kLowTone, 2), 0.5, 0.1);

  // The fade that was cut short must not go on in the stream's next sound.
  AudioController::Release(VOICE);
  Voice("high").Start();
  RunSeconds(0.5f);
  EXPECT_NEAR(Level(kHighTone), 1, kNear);
}

TEST_F(AudioTest, ASequencePlaysItsClipsWithTheirPausesAndThenCompletes) {
  Start();
  const PlayingSound sound =
      AudioController::Play({"low", "||0.5", "||junk", "||0.25", "high", "||1"}).Group(VOICE).Start();
  sound.OnComplete(Note("complete"));
  // TimeLeft() leaves out the closing pause: with that 1 s added, 2.85 s agrees with the 3.8 s
  // measured at the end.
  EXPECT_NEAR(sound.TimeLeft(), 2.85 + 2 * kFrame, 0.001);
  EXPECT_FALSE(AudioController::IsSoundPlaying("high", VOICE));
  // With true the query also finds a clip that is still waiting in the queue.
  EXPECT_TRUE(AudioController::GetGroup(VOICE).IsSoundPlaying("high", true));

  const double start = Time::real_now();
  for (const auto [at, low, high] : {std::array{0.5, 1., 0.}, {1.4, 0., 0.}, {2.2, 0., 1.}, {3.3, 0., 0.}}) {
    // Each wait is reckoned from the start, so the time spent listening does not add up over the
    // checks.
    RunSeconds(static_cast<float>(start + at - Time::real_now()));
    const auto output = Listen();
    EXPECT_NEAR(kLowTone.LevelIn(output), low, kNear) << at;
    EXPECT_NEAR(kHighTone.LevelIn(output), high, kNear) << at;
  }
  SecondsLeft(sound);
  EXPECT_NEAR(Time::real_now() - start, 3.8, 0.1);
  EXPECT_THAT(TakeNotes(), ElementsAre("complete"));
}

TEST_F(AudioTest, RepeatsCanBeChangedOnASequenceButNotOnASingleSound) {
  Start();
  const PlayingSound sequence = Voice("low").Intervals({0.5f}).Loop(true).Start();
  RunSeconds(4);
  // A round is 1 s of sound and 0.5 s of pause, so the starts fall at 0, 1.5 and 3 s. The third
  // round is still running at 4 s and counts as the first of Loops(2), which leaves one more
  // start.
  EXPECT_EQ(TimesHeard("low"), 3);
  SecondsLeft(sequence.Loops(2));
  EXPECT_EQ(TimesHeard("low"), 4);

  AudioHandler single = Voice("high").Loop(true);
  const PlayingSound sound = single.Start().Loops(3);
  single.Group(FX).IgnorePause(true);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Set repetitions not supported"), HasSubstr("changed Group after"),
                                        HasSubstr("changed Ignore Pause after")));
  RunSeconds(2.5f);
  // Loop(false) lets the current round finish: 2.5 s in, the third one-second round has 0.5 s to
  // go.
  EXPECT_NEAR(SecondsLeft(sound.Loop(false)), 0.5, 2 * kFrame);
}

TEST_F(AudioTest, ThePauseHoldsAllButTheSoundsThatIgnoreIt) {
  Start();
  AudioController::Pause(true);
  Time::set_scale(0);
  const PlayingSound held = Voice("low").Start();
  const PlayingSound free = Voice("high").IgnorePause(true).Intervals({0.2f}).Start();
  RunSeconds(0.3f);
  const auto output = Listen();
  EXPECT_NEAR(kLowTone.LevelIn(output), 0, 0.01);
  EXPECT_NEAR(kHighTone.LevelIn(output), 1, kNear);
  // When this sound ends, the pause has outlasted the held clip's one second, so held can still be
  // playing below only if its position stood still.
  SecondsLeft(free);
  AudioController::Pause(false);
  Time::set_scale(2);
  AudioController::GetGroup(VOICE).set_HandleTimeScale(true);
  RunFrames();
  EXPECT_TRUE(held.IsPlaying());
  EXPECT_NEAR(Level(kLowTone, 2), 1, kNear);
}

TEST_F(AudioTest, StoppingAGroupIsSafeThoughStreamsLeaveItAndListenersStartOthers) {
  Start();
  std::vector<PlayingSound> sounds;
  for (int i = 0; i < 4; ++i) sounds.push_back(Voice("low").Start(OwnSource()).OnStop(Note("stop")));
  EXPECT_EQ(AudioController::StopSound("low", VOICE), 4);
  EXPECT_EQ(TakeNotes().size(), 4u);

  PlayingSound next;
  for (int i = 0; i < 3; ++i) Voice("low").Start(OwnSource());
  // The listener starts a sound in the very group being released. That sound must survive the
  // release, and the second listener must still run.
  Voice("low").Start().OnStop([&] { next = Voice("high").Start().OnStop(Note("next")); }).OnStop(Note("stop"));
  AudioController::Release(VOICE);
  const auto output = Listen();
  EXPECT_NEAR(kLowTone.LevelIn(output), 0, 0.01);
  EXPECT_NEAR(kHighTone.LevelIn(output), 1, kNear);
  next.Stop();
  EXPECT_THAT(TakeNotes(), ElementsAre("stop", "next"));
}

TEST_F(AudioTest, ASoundCompletesWhenItsSourceIsDestroyedAndAFailingListenerIsLogged) {
  Start();
  const Ref<SoundSource> source = OwnSource();
  // The returned length allows for the pitch: 1 s / 2 = 0.5 s. The completion below comes well
  // before that time is up.
  EXPECT_FLOAT_EQ(AudioController::PlaySound("low", source, FX, 1, false, 2, Note("complete")), 0.5f);
  AudioController::GetGroup(FX).GetPlaying("low").OnComplete([] { throw std::runtime_error("oops"); });
  DestroyNow(Ref<SceneObject>(source->object()));
  RunFrames(2);
  EXPECT_THAT(TakeNotes(), ElementsAre("complete"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Audio On Complete")));
}

TEST_F(AudioTest, ARequestForNothingCompletesAtTheNextFrame) {
  Start();
  // No sound exists, yet its callbacks still run, put off to the next frame so that the caller can
  // finish first.
  EXPECT_FALSE(AudioController::Play({"none", "neither"}).OnComplete(Note("complete")).Start().IsPlaying());
  PlayingSound::Empty.OnStop(Note("stop"));
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No sound was found for a queue! Sound Names: Length = 2")));
  EXPECT_FLOAT_EQ(AudioController::PlaySound(AudioController::Names{}, nullptr), 0.1f);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Audio clip names can not be empty")));
  EXPECT_THAT(TakeNotes(), IsEmpty());
  RunFrames();
  EXPECT_THAT(TakeNotes(), ElementsAre("complete", "stop"));

  // One name alone is a queue too.
  EXPECT_FALSE(AudioController::Play({"none"}).Start().IsPlaying());
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("No sound was found for a queue! Sound Names: Length = 1")));
}

// Takes the handle by value, so that it lives in the coroutine while that is suspended.
Steps WaitFor(PlayingSound sound) { co_await sound; }

TEST_F(AudioTest, ASceneChangeSilencesAllButTheMusicUntilTheLoadIsHalfDone) {
  Start();
  AudioController::PlayMusic("low");
  Voice("high").Loop(true).Start().OnStop(Note("stop"));
  StepsHandle waiting;
  SceneLoaderBase::OnScreenObscured += [&] {
    // The refused voice never reports completion, but a coroutine waiting for it must still end,
    // which is checked after the load.
    const PlayingSound refused = Voice("high").OnComplete(Note("complete")).Start();
    EXPECT_FALSE(refused.IsPlaying());
    waiting = Zuv::CoroutineHandler::Start(WaitFor(refused));
    EXPECT_TRUE(waiting.running());
    // Exactly half is not enough: 0.51 opens playing, and 0.5 closes it again.
    for (const float progress : {0.51f, 0.5f}) {
      SceneLoaderBase::ChangeLoadProgress(progress);
      EXPECT_EQ(AudioController::IsValidPlay(), progress > 0.5f);
    }
  };
  SceneLoaderBase::SwitchToScene("Next");
  ASSERT_TRUE(RunUntilScene("Next"));
  const auto output = Listen();
  EXPECT_NEAR(kLowTone.LevelIn(output), 0.3, 0.02);
  EXPECT_NEAR(kHighTone.LevelIn(output), 0, 0.01);
  EXPECT_THAT(TakeNotes(), ElementsAre("stop"));
  EXPECT_FALSE(waiting.running());

  Voice("high").Start();
  EXPECT_NEAR(Level(kHighTone), 1, kNear);
}

TEST_F(AudioTest, ThePoolIsReusedAndTheEditorWarnsOfMistakes) {
  host().settings().platform = Platform::Editor;
  Start();
  for (int round = 0; round < 2; ++round) {
    // One sound more than the 16 streams the warning names. The second round must reuse the
    // sources of the first, so the count stays at 17 and the warning is not repeated.
    for (int i = 0; i < 17; ++i) AudioController::PlaySound("low");
    AudioController::Release(FX);
  }
  EXPECT_EQ(RequireObject("[FX] AudioSources")->component_count(), 17);
  Voice("low");
  Voice("low").Loop(true).OnComplete(Note("never")).Start();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Too many [16] sound streams"), HasSubstr("did not call Start()"),
                                        HasSubstr("while the sound is in the loop")));
}

}  // namespace
