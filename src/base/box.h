// A member that is always there but lives on the heap, so that its owner's header only has to name its type.
#pragma once

#include <memory>

namespace perlan {

// The owner's constructor and destructor must be defined where T is complete.
template <class T>
class Box {
 public:
  Box() : value_(std::make_unique<T>()) {}

  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }

 private:
  std::unique_ptr<T> value_;
};

}  // namespace perlan
