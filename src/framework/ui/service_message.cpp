/*
 * Shows a single message on the class's agent: Show activates it and sets the text, Hide
 * deactivates it at once or after a delay.
 */
#include "framework/ui/service_message.h"

namespace Zuv {

void ServiceMessage::Describe(Schema<ServiceMessage>& schema) {
  schema.Field("message", &ServiceMessage::message).Required();
}

ServiceMessage& ServiceMessage::Show(std::string_view message, float duration) {
  CheckUIAgent(template_path, false);
  ServiceMessage& service = *CheckAgent();
  if (service.is_empty_template()) return service;
  service.object().set_active(true);
  // Drops a hide left over from an earlier Show, which would cut this message short. It must come
  // before Hide plans the new one.
  service.CancelAllCalls();
  if (duration > 0) Hide(duration);
  return service.SetMessage(message);
}

void ServiceMessage::Hide(float delay) {
  if (!agent()) return;
  delay > 0 ? agent()->CallLater(delay, {agent(), &ServiceMessage::HideMessage}) : agent()->HideMessage();
}

ServiceMessage& ServiceMessage::SetPosition(TextAlign anchor) {
  if (is_empty_template()) return *this;
  // The anchor's value counts row by row from the top left: 5 gives row 1, column 2 and the point
  // (1, 0.5), the middle of the right edge.
  const int row = static_cast<int>(anchor) / 3, column = static_cast<int>(anchor) % 3;
  const Vec2 point = Vec2(column, 2 - row) / 2.f;
  Get<UiRect>()->set_pivot(point);
  Get<UiRect>()->set_anchors({point, point});
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(TextAlign anchor) {
  if (message) message->style().align = anchor;
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string_view text) {
  if (message) message->set_text(text);
  return *this;
}

void ServiceMessage::HideMessage() {
  // An empty one sits on the container, which must stay active.
  if (!is_empty_template()) object().set_active(false);
}

}  // namespace Zuv
