#pragma once

#include "game/prelude.h"

// A thing on the porter's trolley that a resident may want.
struct Scene5_PodnosParams {
  static void Describe(Schema<Scene5_PodnosParams>& schema) {
    schema.Field("thingName", &Scene5_PodnosParams::thingName).Required();
    schema.Field("goSceneThing", &Scene5_PodnosParams::goSceneThing).Required();
    schema.Field("phrase", &Scene5_PodnosParams::phrase);
  }

  // The name of the object that counts as this thing when it is touched.
  std::string thingName;
  // The thing itself, with the state "ThingsHelper".
  Ref<SceneObject> goSceneThing;
  // What the porter says when this thing is wanted.
  std::string phrase;
};
