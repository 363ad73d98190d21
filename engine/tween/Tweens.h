#pragma once
// The tween manager: creates tweens and sequences and advances every live one
// once per frame, in creation order, during the World's Update hooks. Tweens
// created while the manager is updating get their first step next frame.
//
//   float volume = 1;
//   Tweens::To([&] { return volume; }, [&](float v) { volume = v; }, 0.0f, 2.0f);
//   auto s = Tweens::Sequence();
//
// Game code normally uses the shortcuts in TweenShortcuts.h (DOMove, DOFade...).
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Installs the per-frame update and the reset hook (once; later calls do nothing).
void RegisterTweenModule();

namespace Tweens {

TweenerPtr<float> To(std::function<float()> get, std::function<void(float)> set, float endValue, float duration);
TweenerPtr<Vector2> To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 endValue,
                       float duration);
TweenerPtr<Vector3> To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 endValue,
                       float duration);
TweenerPtr<Color> To(std::function<Color()> get, std::function<void(Color)> set, Color endValue, float duration);
// Blends by normalised lerp along the shorter arc.
TweenerPtr<Quaternion> To(std::function<Quaternion()> get, std::function<void(Quaternion)> set,
                          Quaternion endValue, float duration);

SequencePtr Sequence();

// Hand a tween made elsewhere (Tweener<T>::Create) to the manager.
void Play(const TweenPtr& tween);

// By target (SetTarget; shortcuts set it to the object they animate) or id.
// Only tweens the manager drives directly count, not those inside sequences.
// Return how many were affected.
int Kill(const void* target, bool complete = false);
int Kill(const std::string& id, bool complete = false);
int Kill(const char* id, bool complete = false);
int Complete(const void* target);
int Complete(const std::string& id);
int Complete(const char* id);
bool IsTweening(const void* target);
bool IsTweening(const std::string& id);
bool IsTweening(const char* id);
int KillAll(bool complete = false);
// Live tweens driven by the manager (a sequence counts once).
int ActiveCount();

// Ease for new tweens (not sequences, which default to Linear). OutQuad
// unless changed; a world reset restores it.
Ease DefaultEase();
void SetDefaultEase(Ease ease);

// One manager step. The frame hook calls this with Time's deltas; benchmarks
// and tools may call it directly.
void Update(float deltaTime, float unscaledDeltaTime);

// An inert, already killed tween: what shortcuts hand back for bad input (after
// logging `reason`) so that chained calls stay safe.
TweenPtr Invalid(const std::string& reason);

}  // namespace Tweens

}  // namespace engine
