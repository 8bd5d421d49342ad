/*
 * Builds the objects of a scene or template file in two passes. In the first, Builder walks the
 * keys, creates objects and components, and only notes the field maps of each component. Finish,
 * which must come last, reads the noted maps, checks the required fields and then calls OnLoaded.
 * A template is applied to an object before the keys that use it, so those keys win. A failure
 * throws and leaves what was built so far in the scene.
 */
#include "engine/scene/scene_file.h"

#include <fmt/core.h>

#include "engine/scene/catalog.h"
#include "engine/scene/layout.h"

namespace engine {
namespace {

// The drawing in force, and the point of it at which the parent stands.
struct Sheet {
  // Empty where no drawing has been named. A sprite or marker that needs one then fails in
  // DrawingFor.
  std::string drawing;
  Vec2 origin{};
};

// Builds the objects first and reads the fields afterwards, so that a field may refer to any of them.
class Builder {
 public:
  explicit Builder(Scene& scene) : top_(scene.root()) {}

  void AddObject(SceneObject& parent, const Data& keys, const Sheet& sheet, std::string_view name = {}) {
    // A template's topmost object is not counted again, as it is applied to the object that uses
    // it.
    if (++objects_ > kMostObjects) keys.Fail("too many objects");
    Apply(*SceneObject::Create(std::string(name), parent), keys, sheet);
  }

  void Finish() {
    for (const Pending& pending : pending_) {
      Component& component = *pending.component;
      // The template's map comes first and that of its user last, so a later map is read over an
      // earlier one.
      for (size_t i = 0; i < pending.maps.size(); ++i) ReadFields(component, pending.maps[i], pending.readings[i]);
      component.type().shape.CheckRequired(pending.maps);
    }
    // A second loop, so that each OnLoaded finds the fields of all other components already read.
    for (const Pending& pending : pending_) {
      try {
        pending.component->OnLoaded();
      } catch (const ContentError&) {
        // Goes on unchanged. Any other exception is reported at the component's last map, the one
        // nearest to the file being read.
        throw;
      } catch (const std::exception& error) {
        pending.maps.back().Fail(error.what());
      }
    }
  }

 private:
  // What the template says of a component, and then each file that uses the template.
  struct Pending {
    Component* component;
    std::vector<Data> maps;
    // One for each map, as each file may stand on a drawing of its own.
    std::vector<Reading> readings;
  };

  static constexpr int kMostDepth = 100;
  static constexpr int kMostObjects = 20'000;

  // Text with a '#' does not count, so such a sprite does not place its object.
  static bool IsOwnSprite(const Data& sprite) {
    return sprite.is_text() && sprite.text().find('#') == std::string::npos;
  }

  static const std::string& DrawingFor(const Data& id, const Sheet& sheet) {
    if (sheet.drawing.empty()) id.Fail(fmt::format("\"{}\" needs a drawing", id.text()));
    return sheet.drawing;
  }

  static void ReadFields(Component& component, const Data& map, const Reading& reading) {
    for (const auto& [key, value] : map.entries()) {
      // Taken before the shape is asked, for components of every class.
      if (key.text() == "enabled") {
        component.set_enabled(value.boolean());
      } else {
        component.type().shape.Read(WholeObject(component), key, value, reading);
      }
    }
  }

  // `settled` is for an object of a template, which a new sprite does not move.
  void Apply(SceneObject& object, const Data& keys, const Sheet& outer, bool settled = false) {
    // Templates, children and changes all nest through here, so a template that uses itself ends
    // in an error and not in a stack overflow.
    if (++depth_ > kMostDepth) keys.Fail("templates or objects are nested without end");
    keys.AllowOnly({"name", "tag", "active", "drawing", "sprite", "order", "layer", "color", "at", "angle", "scale",
                    "flip", "rect", "components", "children", "template", "change"});

    if (const Data base = keys["template"]) {
      const std::string file = base.path(".yaml");
      if (object.name().empty()) object.set_name(std::string(FileStem(file)));
      const Data drawing = keys["drawing"];
      // The template starts from a zero origin, wherever the parent stands. A drawing named beside
      // it replaces the outer one, and one inside the template replaces both.
      Apply(object, Data::Load(file), {drawing ? drawing.path(".svg") : outer.drawing});
    }
    Name(object, keys);
    const Sheet inner = Place(object, keys, outer, settled);
    Turn(object, keys);
    AddComponents(object, keys, inner);
    // Changes come before the object's own children, so a path finds only what the template
    // brought.
    for (const auto& [path, changes] : keys["change"].entries()) Change(object, path, changes, inner);
    for (const Data& child : keys["children"].items()) AddObject(object, child, inner);
    --depth_;
  }

  static void Name(SceneObject& object, const Data& keys) {
    if (const Data name = keys["name"]) {
      object.set_name(name.text());
    } else if (const Data sprite = keys["sprite"]; sprite.is_text() && object.name().empty()) {
      // Without a '#', find gives npos, and npos + 1 is 0, so the whole text stays: "door" and
      // "props#door" both give "door".
      object.set_name(sprite.text().substr(sprite.text().find('#') + 1));
    }
    if (const Data tag = keys["tag"]) object.set_tag(tag.text());
    if (const Data active = keys["active"]) object.set_active(active.boolean());
  }

  // Returns the sheet for what lies below the object.
  static Sheet Place(SceneObject& object, const Data& keys, const Sheet& outer, bool settled) {
    const Data at = keys["at"], sprite = keys["sprite"], drawing = keys["drawing"];
    const Sheet own = drawing ? Sheet{drawing.path(".svg")} : outer;
    std::optional<Vec2> drawn;
    if (IsOwnSprite(sprite) && !settled) drawn = SpritePlace(DrawingFor(sprite, own), sprite);

    if (at.is_text()) {
      // The position is relative to the parent, so the marker is sought on the parent's sheet. The
      // object's own serves where that has no drawing.
      const Sheet& around = outer.drawing.empty() ? own : outer;
      object.set_local_position(MarkerPlace(DrawingFor(at, around), at) - around.origin);
    } else if (at) {
      object.set_local_position(ReadAs<Vec3>(at));
    } else if (drawn) {
      // With the parent at (10, 4) on the drawing and the sprite at (12, 5), the local position is
      // (2, 1).
      object.set_local_position(*drawn - own.origin);
    }
    // A drawn sprite's place is the origin even if `at` has moved the object, so children keep
    // their drawn distance from it. A new drawing without such a sprite starts at zero. Otherwise
    // the origin moves on by the local position: (10, 4) and (3, 0) give (13, 4).
    return {own.drawing, drawn ? *drawn : drawing ? Vec2{} : outer.origin + Vec2(object.local_position())};
  }

  static void Turn(SceneObject& object, const Data& keys) {
    const Data angle = keys["angle"], flip = keys["flip"];
    if (angle || flip) {
      // Starts from the present angles, so a single number changes only z. `flip` sets y last, and
      // a false one undoes the flip of a template.
      Vec3 angles = object.local_angles();
      if (angle.is_text()) angles.z = angle.number();
      if (angle && !angle.is_text()) angles = ReadAs<Vec3>(angle);
      if (flip) angles.y = flip.boolean() ? 180 : 0;
      object.set_local_angles(angles);
    }
    if (const Data scale = keys["scale"]) {
      // Begins at 1, not 0, for an axis that the reader might leave alone.
      Vec3 factors{1};
      ReadValue(factors, scale, {});
      object.set_local_scale(factors);
    }
  }

  void AddComponents(SceneObject& object, const Data& keys, const Sheet& sheet) {
    const Reading reading(object, top_, sheet.drawing, sheet.origin);
    std::vector<Data::Entry> view;
    for (const Data::Entry& entry : keys.entries()) {
      const std::string& key = entry.key.text();
      // These keys are short for a SpriteView. An entry of that name under `components` joins the
      // same component and is read after them.
      if (key == "sprite" || key == "order" || key == "layer" || key == "color") view.push_back(entry);
    }
    if (const Data rect = keys["rect"]) AddComponent(object, "UiRect", rect, rect, reading);
    if (!view.empty()) AddComponent(object, "SpriteView", keys, Data::Map(view, keys), reading);
    for (const auto& [name, fields] : keys["components"].entries()) {
      AddComponent(object, name.text(), name, fields.is_null() ? Data::Map({}, name) : fields, reading);
    }
  }

  void AddComponent(SceneObject& object, std::string_view name, const Data& place, const Data& fields,
                    const Reading& reading) {
    const ComponentType* type = Catalog::current().Find(name);
    if (!type) place.Fail(fmt::format("unknown component \"{}\"", name));
    Pending& pending = PendingFor(object, *type);
    pending.maps.push_back(fields);
    pending.readings.push_back(reading);
  }

  // A type mentioned again, as by the user of a template, adds a map to the component already
  // there instead of making another. The reference holds only until pending_ grows.
  Pending& PendingFor(SceneObject& object, const ComponentType& type) {
    for (int i = 0; i < object.component_count(); ++i) {
      Component* known = &object.component(i);
      if (&known->type() == &type) return *std::ranges::find(pending_, known, &Pending::component);
    }
    return pending_.emplace_back(Pending{&object.Add(type)});
  }

  void Change(SceneObject& object, const Data& path, const Data& changes, Sheet sheet) {
    const Ref<SceneObject> part = object.FindBelow(path.text());
    if (!part) path.Fail(fmt::format("\"{}\" holds no \"{}\"", object.name(), path.text()));
    // The sheet stands at `object`, but Apply needs the point of the part's parent. For
    // "Body/Head" with Body at (2, 1), an origin of (10, 4) becomes (12, 5).
    for (auto above = part->parent(); above != &object; above = above->parent()) {
      sheet.origin += Vec2(above->local_position());
    }
    Apply(*part, changes, sheet, true);
  }

  SceneObject& top_;
  std::vector<Pending> pending_;
  int depth_ = 0, objects_ = 0;
};

}  // namespace

void ReadSceneFile(const std::string& file, Scene& scene) {
  const Data data = Data::Load(file);
  data.AllowOnly({"drawing", "objects"});
  // The origin is zero, so a topmost sprite's place on the drawing is its position.
  const Sheet sheet{data["drawing"] ? data["drawing"].path(".svg") : ""};
  Builder builder(scene);
  for (const Data& object : data.Require("objects").items()) builder.AddObject(scene.root(), object, sheet);
  builder.Finish();
}

void ReadTemplateFile(const std::string& file, Scene& scene) {
  Builder builder(scene);
  // The stem of the file is the name unless the keys give another. There is no outer drawing to
  // fall back on.
  builder.AddObject(scene.root(), Data::Load(file), {}, FileStem(file));
  builder.Finish();
}

}  // namespace engine
