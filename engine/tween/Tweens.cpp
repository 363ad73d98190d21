/*
 * Keeps the list of tweens that are driven directly and steps them once per frame. New tweens
 * enter through Register, which also installs the World hooks on first use. Update walks the list
 * by index, and because callbacks may create, kill or nest tweens during that walk, removal is
 * left to Prune before and after it. Kill and Complete work on a copied selection for the same
 * reason. All of this shares a single Manager, which a world reset empties.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

namespace detail {
// The manager's view of a tween's internals.
struct TweenAccess {
  static void Advance(Tween& t, float dt, float udt) { t.Advance(dt, udt); }
  // A tween inside a sequence is not free even while active: its parent drives it, so stepping it
  // here too would advance it twice.
  static bool Free(const Tween& t) { return t.active_ && !t.parent_; }
  static bool Nested(const Tween& t) { return t.parent_ != nullptr; }
  static void Release(Tween& t) { t.ReleaseResources(); }
  static void Drop(Tween& t) { t.active_ = false; t.playing_ = false; }
};
}  // namespace detail

namespace {
using detail::TweenAccess;

struct Manager {
  std::vector<TweenPtr> tweens;  // creation order
  bool updating = false;
  bool installed = false;
  Ease defaultEase = Ease::OutQuad;
};

Manager& M() {
  static Manager* m = new Manager();  // outlives statics that may still hold tweens
  return *m;
}

// Drop killed tweens and those a sequence has taken over.
void Prune() {
  auto& v = M().tweens;
  // The usual frame has nothing to remove, so this avoids the partition and its allocation.
  if (std::all_of(v.begin(), v.end(), [](const TweenPtr& t) { return TweenAccess::Free(*t); })) return;
  // Holds the killed tweens until the list is consistent again. Releasing them destroys their
  // stored callables, and whatever those captured may run code that comes back to the list.
  std::vector<TweenPtr> dead;
  auto keep = std::stable_partition(v.begin(), v.end(), [](const TweenPtr& t) { return TweenAccess::Free(*t); });
  // Nested tweens leave the list but keep their getters and setters, which their sequence still
  // needs.
  for (auto it = keep; it != v.end(); ++it)
    if (!TweenAccess::Nested(**it)) dead.push_back(*it);
  v.erase(keep, v.end());
  for (auto& t : dead) TweenAccess::Release(*t);
}

void Register(const TweenPtr& t) {
  // Done here so that the first tween, however it was made, brings in the hooks that drive it.
  RegisterTweenModule();
  M().tweens.push_back(t);
}

// The free tweens matching `pred`, copied: the operation may create or kill tweens.
template <class Pred>
std::vector<TweenPtr> Matching(Pred pred) {
  std::vector<TweenPtr> out;
  for (auto& t : M().tweens)
    if (TweenAccess::Free(*t) && pred(*t)) out.push_back(t);
  return out;
}

template <class Pred>
int KillWhere(Pred pred, bool complete) {
  auto list = Matching(pred);
  for (auto& t : list) t->Kill(complete);
  // During an update, erasing would shift later entries under the running index and some would
  // miss their step; the prune at the end of Update picks these up instead.
  if (!M().updating) Prune();
  return static_cast<int>(list.size());
}

template <class Pred>
int CompleteWhere(Pred pred) {
  int n = 0;
  for (auto& t : Matching(pred)) {
    // Activity is checked again because completing an earlier match can run a callback that kills
    // this one. A negative loop count means endless, so there is no end to jump to, and such
    // tweens are not counted.
    if (t->IsActive() && !t->IsComplete() && t->Loops() >= 0) {
      t->Complete();
      ++n;
    }
  }
  if (!M().updating) Prune();
  return n;
}

template <class T>
TweenerPtr<T> MakeTweener(std::function<T()> get, std::function<void(T)> set, T end, float duration) {
  auto t = Tweener<T>::Create(std::move(get), std::move(set), end, duration);
  // A tween without a getter or setter is killed in its constructor, so it is returned to the
  // caller but does not enter the list.
  if (t->IsActive()) Register(t);
  return t;
}
}  // namespace

void RegisterTweenModule() {
  if (M().installed) return;
  M().installed = true;
  World::Get().AddHook(FramePhase::Update, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  World::Get().AddResetHook([] {
    // A fresh world: forget every tween without running its callbacks (they
    // may point at objects that no longer exist).
    auto all = std::move(M().tweens);
    M().tweens.clear();
    // Each tween is marked inactive before its callables go, so code still holding a pointer sees
    // a dead tween and not a live one with nothing to call.
    for (auto& t : all) {
      TweenAccess::Drop(*t);
      TweenAccess::Release(*t);
    }
    M().defaultEase = Ease::OutQuad;
  });
}

namespace Tweens {

TweenerPtr<float> To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return MakeTweener<float>(std::move(get), std::move(set), end, duration);
}
TweenerPtr<Vector2> To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
  return MakeTweener<Vector2>(std::move(get), std::move(set), end, duration);
}
TweenerPtr<Vector3> To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
  return MakeTweener<Vector3>(std::move(get), std::move(set), end, duration);
}
TweenerPtr<Color> To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
  return MakeTweener<Color>(std::move(get), std::move(set), end, duration);
}
TweenerPtr<Quaternion> To(std::function<Quaternion()> get, std::function<void(Quaternion)> set, Quaternion end,
                          float duration) {
  return MakeTweener<Quaternion>(std::move(get), std::move(set), end, duration);
}

SequencePtr Sequence() {
  auto s = engine::Sequence::Create();
  Register(s);
  return s;
}

void Play(const TweenPtr& t) {
  if (!t) {
    Log::Error("Tweens::Play: null tween");
    return;
  }
  if (!t->IsActive() || t->IsNested()) {
    Log::Warning("Tweens::Play: the tween is killed or inside a sequence; ignored");
    return;
  }
  // A second entry for the same tween would advance it twice per frame, so playing one that is
  // already listed changes nothing.
  for (auto& x : M().tweens)
    if (x == t) return;
  Register(t);
}

int Kill(const void* target, bool complete) {
  return KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}
int Kill(const std::string& id, bool complete) {
  return KillWhere([&id](const Tween& t) { return t.id() == id; }, complete);
}
int Kill(const char* id, bool complete) { return Kill(std::string(id ? id : ""), complete); }

int Complete(const void* target) {
  return CompleteWhere([target](const Tween& t) { return t.target() == target; });
}
int Complete(const std::string& id) {
  return CompleteWhere([&id](const Tween& t) { return t.id() == id; });
}
int Complete(const char* id) { return Complete(std::string(id ? id : "")); }

bool IsTweening(const void* target) {
  if (!target) return false;
  for (auto& t : M().tweens)
    if (TweenAccess::Free(*t) && t->target() == target) return true;
  return false;
}
bool IsTweening(const std::string& id) {
  for (auto& t : M().tweens)
    if (TweenAccess::Free(*t) && t->id() == id) return true;
  return false;
}
bool IsTweening(const char* id) { return IsTweening(std::string(id ? id : "")); }

int KillAll(bool complete) { return KillWhere([](const Tween&) { return true; }, complete); }

int ActiveCount() {
  int n = 0;
  for (auto& t : M().tweens)
    if (TweenAccess::Free(*t)) ++n;
  return n;
}

Ease DefaultEase() { return M().defaultEase; }
void SetDefaultEase(Ease ease) { M().defaultEase = ease; }

void Update(float dt, float udt) {
  Manager& m = M();
  if (m.updating) return;  // a callback stepped the world: let the outer pass finish
  // Runs before the count is taken, so tweens killed or nested since the last frame do not take up
  // places in this pass.
  Prune();
  m.updating = true;
  // Only the tweens that exist now; new ones wait for the next frame.
  const size_t n = m.tweens.size();
  for (size_t i = 0; i < n && i < m.tweens.size(); ++i) {  // a callback may reset the world
    // The copied pointer keeps the tween alive if its own callback empties the list, and indexing
    // afresh each time stays valid when a new tween makes the vector reallocate.
    TweenPtr t = m.tweens[i];
    // Tested at the moment of stepping, since a tween earlier in this pass may have killed this
    // one or put it in a sequence.
    if (TweenAccess::Free(*t)) TweenAccess::Advance(*t, dt, udt);
  }
  m.updating = false;
  // Sweeps up what finished or was killed during the pass, including kills that skipped their own
  // prune.
  Prune();
}

TweenPtr Invalid(const std::string& reason) {
  Log::Error(reason);
  float dummy = 0;
  // Built with Create instead of To, so it is not registered; the do-nothing getter and setter
  // avoid the constructor's missing-callable error.
  auto t = Tweener<float>::Create([] { return 0.0f; }, [](float) {}, dummy, 0.0f);
  t->Kill();
  return t;
}

}  // namespace Tweens

}  // namespace engine
