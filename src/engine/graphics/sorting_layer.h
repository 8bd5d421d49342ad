#pragma once

#include <string>
#include <string_view>

namespace engine {

class Data;
class Reading;

// One of the layers that "sorting-layers.yaml" lists, back to front. A later layer covers an earlier one whatever the
// orders inside them.
class SortingLayer {
 public:
  // The layer "Default".
  SortingLayer() = default;
  // An unknown name is logged as an error, and gives "Default".
  static SortingLayer Named(std::string_view name);
  static SortingLayer Read(const Data& data, const Reading&);
  // Reads the list now. Throws a ContentError when it is broken.
  static void ReadList();

  const std::string& name() const;
  auto operator<=>(const SortingLayer&) const = default;

 private:
  explicit SortingLayer(int from_default) : from_default_(from_default) {}

  int from_default_ = 0;
};

}  // namespace engine
