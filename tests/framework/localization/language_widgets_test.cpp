/*
 * Builds the language switch, the flag button and the sliding panel from short scene texts, taps
 * them and compares what they show with the current language. Start writes the offered languages
 * and the scene before it restarts the game, so each call gives the widgets a language list of
 * their own. The choice made by one start is still stored at the next one.
 */
#include "engine/ui/ui_scroll_view.h"
#include "framework/localization/lang_button.h"
#include "framework/localization/lang_toggle.h"
#include "framework/localization/sliding_panel.h"
#include "support/game_test.h"

namespace {

using namespace Zuv::Localization;
using testing::ElementsAre;

class LanguageWidgetsTest : public GameTest {
 protected:
  LanguageWidgetsTest() {
    // The ids become sprite names. Two of them differ only in capitals, and Thai has no picture,
    // which the button test depends on.
    WriteFile("icons.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
      <rect id="english" width="9" height="9"/><rect id="ENGLISH" width="9" height="9"/>
      <rect id="Russian" width="9" height="9"/><rect id="Pirate" width="9" height="9"/></svg>)");
  }

  // The children are appended directly after the "children:" key, so they are either an inline
  // list with a leading space or a block that begins with a line break and is indented by six
  // spaces. Braces are doubled in the outer text because fmt would read single ones as fields; the
  // inserted children keep theirs single.
  void Start(std::string_view languages, std::string_view canvas_children) {
    WriteFile("resources/ProjectSettings.yaml", fmt::format("available_languages: [{}]", languages));
    AddScene("Widgets", fmt::format(R"(
drawing: icons.svg
objects:
  - name: Canvas
    components: {{Canvas: {{}}}}
    children:{})",
                                    canvas_children));
    RestartGame("Widgets");
    RunFrames(2);
  }

  // The button refers to a template named toggle, so a test must write toggle.yaml before it calls
  // Start with this text. The child Stale is there to be cleared away when the toggles are built.
  static constexpr const char* kButton = R"(
      - name: Settings
        children:
          - {name: Caption, components: {UiText: {}}}
          - name: Flag
            rect: {pin: Top}
            components:
              UiImage: {}
              LangButton: {lang_array: [english, Russian, Pirate, ENGLISH], language_text: Caption,
                           parentSettings: Settings, toggles_parrent: Row, toggle_template: {template: toggle}}
          - {name: Row, components: {UiLayout: {direction: Row}, UiToggleGroup: {}}, children: [{name: Stale}]})";
};

TEST_F(LanguageWidgetsTest, TheShippedFlagsSwitchTheLanguage) {
  // The locale has to be set before the first start, when no language is stored yet and the system
  // language decides.
  host().settings().locale = "ru_RU";
  Start("English, Russian", " [{template: scenes/common/language-switch}]");
  EXPECT_TRUE(app::FindInScenes("Russian/Ring")->active());
  Shot("language-switch");
  Tap("English");
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  EXPECT_FALSE(app::FindInScenes("Russian/Ring")->active());

  Start("English", " [{template: scenes/common/language-switch}]");
  EXPECT_FALSE(IsTarget("Russian"));
}

TEST_F(LanguageWidgetsTest, TheButtonShowsTheCurrentLanguageAndCanBuildItsToggles) {
  WriteFile("toggle.yaml", "{rect: {size: 200}, components: {UiImage: {}, UiToggle: {}, LangToggle: {}}}");
  Start("English, Russian, Thai", kButton);
  const auto icon = [] { return Require<UiImage>("Flag")->sprite().name(); };
  // Both english and ENGLISH in lang_array fit the language, and the later entry is the one shown.
  EXPECT_EQ(icon(), "ENGLISH");
  EXPECT_EQ(TextOf("Caption"), "Language: English");

  Require<LangButton>("Flag")->SpawnToggles();
  RunFrames(2);
  EXPECT_FALSE(FindObject("Stale"));
  // Each spawned toggle bears the name of its language, which is how the tap finds it. The toggle
  // group then switches the English one off.
  Tap("Russian");
  EXPECT_FALSE(Require<UiToggle>("English")->on());
  EXPECT_EQ(icon(), "Russian");
  EXPECT_EQ(TextOf("Caption"), "Язык: Русский");

  // Thai is on offer but has no icon, so the flag reports an error and keeps the last picture it
  // had.
  Languages::SetLanguage(Language::Thai);
  EXPECT_THAT(TakeErrors(), ElementsAre("No language icon for Thai"));
  EXPECT_EQ(icon(), "Russian");
}

TEST_F(LanguageWidgetsTest, WithOneLanguageThereIsNothingToChoose) {
  WriteFile("toggle.yaml", "{name: Toggle}");
  Start("English", kButton);
  // The whole Settings branch named by parentSettings goes, not just the flag.
  EXPECT_FALSE(FindObject("Settings"));
}

TEST_F(LanguageWidgetsTest, ThePanelSlidesOutToTheCurrentLanguageAndTurnsBackFromWhereItIs) {
  Start("Russian, English, French", R"(
      - {name: Arrow, rect: {pin: Left, at: [200, 0]}, components: {UiButton: {onClick: Panel.ShowMenu}}}
      - name: Panel
        rect: {size: [200, 300], at: [50, 50]}
        components: {SlidingPanel: {slide_direction: [0, -1], Rotator: Arrow}, UiScrollView: {content: List}}
        children:
          - name: List
            rect: {size: [200, 900], pin: Top, pivot: [0.5, 1]}
            children:
              - {name: Thai, components: {LangToggle: {lang: Thai}}}
              - {name: Russian, components: {LangToggle: {lang: Russian}}}
              - {name: English, components: {LangToggle: {lang: English}}}
              - {name: French, components: {LangToggle: {lang: French}}})");
  const Ref<SceneObject> panel = RequireObject("Panel"), arrow = RequireObject("Arrow");
  EXPECT_EQ(panel->local_position(), Vec3(0));

  // With the time scale at 0 the game stands still, so the slide has to run on unscaled time to
  // finish.
  Time::set_scale(0);
  Tap("Arrow");
  RunSeconds(0.6f);
  // The panel moves by its own height along slide_direction: 300 times -1.
  EXPECT_NEAR(panel->local_position().y, -300, 0.01);
  EXPECT_NEAR(arrow->local_angles().z, 180, 0.1);
  // Thai is not on offer and takes no place in the list. English is then the middle one of three,
  // index 1 of 0 to 2, which scrolls to 1/2; with Thai counted it would not be the middle.
  EXPECT_NEAR(panel->Get<UiScrollView>()->normalized_position().y, 0.5, 0.001);

  Tap("Arrow");
  RunSeconds(0.2f);
  Tap("Arrow");
  // The second tap comes partway through closing. A panel that jumped to either end first would be
  // at 0 or -300, both outside the range from -180 to -100.
  EXPECT_NEAR(panel->local_position().y, -140, 40);
  RunSeconds(0.6f);
  EXPECT_NEAR(panel->local_position().y, -300, 0.01);
}

}  // namespace
