#include <set>

#include "app/game_catalog.h"
#include "engine/scene/scene_file.h"
#include "support/game_test.h"

namespace {

using ContentTest = GameTest;

// Clips, settings and the sources of the sound are YAML too, but have none of an object's keys at the top.
bool IsTemplate(const Data& file) {
  return file["components"] || file["children"] || file["template"] || file["sprite"] || file["rect"];
}

// A rig that gets its drawing from the templates that start from it can be read only through them.
std::set<std::string> SharedRigs() {
  std::set<std::string> rigs;
  for (const std::string& path : Content::List("", ".yaml")) {
    const Data file = Data::Load(path);
    if (file.is_map() && file["template"] && file["drawing"]) rigs.insert(file["template"].path(".yaml"));
  }
  return rigs;
}

TEST_F(ContentTest, EverySceneAndTemplateCanBeRead) {
  app::RegisterAllLayers(catalog());
  const std::set<std::string> shared_rigs = SharedRigs();
  int scenes = 0;
  for (const std::string& path : Content::List("", ".yaml")) {
    Guarded({}, [&] {
      const Data file = Data::Load(path);
      if (!file.is_map()) return;
      if (file["objects"]) {
        Scene unseen("");
        ReadSceneFile(path, unseen);
        EXPECT_TRUE(Stage::CanLoad(FileStem(path))) << path << " is not in scenes/list.yaml";
        ++scenes;
      } else if (IsTemplate(file) && !shared_rigs.contains(path)) {
        Template::FromFile(path);
      }
    });
  }
  EXPECT_EQ(scenes, std::ssize(Stage::scene_names()));
}

TEST_F(ContentTest, TheGameCanStartInEveryScene) {
  for (const std::string& name : Stage::scene_names()) {
    if (name == "InitScene") continue;  // It only leads on to the first scene, which has its own turn.
    RestartGame(name);
    RunSeconds(3);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << name;
  }
}

}  // namespace
