/*
 * Ties a channel of a clip library to one number of a scene object. On finds the component and
 * field once, and Read and Write then go straight to them, switching on the property. For a
 * sprite, Read also stores the one shown, which Write brings back for a number that AddSprite has
 * not stored, so Read has to come before such a Write.
 */
#include "engine/animation/dial.h"

#include "engine/ui/ui_rect.h"

namespace engine {

std::optional<Dial> Dial::On(SceneObject& part, const ClipLibrary::Channel& channel) {
  Dial dial;
  dial.property_ = channel.property;
  dial.part_ = part;
  bool found = true;
  switch (channel.property) {
    case Property::X:
    case Property::Y:
      dial.rect_ = part.Get<UiRect>();
      break;
    case Property::Alpha:
      // A float field called alpha wins over the alpha of a colour.
      if (dial.FindField<float>("alpha")) break;
      [[fallthrough]];
    case Property::Red:
    case Property::Green:
    case Property::Blue:
      found = dial.FindField<Color>("color");
      break;
    case Property::Field:
      found = dial.FindNamedField(channel.track.text());
      break;
    case Property::Sprite:
      found = dial.FindField<Sprite>("sprite");
      break;
    case Property::Order:
      found = dial.FindField<int>("order");
      break;
    default:
      break;
  }
  return found ? std::optional(dial) : std::nullopt;
}

template <class Value>
bool Dial::FindField(std::string_view name, std::string_view class_name) {
  for (int i = 0; i < part_->component_count(); ++i) {
    Component& component = part_->component(i);
    const Shape& shape = component.type().shape;
    field_ = class_name.empty() || shape.class_name == class_name ? FieldOf<Value>(component, name) : nullptr;
    if (!field_) continue;
    component_ = component;
    field_info_ = shape.FindField(name);
    // Color and Sprite leave `storage_` alone; ColorPart takes whatever is not Float for a Color.
    if constexpr (std::is_same_v<Value, float>) storage_ = Storage::Float;
    if constexpr (std::is_same_v<Value, int>) storage_ = Storage::Int;
    if constexpr (std::is_same_v<Value, bool>) storage_ = Storage::Bool;
    return true;
  }
  return false;
}

// `Door.speed` splits into class `Door` and field `speed`. KindOf lets only names with a dot
// become field tracks, so there is one to split at. `enabled` is the component's own switch, which
// is reached through its methods and not by address.
bool Dial::FindNamedField(std::string_view track) {
  const std::string_view class_name = track.substr(0, track.find('.')), name = track.substr(class_name.size() + 1);
  if (name != "enabled") {
    return FindField<float>(name, class_name) || FindField<int>(name, class_name) || FindField<bool>(name, class_name);
  }
  storage_ = Storage::Switch;
  for (int i = 0; !component_ && i < part_->component_count(); ++i) {
    if (part_->component(i).type().shape.class_name == class_name) component_ = part_->component(i);
  }
  return bool{component_};
}

// A name with a # is read by itself; another one is a sibling of the sprite that the part shows at
// the time of the call, so without one it fails. On failure nothing is stored.
bool Dial::AddSprite(int number, const Data& name) {
  const bool elsewhere = name.text().find('#') != std::string::npos;
  if (!elsewhere && !ShownSprite()) return false;
  const Sprite sprite = elsewhere ? Sprite::Read(name, {}) : ShownSprite().Sibling(name.text());
  if (sprite) sprites_.emplace_back(number, sprite);
  return bool{sprite};
}

void Dial::Repoint(const Repointing& twins) {
  twins(part_);
  twins(rect_);
  twins(component_);
  // `field_` is an address inside the component, so it is worked out again once `component_` has
  // been exchanged.
  if (field_info_ && component_) field_ = field_info_->locate(WholeObject(*component_));
}

float& Dial::ColorPart() const {
  if (storage_ == Storage::Float) return *static_cast<float*>(field_);
  // Relies on the order Red, Green, Blue, Alpha in Property: Blue lies 2 after Red and picks b.
  constexpr float Color::* kParts[] = {&Color::r, &Color::g, &Color::b, &Color::a};
  return static_cast<Color*>(field_)->*kParts[static_cast<int>(property_) - static_cast<int>(Property::Red)];
}

float& Dial::AnglePart() {
  // Different angles can describe one rotation, so the angles last written are kept until the
  // part's rotation differs from the one they made; only then are they worked out anew.
  if (part_->local_rotation() != rotation_) {
    rotation_ = part_->local_rotation();
    angles_ = ToAngles(rotation_);
  }
  return property_ == Property::Angle ? angles_.z : angles_.y;
}

float Dial::Read() {
  switch (property_) {
    case Property::X:
    case Property::Y:
      return (rect_ ? rect_->anchored_position() : Vec2(part_->local_position()))[property_ == Property::Y];
    case Property::Angle:
    case Property::Turn:
      return AnglePart();
    case Property::ScaleX:
    case Property::ScaleY:
      return part_->local_scale()[property_ == Property::ScaleY];
    case Property::Field:
      if (storage_ == Storage::Switch) return component_->enabled();
      if (storage_ == Storage::Bool) return *static_cast<bool*>(field_);
      return storage_ == Storage::Int ? static_cast<float>(*static_cast<int*>(field_)) : *static_cast<float*>(field_);
    case Property::Sprite:
      rest_sprite_ = ShownSprite();
      return kRestSprite;
    case Property::Active:
      return part_->active();
    case Property::Order:
      // Write adds differences to the order, so the starting point is 0 whatever the field holds.
      return 0;
    default:
      return ColorPart();
  }
}

void Dial::Write(float value, float before) {
  SceneObject& part = *part_;
  const auto with = [value](auto vector, int axis) {
    vector[axis] = value;
    return vector;
  };
  const auto whole = [](float number) { return static_cast<int>(std::lround(number)); };

  switch (property_) {
    case Property::X:
    case Property::Y:
      if (rect_) return rect_->set_anchored_position(with(rect_->anchored_position(), property_ == Property::Y));
      return part.set_local_position(with(part.local_position(), property_ == Property::Y));
    case Property::Angle:
    case Property::Turn:
      // AnglePart first brings the other angles up to date, so that they survive the write.
      AnglePart() = value;
      rotation_ = FromAngles(angles_);
      return part.set_local_rotation(rotation_);
    case Property::ScaleX:
    case Property::ScaleY:
      return part.set_local_scale(with(part.local_scale(), property_ == Property::ScaleY));
    case Property::Field:
      if (storage_ == Storage::Switch) component_->set_enabled(value != 0);
      if (storage_ == Storage::Bool) *static_cast<bool*>(field_) = value != 0;
      if (storage_ == Storage::Int) *static_cast<int*>(field_) = whole(value);
      if (storage_ == Storage::Float) *static_cast<float*>(field_) = value;
      return;
    case Property::Sprite: {
      const auto found = std::ranges::find(sprites_, whole(value), &std::pair<int, Sprite>::first);
      ShownSprite() = found == sprites_.end() ? rest_sprite_ : found->second;
      return;
    }
    case Property::Active:
      return part.set_active(value != 0);
    // Rounding both before subtracting keeps errors from piling up: from 0 to 1.4 adds 1, from 1.4
    // to 2.6 adds 2, and back to 0 takes 3 off. Changes made elsewhere to the field remain.
    case Property::Order:
      *static_cast<int*>(field_) += whole(value) - whole(before);
      return;
    default:
      ColorPart() = Clamp01(value);
  }
}

}  // namespace engine
