#pragma once

#include "engine/prelude.h"

// A cloud that drifts to the left until it is far out of view.
class Clouds final : public Component {
 public:
  static void Describe(Schema<Clouds>& schema) { schema.Field("speedClouds", &Clouds::speedClouds_); }

  void OnFrame() override;

 private:
  float speedClouds_ = 5;
};

// A far part of a backdrop that goes some of the way along with the camera, so that it passes more slowly than the
// near ground. With `follow` 0 it stands still; with 1 it stays in view.
class Parallax final : public Component {
 public:
  static void Describe(Schema<Parallax>& schema);

  void OnFirstFrame() override;
  // After the camera has moved.
  void OnLateFrame() override;

 private:
  float follow_ = 0.5f;
  Vec2 start_{0}, cameraStart_{0};
};

// A row of backdrop pieces that never ends: a piece that falls more than half of `span` behind the camera moves
// `span` ahead, and back again, so the children, laid side by side over `span`, always cover the view.
class EndlessRow final : public Component {
 public:
  static void Describe(Schema<EndlessRow>& schema);

  // After the camera and any parallax have moved.
  void OnLateFrame() override;

 private:
  float span_ = 60;
};

// A decoration that plays "anim" when it is touched. One named "Lampa" goes on and off: "anim", then "anim 0".
class Funn_elements final : public Component {
 public:
  void OnPointerDown() override;

 private:
  bool check_ = false;
};

// Keeps its object when the scene changes.
class DontDestroyLoad final : public Component {
 public:
  void OnFirstFrame() override { Stage::KeepAcrossScenes(object()); }
};

// Gives the camera beside it the size 4.6 on a 4:3 screen.
class BaseView final : public Component {
 public:
  void OnFirstFrame() override;
};

// These two do nothing; a scene may carry them.
class AssetBundleLoader final : public Component {};
class Enums final : public Component {
 public:
  enum class BallAnimations { Rotate, Jump };
};
