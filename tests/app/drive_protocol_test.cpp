/*
 * Sends text commands to a game running a small scene and checks the JSON answers. The fixture
 * writes the scene, starts the game and lets 0.05 seconds pass, so the tests share that clock
 * reading as their starting point. Bells turn touches into stored counts and sounds, which later
 * commands read back. Expected places are window pixels, worked out from the scene's units and the
 * bar above the picture.
 */
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/game_test.h"

namespace {

// Rings and counts when it is touched.
class Bell : public Component {
 public:
  static void Describe(Schema<Bell>& schema) { schema.Action("Ring", &Bell::Ring); }

  void OnPointerDown() override { Ring(); }
  void OnFrame() override {
    if (Input::KeyWentDown(Key::Escape)) Device::Quit();
  }

 private:
  void Ring() {
    // The count is kept under the object's own name, so two bells in one scene count apart, and a
    // first ring stores 1.
    Preferences::SetInt(name(), Preferences::GetInt(name()) + 1);
    Get<SoundSource>()->Play();
  }
};

class DriveProtocolTest : public GameTest {
 protected:
  // The window is square, so the picture is 1440x1080 with a bar of 180 above it, and a unit is 100 pixels.
  DriveProtocolTest() {
    host().ResizeWindow(1440, 1440);
    catalog().Add<Bell>();
    AddScene("Porch", R"(
objects:
  - {name: Camera, components: {Camera: {}}}
  - {name: Door bell, active: false}
  - name: Door bell
    at: [-2, 1]
    components: {BoxCollider: {size: [2, 1]}, Bell: {}, SoundSource: {clip: Sounds/NonLanguage/music1}}
  - {name: Far away, at: [30, 0], components: {BoxCollider: {size: 1}}}
  - {name: Switched off, components: {BoxCollider: {size: 1, enabled: false}}}
  - {name: Asleep, active: false}
  - name: Buttons
    components: {Canvas: {}}
    children:
      - name: Knock
        rect: {pin: TopLeft, at: [200, -150], size: 200}
        components: {UiButton: {onClick: Ring}, Bell: {}, SoundSource: {clip: Sounds/NonLanguage/music2}}
        children: [{name: Label, components: {UiText: {text: Тук}}}]
      - {name: Locked, rect: {pin: Right}, components: {UiButton: {interactable: false}}}
)");
    StartGame("Porch");
    Drive("wait 0.05");
  }
};

TEST_F(DriveProtocolTest, WhatTargetsShowsCanBeTouchedThere) {
  // Door bell stands at (-2, 1), so its centre is 720 - 200 = 520 across and 720 - 100 = 620 down,
  // and its 2x1 collider begins at 420, 570. Knock hangs 150 below the picture's top, at 180 + 150
  // = 330.
  EXPECT_EQ(Drive("targets")["targets"], Json::Parse(R"([
    {"name": "Knock", "ui": true, "box": [100.0, 230.0, 200.0, 200.0]},
    {"name": "Door bell", "ui": false, "box": [420.0, 570.0, 200.0, 100.0]}])"));
  // Reading the sounds also clears them, so this drops what came before the touches.
  Drive("heard");
  for (const char* line : {"down 425 575", "up", "down 600 330 3", "up 3", "down 110 240", "move 112 241", "up"}) {
    EXPECT_FALSE(Drive(line).Has("refused")) << line;
  }
  const Json preferences = Drive("prefs")["prefs"];
  EXPECT_EQ(preferences["Door bell"].AsInteger(), 1);
  EXPECT_EQ(preferences["Knock"].AsInteger(), 1);
  EXPECT_EQ(Drive("heard")["heard"].ToText(), R"(["music1","music2"])");
  EXPECT_EQ(Drive("heard")["heard"].ToText(), "[]");
}

TEST_F(DriveProtocolTest, FindTellsWhereAnObjectIsAndWhatItSays) {
  // Two objects bear this name and the inactive one comes first in the scene, yet the active one
  // is found. The trailing carriage return is not taken as part of the name.
  EXPECT_EQ(Drive("find Door bell\r")["found"].ToText(), R"({"active":true,"at":[520.0,620.0],"text":null})");
  EXPECT_EQ(Drive("find Knock/Label")["found"].ToText(), R"({"active":true,"at":[200.0,330.0],"text":"Тук"})");
  EXPECT_EQ(Drive("find Asleep")["found"]["active"], Json(false));
  const Json nothing = Drive("find Nobody");
  EXPECT_TRUE(nothing.Has("found") && nothing["found"].is_null());
}

TEST_F(DriveProtocolTest, ABadCommandIsRefusedAndChangesNothing) {
  for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "wait 1e30", "wait 1 2", "down 1", "down 1 y",
                           "down 1 1 0.5", "up -1", "key Sideways", "find", "away now", "shot /nowhere/x.png"}) {
    const Json answer = Drive(line);
    EXPECT_NE(answer["refused"].AsString(), "") << line;
    // An unchanged clock shows that a refused line ran no game time.
    EXPECT_EQ(answer["time"].AsNumber(), 0.05) << line;
  }
}

TEST_F(DriveProtocolTest, NothingReachesTheGameWhileItIsAway) {
  const std::int64_t frame = Time::frame();
  for (const char* line : {"away", "down 425 575", "key Escape", "wait 1"}) Drive(line);
  EXPECT_EQ(Time::frame(), frame);
  Drive("back");
  EXPECT_FALSE(Drive("wait 0.1").Has("quit"));
  EXPECT_FALSE(Preferences::Has("Door bell"));
  // Escape makes Bell quit, so the missing "quit" above proves that the earlier key was dropped,
  // not held back until the return.
  EXPECT_TRUE(Drive("key escape")["quit"].AsBool());
}

TEST_F(DriveProtocolTest, AnswersCountWhatWentWrong) {
  Log::Error("one");
  Log::Exception(std::runtime_error("two"));
  Log::Exception(std::runtime_error("three"));
  const Json answer = Drive("wait 0");
  EXPECT_EQ(answer.ToText(), R"({"time":0.05,"scene":"Porch","errors":1,"exceptions":2})");
  TakeErrors();
}

TEST_F(DriveProtocolTest, AShotIsAsLargeAsTheWindowAndTakesNoTime) {
  const std::string file = Device::data_folder() + "/a shot.png";
  EXPECT_EQ(Drive("shot " + file)["time"].AsNumber(), 0.05);
  // A PNG file holds its width and height in bytes 16 to 23, high byte first: 0x05a0 is 1440. The
  // length 8 is needed because the text begins with a zero byte.
  const std::string width_and_height("\0\0\x05\xa0\0\0\x05\xa0", 8);
  EXPECT_EQ(Files::Read(file).substr(16, 8), width_and_height);
}

}  // namespace
