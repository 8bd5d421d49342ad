/*
 * Two small components that act on their own object at its first frame: one has it destroyed after
 * a delay, the other reports it as an error and switches it off.
 */
#include "framework/ui/destroy_with_delay.h"

#include "framework/scenes/scene_loader_base.h"

namespace Zuv::Utility {

void DestroyWithDelay::Describe(Schema<DestroyWithDelay>& schema) {
  schema.Field("seconds", &DestroyWithDelay::seconds);
}

// The delay counts from the first frame, not from creation.
void DestroyWithDelay::OnFirstFrame() { Destroy(object(), seconds); }

void ObsoletedTemplateComponent::Describe(Schema<ObsoletedTemplateComponent>& schema) {
  schema.Field("comment", &ObsoletedTemplateComponent::comment);
}

void ObsoletedTemplateComponent::OnFirstFrame() {
  Log::Error("Game object {} on scene {} are obsoleted: {}", object().name(),
             SceneManagement::SceneLoaderBase::GetCurrentSceneName(), comment);
  object().set_active(false);
}

}  // namespace Zuv::Utility
