#pragma once

#include <vector>

#include "framework/core/utils.h"

namespace Zuv::Utility {

// A list that hands out its elements in a shuffled round, the same round again and again, until it is told to
// shuffle or its length has changed by two or more.
template <class T>
class RandomList : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  RandomList() = default;
  // Room for that many, and nothing in it yet, as for any list that is filled later.
  explicit RandomList(std::size_t capacity) { this->reserve(capacity); }

  // T's default when the list is empty.
  T Get() {
    if (this->empty()) return T{};
    const int count = static_cast<int>(this->size());
    if (std::abs(count - last_shuffled_) > 1) {
      Utils::ShuffleThis(*this);
      last_shuffled_ = count;
      index_ = 0;
    }
    index_ = (index_ + 1) % count;
    return (*this)[index_];
  }

  void ForceShuffle() { last_shuffled_ = kShuffleNext; }
  // Where the last one handed out stands.
  int index() const { return index_; }

 private:
  static constexpr int kShuffleNext = -3;

  int last_shuffled_ = kShuffleNext;
  int index_ = 0;
};

}  // namespace Zuv::Utility
