#pragma once
// A list of listeners called in the order they were added.
//
//   Signal<bool> changed;
//   int id = changed.AddListener([](bool on) { ... });
//   changed.Invoke(true);
//   changed.RemoveListener(id);
//
// Listeners may add or remove listeners while the signal is being invoked:
// removed ones are skipped, added ones wait for the next Invoke.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  int AddListener(Listener fn) {
    const int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
    return id;
  }
  void RemoveListener(int id) {
    for (auto& e : entries_)
      if (e->id == id) e->live = false;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](auto& e) { return e->id == id; }),
                   entries_.end());
  }
  void RemoveAllListeners() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  int listenerCount() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    // A snapshot, so that listeners changing the list don't upset the loop.
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->live && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    Listener fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
