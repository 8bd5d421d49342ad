#pragma once

#include <optional>

#include "engine/animation/clip.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/shape.h"

namespace engine {

class UiRect;

// One property of one part, read and written as a number. A sprite's number is its position in the clips' table.
class Dial {
 public:
  // Turns nothing.
  Dial() = default;
  // Empty when the part has no such property.
  static std::optional<Dial> On(SceneObject& part, const ClipLibrary::Channel& channel);

  // False once the part is gone.
  explicit operator bool() const { return field_ || storage_ != Storage::None ? bool{component_} : bool{part_}; }
  Property property() const { return property_; }
  // Has no values in between.
  bool stepped() const {
    return property_ >= Property::Sprite || storage_ == Storage::Bool || storage_ == Storage::Switch;
  }

  float Read();
  // `before` is what was last read or written.
  void Write(float value, float before);

  // False when the part's drawing lacks the element.
  bool AddSprite(int number, const Data& name);
  void Repoint(const Repointing& twins);

 private:
  enum class Storage { None, Float, Int, Bool, Switch };
  static constexpr int kRestSprite = -1;

  template <class Value>
  bool FindField(std::string_view name, std::string_view class_name = {});
  bool FindNamedField(std::string_view track);
  float& ColorPart() const;
  float& AnglePart();
  Sprite& ShownSprite() const { return *static_cast<Sprite*>(field_); }

  Property property_ = Property::X;
  Storage storage_ = Storage::None;
  Ref<SceneObject> part_;
  Ref<UiRect> rect_;
  Ref<Component> component_;
  const FieldInfo* field_info_ = nullptr;
  void* field_ = nullptr;  // Inside the component.
  // Working out angles from a rotation is slow, so they are kept for as long as it stays as written.
  Vec3 angles_{};
  Quat rotation_{};
  std::vector<std::pair<int, Sprite>> sprites_;
  Sprite rest_sprite_;
};

}  // namespace engine
