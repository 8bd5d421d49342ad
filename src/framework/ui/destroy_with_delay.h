#pragma once

#include "engine/prelude.h"

namespace Zuv::Utility {

// Removes its object a while after the scene starts it.
class DestroyWithDelay : public Component {
 public:
  static void Describe(Schema<DestroyWithDelay>& schema);
  void OnFirstFrame() override;

 private:
  float seconds = 3;
};

// Marks an object of scene data that is no longer to be used: it says so in the log and switches the object off.
class ObsoletedTemplateComponent : public Component {
 public:
  static void Describe(Schema<ObsoletedTemplateComponent>& schema);
  void OnFirstFrame() override;

 private:
  std::string comment;
};

}  // namespace Zuv::Utility
