#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace mm {

const LifePtr& LifetimeOf(const Object& object);

// An action handed to someone who may outlive its author, such as a completion. It does nothing
// when empty or once its owner is destroyed. Write `{this, [this] { ... }}`, or `{}` for none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(const Object* owner, std::function<void(Args...)> action)
      : _owner(LifetimeOf(*owner)), _action(std::move(action)) {}

  explicit operator bool() const { return _action && _owner->alive; }
  // Both are empty, or were written at the same place in the code for the same owner.
  bool IsSameAs(const Callback& other) const {
    return _owner == other._owner && _action.target_type() == other._action.target_type();
  }

  void operator()(Args... args) const {
    if (!*this) return;
    // The action may well overwrite the variable that holds it.
    auto action = _action;
    action(args...);
  }

 private:
  LifePtr _owner;
  std::function<void(Args...)> _action;
};

namespace detail {

struct Slot {
  virtual ~Slot() = default;
  bool IsLive() const { return connected && owner->alive; }

  LifePtr owner;
  bool connected = true;
};

class SlotList {
 public:
  SlotList() = default;
  SlotList(const SlotList&) = delete;
  SlotList& operator=(const SlotList&) = delete;

  // Ends every subscription of that owner.
  void Unsubscribe(const Object& owner);
  void Clear();
  bool HasSubscribers() const;

 protected:
  void Attach(const Object& owner, std::shared_ptr<Slot> slot);

  std::vector<std::shared_ptr<Slot>> _slots;
};

}  // namespace detail

// One subscription, for ending it early. Dropping the handle does not end it.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::weak_ptr<detail::Slot> slot) : _slot(std::move(slot)) {}

  void Cancel();
  bool IsActive() const;

 private:
  std::weak_ptr<detail::Slot> _slot;
};

// Calls its handlers at once, in order of subscription. A subscription ends with its owner, so
// nobody needs to unsubscribe when destroyed. Handlers added during a dispatch wait for the next.
template <class... Args>
class Event : public detail::SlotList {
 public:
  Subscription Subscribe(const Object& owner, std::function<void(Args...)> handler) {
    auto slot = std::make_shared<HandlerSlot>();
    slot->handler = std::move(handler);
    Attach(owner, slot);
    return Subscription(slot);
  }

  // Subscribes a member function: `event.Subscribe(*this, &Screen::OnCashUpdate)`.
  template <class Owner, class Result, class Base, class... Params>
  Subscription Subscribe(Owner& owner, Result (Base::*method)(Params...)) {
    return Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Raise(Args... args) const {
    for (const auto& slot : std::vector(_slots)) {
      if (slot->IsLive()) static_cast<HandlerSlot&>(*slot).handler(args...);
    }
  }

 private:
  struct HandlerSlot : detail::Slot {
    std::function<void(Args...)> handler;
  };
};

}  // namespace mm
