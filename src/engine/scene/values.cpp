/*
 * Converts Data from files into C++ values, with a ReadValue overload for each type that writes
 * into the caller's variable. The checks made here report through Data::Fail. Records go through
 * their Shape, which picks the reader for each field.
 */
#include "engine/scene/values.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

// Fills at least `least` of the numbers; one number alone fills all.
void ReadNumbers(std::span<float> numbers, size_t least, const Data& data) {
  if (data.is_text()) {
    std::ranges::fill(numbers, data.number());
    return;
  }
  const auto items = data.items();
  if (items.size() < least || items.size() > numbers.size()) data.Fail(fmt::format("expected {} numbers", least));
  // With fewer numbers than the span holds, the rest keep their old values: [3, 4] read into (0,
  // 0, 5) gives (3, 4, 5).
  std::ranges::transform(items, numbers.begin(), &Data::number);
}

}  // namespace

void ReadValue(bool& value, const Data& data, const Reading&) { value = data.boolean(); }
void ReadValue(int& value, const Data& data, const Reading&) { value = data.integer(); }
void ReadValue(std::int64_t& value, const Data& data, const Reading&) { value = data.long_integer(); }
void ReadValue(float& value, const Data& data, const Reading&) { value = data.number(); }
void ReadValue(std::string& value, const Data& data, const Reading&) { value = data.is_null() ? "" : data.text(); }
void ReadValue(Data& value, const Data& data, const Reading&) { value = data; }
void ReadValue(Vec2& value, const Data& data, const Reading&) { ReadNumbers({&value.x, 2}, 2, data); }
void ReadValue(Vec3& value, const Data& data, const Reading&) { ReadNumbers({&value.x, 3}, 2, data); }
void ReadValue(Vec4& value, const Data& data, const Reading&) { ReadNumbers({&value.x, 4}, 4, data); }

void ReadValue(Rect& value, const Data& data, const Reading&) {
  const Vec4 numbers = ReadAs<Vec4>(data);
  value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadValue(Color& value, const Data& data, const Reading&) {
  if (data.is_list()) {
    // Alpha stays 1 when the list has three numbers.
    std::array<float, 4> numbers{1, 1, 1, 1};
    ReadNumbers(numbers, 3, data);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return;
  }
  // Six digits get an opaque alpha: "#ff9f4a" becomes "#ff9f4aff", which gives the bytes 255, 159,
  // 74 and 255. Null becomes an empty text, which fails the length check below.
  const std::string text = data.is_null() ? "" : data.text() + (data.text().size() == 7 ? "ff" : "");
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // Eight hex digits always fit 32 bits, so stopping short of `end` means a character that is no
  // hex digit.
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    data.Fail("expected a colour in quotes, such as \"#ff9f4a\"");
  }
  value = Color::Bytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

void ReadValue(Ref<SceneObject>& value, const Data& data, const Reading& reading) {
  // Null clears the reference, while a name that finds nothing fails.
  value = data.is_null() ? nullptr : reading.Object(data);
}

void detail::FailEnum(const Data& data, std::span<const std::string_view> names) {
  std::string known;
  for (const std::string_view name : names) {
    // Values without a name are left out of the message.
    if (!name.empty()) known += fmt::format("{}{}", known.empty() ? "" : ", ", name);
  }
  data.Fail(fmt::format("\"{}\" is none of: {}", data.text(), known));
}

void detail::FailComponent(const Data& data, const SceneObject& object, const std::type_info& wanted) {
  data.Fail(fmt::format("\"{}\" has no {}", object.path(), ClassName(wanted)));
}

void detail::ReadRecord(const Shape& shape, void* record, const Data& data, const Reading& reading) {
  for (const auto& [key, value] : data.entries()) shape.Read(record, key, value, reading);
  // Runs after the entries, so an unknown key is reported before a missing field. Optional fields
  // that the data leaves out keep the value they had.
  shape.CheckRequired({&data, 1});
}

}  // namespace engine
