#pragma once
#include <cstddef>
#include <vector>

namespace dw {

// The components an engine module keeps a list of (sprites, colliders,
// canvases), in the order they were added. Each item keeps its place in the
// list (`Slot`, -1 when not in it), so taking one out is a single step: its
// place is left empty and the list closes up once a good part of it is
// empty. Loops over items() skip the empty places (nullptr).
template <class T, int T::*Slot>
class SlotList {
 public:
  // False when the item is in the list already (it keeps its place).
  bool Add(T* item) {
    if (item->*Slot >= 0) return false;
    item->*Slot = static_cast<int>(items_.size());
    items_.push_back(item);
    return true;
  }
  void Remove(T* item) {
    const int slot = item->*Slot;
    if (slot < 0 || static_cast<size_t>(slot) >= items_.size() || items_[static_cast<size_t>(slot)] != item) return;
    items_[static_cast<size_t>(slot)] = nullptr;
    item->*Slot = -1;
    ++holes_;
    if (holes_ > 16 && holes_ * 4 > items_.size()) Close();
  }
  // Takes out every item the predicate names.
  template <class Pred>
  void RemoveIf(Pred gone) {
    for (T*& item : items_)
      if (item && gone(item)) {
        item->*Slot = -1;
        item = nullptr;
        ++holes_;
      }
    if (holes_ > 16 && holes_ * 4 > items_.size()) Close();
  }
  // The list with its empty places closed up.
  const std::vector<T*>& Compacted() {
    if (holes_) Close();
    return items_;
  }
  // The list as it is (with empty places).
  const std::vector<T*>& items() const { return items_; }
  size_t size() const { return items_.size() - holes_; }

 private:
  void Close() {
    size_t out = 0;
    for (T* item : items_)
      if (item) {
        item->*Slot = static_cast<int>(out);
        items_[out++] = item;
      }
    items_.resize(out);
    holes_ = 0;
  }

  std::vector<T*> items_;
  size_t holes_ = 0;
};

}  // namespace dw
