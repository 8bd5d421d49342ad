/*
 * Runs the game with a small scene of link buttons and with policy addresses written into the
 * project settings, then checks which links show and which pages the host was asked to open. Start
 * puts the files, the platform and the scene in place before the game begins. Opened pages are
 * compared by order and number, so one opened twice or out of turn fails. Shown asks whether an
 * object is active, while IsTarget asks whether a touch would reach it now.
 */
#include "support/game_test.h"

namespace {

using testing::ElementsAre;

// The three buttons are 200 wide and stand 400 apart, and the template lies 300 lower, so a tap in
// the middle of one cannot land on another. PrivacyPolicy and TermsOfUse come with the template.
constexpr std::string_view kLinks = R"(
objects:
  - name: Links
    components: {Canvas: {}}
    children:
      - name: Site
        rect: {at: [-400, 0], size: 200}
        components:
          UiImage: {}
          OpenURL: {URL: "https://brulo.example/site", overrideForIOS: "https://brulo.example/ios"}
      - name: Policy
        rect: {at: [0, 0], size: 200}
        components: {UiImage: {}, OpenPolicyURL: {}}
      - name: Terms
        rect: {at: [400, 0], size: 200}
        components: {UiImage: {}, OpenPolicyURL: {openTermsOfUse: true}}
      - {template: scenes/common/policy-links, rect: {at: [0, -300], size: [420, 200]}}
)";

class LinksTest : public GameTest {
 protected:
  void Start(Platform platform) {
    WriteFile("resources/ProjectSettings.yaml", R"(
first_scene_name: ButtonMenu
android_policy_url: "https://brulo.example/policy"
android_terms_url: "https://brulo.example/terms"
ios_policy_url: "https://brulo.example/ios-policy"
ios_terms_url: ""
)");
    host().settings().platform = platform;
    AddScene("Links", kLinks);
    StartGame("Links");
    RunFrames(2);
  }

  bool Shown(std::string_view name) { return Drive(fmt::format("find {}", name))["found"]["active"].AsBool(); }
};

TEST_F(LinksTest, OnAndroidEachLinkOpensItsPage) {
  Start(Platform::Android);
  for (const char* name : {"Site", "Policy", "Terms"}) Tap(name);
  EXPECT_THAT(host().opened_links(),
              ElementsAre("https://brulo.example/site", "https://brulo.example/policy", "https://brulo.example/terms"));
}

TEST_F(LinksTest, TheSettingsPanelsLinksOpenThePolicyAndTheTerms) {
  Start(Platform::Android);
  Shot("policy-links");
  Tap("PrivacyPolicy");
  Tap("TermsOfUse");
  EXPECT_THAT(host().opened_links(), ElementsAre("https://brulo.example/policy", "https://brulo.example/terms"));
}

TEST_F(LinksTest, OnIosTheOverrideOpensAndAMissingPageHidesItsLink) {
  Start(Platform::Ios);
  EXPECT_FALSE(Shown("Terms"));
  // Terms is hidden here, so only the other two are tapped, and exactly two pages may open.
  for (const char* name : {"Site", "Policy"}) Tap(name);
  EXPECT_THAT(host().opened_links(), ElementsAre("https://brulo.example/ios", "https://brulo.example/ios-policy"));
}

TEST_F(LinksTest, BehindTheGearOfTheAgeChoiceTheLinksShowOnAPhoneOnly) {
  for (const auto& [platform, shown] : {std::pair{Platform::Android, true}, std::pair{Platform::Desktop, false}}) {
    SCOPED_TRACE(shown ? "android" : "desktop");
    Start(platform);
    // Start went into the Links scene; this begins a new run in ButtonMenu, with the same platform
    // and settings file.
    RestartGame("ButtonMenu");
    RunSeconds(1);
    Tap("ButtonSettings");
    RunSeconds(1);  // The card has grown to its size.
    EXPECT_TRUE(IsTarget("MusicSwitch"));
    EXPECT_EQ(IsTarget("PrivacyPolicy"), shown);
    EXPECT_EQ(IsTarget("TermsOfUse"), shown);
    if (shown) {
      Tap("PrivacyPolicy");
      EXPECT_THAT(host().opened_links(), ElementsAre("https://brulo.example/policy"));
    }
  }
}

TEST_F(LinksTest, OnTheDesktopNoLinkShows) {
  Start(Platform::Desktop);
  EXPECT_FALSE(Shown("Site"));
  EXPECT_FALSE(Shown("Policy"));
  EXPECT_FALSE(Shown("Terms"));
  EXPECT_FALSE(Shown("PrivacyPolicy"));
}

}  // namespace
