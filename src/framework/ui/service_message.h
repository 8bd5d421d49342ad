#pragma once

#include "engine/ui/ui_text.h"
#include "framework/core/agent_object.h"

namespace Zuv {

// One line of the framework's own over everything else. Without its template it shows nothing.
class ServiceMessage : public AgentObject<ServiceMessage> {
 public:
  static constexpr std::string_view template_path = "ServiceMessage";

  static void Describe(Schema<ServiceMessage>& schema);

  // Times are game time. Without a duration it stays until it is hidden.
  static ServiceMessage& Show(std::string_view message, float duration = 0);
  static void Hide(float delay = 0);

  // Where on the screen it stands.
  ServiceMessage& SetPosition(TextAlign anchor);
  ServiceMessage& SetAlligment(TextAlign anchor);
  ServiceMessage& SetMessage(std::string_view text);
  void HideMessage();

 private:
  bool is_empty_template() const { return !message; }

  Ref<UiText> message;
};

}  // namespace Zuv
