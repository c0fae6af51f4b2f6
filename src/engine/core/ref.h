#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace mm {

class Object;

// What is left of an object for those who point at it.
struct Life {
  // False from `Destroy()` on: nothing that the object owns runs any more.
  bool alive = true;
  // False once the object is freed, at the end of the frame that destroyed it.
  bool exists = true;
};
using LifePtr = std::shared_ptr<Life>;

[[noreturn]] void ThrowEmptyRef(const char* where);

// A weak handle: it reads empty once its object has been freed. Going through an empty handle
// throws, which ends the running task or callback alone. `T` may be incomplete in a header.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& object) : _object(&object), _life(object.Lifetime()) {}
  Ref(T* object) : _object(object), _life(object ? object->Lifetime() : nullptr) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : _object(other.Get()), _life(other.Lifetime()) {}
  // A handle to an interface that is no `Object` itself, kept valid by the object behind it.
  Ref(T& facet, LifePtr life) : _object(&facet), _life(std::move(life)) {}

  T* Get() const { return _life && _life->exists ? _object : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  // Set, and not waiting to be freed either.
  bool IsAlive() const { return _life && _life->alive; }
  const LifePtr& Lifetime() const { return _life; }

  T* operator->() const {
    T* object = Get();
    if (!object) ThrowEmptyRef(__PRETTY_FUNCTION__);
    return object;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* _object = nullptr;
  LifePtr _life;
};

}  // namespace mm
