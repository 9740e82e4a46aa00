#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace dw {

// Shared by an object or component and every handle to it; cleared when the
// object is destroyed, before its memory is released.
struct LifeToken {
  bool alive = true;
};
using LifePtr = std::shared_ptr<LifeToken>;

// Thrown when code reaches through a handle whose object is gone. The engine
// catches it around every component step and logs it.
class DeadReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A weak handle to a GameObject or Component: reads as empty once its target
// is destroyed, and never touches freed memory.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.lifeToken() : nullptr) {}

  T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return checked(); }
  T& operator*() const { return *checked(); }
  operator T*() const { return get(); }
  void reset() { ptr_ = nullptr; life_.reset(); }

  template <class U>
  Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(get())); }

  const LifePtr& lifeToken() const { return life_; }
  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

 private:
  T* checked() const {
    T* p = get();
    if (!p) throw DeadReferenceError("reference to a destroyed or missing object");
    return p;
  }
  T* ptr_ = nullptr;
  LifePtr life_;
};

}  // namespace dw
