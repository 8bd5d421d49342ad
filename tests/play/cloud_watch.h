#pragma once

#include <functional>

#include "play/player.h"

// Watches the thought cloud "cloud1_ctrlr_" frame by frame while a level plays: how often it opened, and in how many
// frames its puff showed without what is thought of.
class CloudWatch {
 public:
  // Whether what is thought of is drawn inside the puff.
  using Pictured = std::function<bool()>;

  CloudWatch(Player& player, Pictured pictured) : player_(player), pictured_(std::move(pictured)) {}

  // Once a frame.
  void Look();
  // The cloud is up and has been for that long.
  bool UpFor(double seconds) const;

  int opened() const { return opened_; }
  int empty() const { return empty_; }

 private:
  Player& player_;
  Pictured pictured_;
  int opened_ = 0, empty_ = 0;
  bool up_ = false;
  double up_at_ = 0;
};
