// A widget event (a button's onClick, a toggle's onValueChanged): listeners
// called in the order they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace ng {

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  UIEvent() = default;
  // Listeners are added by code at run time and capture their owners, so a
  // copied widget (Instantiate) starts with none.
  UIEvent(const UIEvent&) {}
  UIEvent& operator=(const UIEvent&) = delete;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(int id) { std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; }); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Calls every listener; listeners may add or remove listeners (the change
  // counts from the next call) or destroy the widget that owns the event.
  void Invoke(Args... args) const {
    std::vector<Entry> snapshot = listeners_;
    for (const Entry& e : snapshot) e.fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace ng
