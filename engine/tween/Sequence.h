#pragma once
// Sequence: a time line of tweens, intervals and callbacks that plays as one
// tween (it can loop, yoyo, ease, be paused or killed). Tweens added to it
// leave the manager: the sequence drives them from then on. Build it before
// its first frame; additions after it has started are refused.
//
//   auto s = Tweens::Sequence();
//   s->Append(DOMoveX(t, 3, 1))->Join(DOScale(t, 2, 1))->AppendInterval(0.5f)->AppendCallback(done);
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence final : public Tween {
  struct Key {};

 public:
  explicit Sequence(Key);
  // Not registered with the manager: use Tweens::Sequence().
  static SequencePtr Create();

  // After everything added so far.
  SequencePtr Append(const TweenPtr& tween);
  // At the start time of the last tween, interval or callback added.
  SequencePtr Join(const TweenPtr& tween);
  // At `atTime` seconds, overlapping whatever is there.
  SequencePtr Insert(float atTime, const TweenPtr& tween);
  // At 0, pushing everything else later.
  SequencePtr Prepend(const TweenPtr& tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(TweenCallback cb);
  SequencePtr InsertCallback(float atTime, TweenCallback cb);
  SequencePtr PrependCallback(TweenCallback cb);

  int childCount() const { return static_cast<int>(entries_.size()); }

  // The same settings as Tween, keeping the sequence type for chaining.
  using Tween::SetEase;
  SequencePtr SetEase(Ease e) { Tween::SetEase(e); return Self(); }
  SequencePtr SetEase(EaseFunction f) { Tween::SetEase(std::move(f)); return Self(); }
  SequencePtr SetDelay(float s) { Tween::SetDelay(s); return Self(); }
  SequencePtr SetLoops(int n, LoopType t = LoopType::Restart) { Tween::SetLoops(n, t); return Self(); }
  SequencePtr SetUpdate(bool ignoreTimeScale) { Tween::SetUpdate(ignoreTimeScale); return Self(); }
  SequencePtr SetAutoKill(bool on) { Tween::SetAutoKill(on); return Self(); }
  SequencePtr SetTarget(const void* t) { Tween::SetTarget(t); return Self(); }
  SequencePtr SetId(std::string id) { Tween::SetId(std::move(id)); return Self(); }
  SequencePtr SetLink(const Object* o) { Tween::SetLink(o); return Self(); }
  SequencePtr OnStart(TweenCallback cb) { Tween::OnStart(std::move(cb)); return Self(); }
  SequencePtr OnUpdate(TweenCallback cb) { Tween::OnUpdate(std::move(cb)); return Self(); }
  SequencePtr OnStepComplete(TweenCallback cb) { Tween::OnStepComplete(std::move(cb)); return Self(); }
  SequencePtr OnComplete(TweenCallback cb) { Tween::OnComplete(std::move(cb)); return Self(); }
  SequencePtr OnKill(TweenCallback cb) { Tween::OnKill(std::move(cb)); return Self(); }
  TweenPtr From(bool relative = false) override;

 protected:
  void Render(int loopIndex, double loopPosition, bool atLoopEnd, Mode mode) override;
  void OnKilled() override;
  void OnRewound() override;
  void ReleaseResources() override;

 private:
  static constexpr double kBefore = -1.0;  // a child the play head has not reached
  struct Entry {
    double start = 0;
    TweenPtr tween;
    TweenCallback callback;
    double childTime = kBefore;  // tweens: where the child was last put
  };
  SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  bool Adoptable(const TweenPtr& tween, const char* op);
  bool Editable(const char* op) const;
  double SpanOf(const Tween& t) const;
  void Add(Entry e);
  void Shift(double by);
  void MoveAll(double local, Mode mode);
  void MoveChild(Entry& e, double local, Mode mode);

  std::vector<Entry> entries_;  // by start time; ties keep insertion order
  double lastStart_ = 0;
  double lastLocal_ = 0;
  int pass_ = -1;
  bool fresh_ = true;  // at the start with nothing fired yet
};

}  // namespace engine
