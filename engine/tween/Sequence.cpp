/*
 * Plays a set of tweens and callbacks on one shared timeline. The building methods place entries
 * by start time and keep the list sorted; once the sequence has started, Editable turns them away.
 * During play, Render turns a loop position into a time on the timeline, MoveAll walks the
 * entries, and MoveChild sets each child tween to its own time. lastLocal_, pass_ and fresh_ carry
 * the play head's state from one call to the next.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr double kEps = 1e-5;
}

Sequence::Sequence(Key) { ease_ = Ease::Linear; }

SequencePtr Sequence::Create() { return std::make_shared<Sequence>(Key{}); }

TweenPtr Sequence::From(bool) {
  Log::Warning("From() has no effect on a sequence");
  return shared_from_this();
}

bool Sequence::Editable(const char* op) const {
  if (!active_) {
    Log::Warning(std::string("Sequence::") + op + " on a killed sequence; ignored");
    return false;
  }
  if (started_) {
    Log::Warning(std::string("Sequence::") + op + " after the sequence has started; ignored");
    return false;
  }
  return true;
}

bool Sequence::Adoptable(const TweenPtr& t, const char* op) {
  if (!Editable(op)) return false;
  const std::string where = std::string("Sequence::") + op + ": ";
  if (!t) {
    Log::Error(where + "null tween; ignored");
    return false;
  }
  if (!t->active_) {
    Log::Warning(where + "the tween has been killed; ignored");
    return false;
  }
  if (t->parent_) {
    Log::Error(where + "the tween is already inside a sequence; ignored");
    return false;
  }
  if (t->started_) {
    Log::Error(where + "the tween has already started playing; ignored");
    return false;
  }
  // Walks up the parents to stop a cycle: once A is inside B, A.Append(B) finds B above A and is
  // refused.
  for (const Tween* p = this; p; p = p->parent_) {
    if (p == t.get()) {
      Log::Error(where + "a sequence can't contain itself; ignored");
      return false;
    }
  }
  if (t->loops_ < 0) Log::Warning(where + "infinite loops play once inside a sequence");
  return true;
}

double Sequence::SpanOf(const Tween& t) const { return t.delay_ + t.FullDuration(); }

void Sequence::Add(Entry e) {
  // upper_bound puts a new entry after those with the same start, so entries at one time run in
  // the order added when playing forward.
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.start,
                              [](double s, const Entry& x) { return s < x.start; });
  entries_.insert(pos, std::move(e));
}

void Sequence::Shift(double by) {
  for (auto& e : entries_) e.start += by;
  lastStart_ += by;
  duration_ += by;
}

SequencePtr Sequence::Append(const TweenPtr& t) {
  if (!Adoptable(t, "Append")) return Self();
  t->parent_ = this;
  // Appending tweens of span 1 and 2 gives starts 0 and 1 and a duration of 3; a Join of 0.5 then
  // starts at 1 too and leaves the duration at 3.
  const double at = duration_;
  Add({at, t, nullptr});
  lastStart_ = at;
  duration_ = at + SpanOf(*t);
  return Self();
}

SequencePtr Sequence::Join(const TweenPtr& t) {
  if (!Adoptable(t, "Join")) return Self();
  t->parent_ = this;
  const double at = lastStart_;
  Add({at, t, nullptr});
  duration_ = std::max(duration_, at + SpanOf(*t));
  return Self();
}

SequencePtr Sequence::Insert(float atTime, const TweenPtr& t) {
  if (!Adoptable(t, "Insert")) return Self();
  if (!(atTime >= 0.0f)) {
    Log::Warning("Sequence::Insert at a negative or invalid time; using 0");
    atTime = 0.0f;
  }
  t->parent_ = this;
  Add({atTime, t, nullptr});
  lastStart_ = atTime;
  duration_ = std::max(duration_, atTime + SpanOf(*t));
  return Self();
}

SequencePtr Sequence::Prepend(const TweenPtr& t) {
  if (!Adoptable(t, "Prepend")) return Self();
  t->parent_ = this;
  // Make room first, then insert at the very front, ahead of anything else that starts at 0.
  Shift(SpanOf(*t));
  entries_.insert(entries_.begin(), Entry{0.0, t, nullptr});
  lastStart_ = 0;
  return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
  if (!Editable("AppendInterval")) return Self();
  if (!(seconds >= 0.0f)) {
    Log::Warning("Sequence::AppendInterval with a negative or invalid length; ignored");
    return Self();
  }
  // Set before the duration grows, so a following Join starts together with the interval, not
  // after it.
  lastStart_ = duration_;
  duration_ += seconds;
  return Self();
}

SequencePtr Sequence::PrependInterval(float seconds) {
  if (!Editable("PrependInterval")) return Self();
  if (!(seconds >= 0.0f)) {
    Log::Warning("Sequence::PrependInterval with a negative or invalid length; ignored");
    return Self();
  }
  Shift(seconds);
  return Self();
}

SequencePtr Sequence::AppendCallback(TweenCallback cb) { return InsertCallback(static_cast<float>(duration_), std::move(cb)); }

SequencePtr Sequence::InsertCallback(float atTime, TweenCallback cb) {
  if (!Editable("InsertCallback")) return Self();
  if (!cb) {
    Log::Warning("Sequence: empty callback; ignored");
    return Self();
  }
  if (!(atTime >= 0.0f)) {
    Log::Warning("Sequence::InsertCallback at a negative or invalid time; using 0");
    atTime = 0.0f;
  }
  // Appended callbacks sit exactly at the current end (no float round trip).
  const double at = std::fabs(atTime - duration_) < kEps ? duration_ : atTime;
  Add({at, nullptr, std::move(cb)});
  lastStart_ = at;
  duration_ = std::max(duration_, at);
  return Self();
}

SequencePtr Sequence::PrependCallback(TweenCallback cb) {
  if (!Editable("PrependCallback")) return Self();
  if (!cb) {
    Log::Warning("Sequence: empty callback; ignored");
    return Self();
  }
  entries_.insert(entries_.begin(), Entry{0.0, nullptr, std::move(cb)});
  return Self();
}

void Sequence::Render(int loopIndex, double loopPosition, bool atLoopEnd, Mode mode) {
  const double dur = duration_;
  const bool back = IsBackwardsLoop(loopIndex);
  double local = 0;
  if (dur > 0) {
    // Backwards passes mirror the time: duration 3 at position 1 gives 2. Eased times are clamped
    // so a curve that overshoots can't leave the timeline.
    if (!customEase_ && ease_ == Ease::Linear)
      local = std::clamp(back ? dur - loopPosition : loopPosition, 0.0, dur);  // exact, no float trip
    else
      local = std::clamp(dur * EaseAt(LoopProgress(loopIndex, loopPosition, atLoopEnd)), 0.0, dur);
  }
  if (loopIndex != pass_) {
    // A restarted loop begins from scratch: put every child back first, and
    // let the callbacks at 0 fire again.
    if (loopType_ != LoopType::Yoyo && pass_ >= 0) {
      // Silent, so putting the children back doesn't fire callbacks on the way. Yoyo passes skip
      // this, since the next pass carries on from where the last one ended.
      if (lastLocal_ > 0) MoveAll(0.0, Mode::Silent);
      fresh_ = true;
    }
    pass_ = loopIndex;
  }
  MoveAll(local, mode);
}

void Sequence::MoveAll(double local, Mode mode) {
  const double prev = lastLocal_;
  const bool forward = local >= prev;
  const bool fromStart = fresh_;
  lastLocal_ = local;
  // Landing on 0 without running callbacks leaves those at 0 still to come.
  fresh_ = local <= 0 && mode != Mode::Normal;
  // A callback fires when the play head passes it, either way; the windows
  // of consecutive frames tile, so one at a turning point fires once.
  auto passes = [&](double t) {
    // With a callback at 1.0, a move from 0.9 to 1.0 fires it; the next, 1.0 to 1.1, does not, as
    // 1.0 is not above prev + kEps. Turning back from 1.0 to 0.9 doesn't fire it again either.
    // fromStart includes prev itself, so a callback at 0 can fire.
    if (forward) return (fromStart ? t >= prev - kEps : t > prev + kEps) && t <= local + kEps;
    return t >= local - kEps && t < prev - kEps;
  };
  auto visit = [&](Entry& e) {
    if (e.tween) MoveChild(e, local, mode);
    else if (mode == Mode::Normal && e.callback && passes(e.start)) e.callback();
  };
  // Children later in time are moved last going forward and first going
  // back, so the one nearest the play head has the final say.
  const size_t n = entries_.size();
  if (forward) {
    // active_ is tested before each entry because a callback may kill the sequence.
    for (size_t i = 0; i < n && active_; ++i) visit(entries_[i]);
  } else {
    for (size_t i = n; i-- > 0 && active_;) visit(entries_[i]);
  }
}

void Sequence::MoveChild(Entry& e, double local, Mode mode) {
  Tween& c = *e.tween;
  if (!c.active_) return;
  const double begin = e.start + c.delay_;
  const bool before = local < begin - kEps;
  // For a start of 1, a delay of 0.5 and a full duration of 2, time 1.2 is before the child, 2
  // maps to 0.5 and 5 is held at 2.
  const double want = before ? kBefore : std::clamp(local - begin, 0.0, c.FullDuration());
  // A child that stays finished or unreached is left alone instead of being set again each frame.
  if (want == e.childTime) return;
  e.childTime = want;
  const Mode childMode = mode == Mode::Normal ? Mode::Normal : Mode::Silent;
  if (before) {
    if (c.started_) c.Rewind(Mode::Silent);
    return;
  }
  if (!c.started_) {
    // The sequence has already waited out the delay through begin, so the child must not wait
    // again.
    c.elapsedDelay_ = c.delay_;
    c.Startup(childMode != Mode::Silent);
    if (!active_ || !c.active_) return;
  }
  c.GotoFull(want, childMode);
}

void Sequence::OnKilled() {
  for (auto& e : entries_)
    if (e.tween) e.tween->KillInternal(false);
}

void Sequence::OnRewound() {
  // With -1 the next Render counts as a first pass and skips putting the children back; fresh_
  // lets the callbacks at 0 fire again.
  pass_ = -1;
  fresh_ = true;
}

void Sequence::ReleaseResources() {
  Tween::ReleaseResources();
  for (auto& e : entries_)
    if (e.tween) e.tween->ReleaseResources();
  entries_.clear();
}

}  // namespace engine
