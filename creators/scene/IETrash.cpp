#include "creators/scene/IETrash.h"

#include <algorithm>
#include <cmath>

#include "foundation/GameManager.h"
#include "foundation/sound/SoundManager.h"
#include "characters/PaletteObject.h"
#include "library/Easing.h"
#include "core/IOScrollingObject.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/LerpFunction.h"
#include "creators/play/GameSystemHandler.h"
#include "objects/IOLightTap.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Creators {

namespace {
float SqrDistance2D(engine::Vector3 a, engine::Vector3 b) {
  const float dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

// Kinds of the palette that are never deleted, only sent back into the room.
bool IsTossedOut(const Core::IObject* o) {
  return dynamic_cast<const PaletteObject*>(o) &&
         (o->id == Core::ID::CHARACTER || o->id == Core::ID::BABY_CHARACTER ||
          o->id == Core::ID::NEW_BORN_BABY_CHARACTER);
}

// Something the scene itself brings (its own furniture, its fixed scene
// items): deleting it would not last, since it is back when the room opens.
bool ComesWithTheScene(Core::IObject* o, Core::InteractiveSystem* room) {
  if (o->prefabGuid.empty()) return true;
  if (GameSystemHandler* play = room ? room->Handler<GameSystemHandler>() : nullptr)
    for (auto& item : play->sceneItems)
      if (item.get() == o) return true;
  return false;
}

// The height of the throw over its progress: up half a unit and down.
float ThrowArc(float d) {
  const float t = engine::Mathf::Clamp01(d);
  return 4.0f * t * (1.0f - t);
}
}  // namespace

engine::Vector3 IETrash::Position() const { return transform()->position(); }

void IETrash::ToggleVisibility(Core::Palette::State newState) {
  if (newState == Core::Palette::State::Visible && state != Core::Palette::State::Visible)
    if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(appearSound, 1.0f);
  state = newState;
}

void IETrash::IEUpdate() {
  Core::InteractiveSystem* room = ISystem();
  Core::IObject* held = room ? room->selectedIObject.get() : nullptr;
  const bool counts = held && held != room->scrollingListner.get() && held != room->CreatorHandler()->Palette();
  if (room && !GameManager::IsTutorialModeActive()) {
    if (counts && state == Core::Palette::State::Hidden) {
      // Hold time adds up over short holds: a child who picks things up and
      // puts them down again soon finds the bin.
      heldFor_ += engine::Time::deltaTime();
      if (heldFor_ > kShowAfterHold) {
        ToggleVisibility(Core::Palette::State::Visible);
        heldFor_ = 0;
      }
    } else if (!held && state == Core::Palette::State::Visible && !IsThrowing()) {
      state = Core::Palette::State::Hidden;
    }
  }
  // How near the held object is: the bin leans toward it.
  const float step = 5.0f * engine::Time::deltaTime();
  if (!counts) {
    if (!IsThrowing()) highlight = std::max(0.0f, highlight - step);
  } else if (SqrDistance2D(Position(), held->Position()) <= kSquaredSnapDistance) {
    highlight = std::min(highlight + step, 1.0f);
  } else {
    highlight = std::max(0.0f, highlight - step);
  }
}

void IETrash::Start() { ShowSlide(); }

void IETrash::KeepOnScreen() {
  // Against the left edge of the view at any screen shape.
  Core::InteractiveSystem* room = ISystem();
  engine::Camera* cam = room ? room->Camera() : nullptr;
  if (!cam || transform()->parent() != cam->transform()) return;
  engine::Vector3 lp = transform()->localPosition();
  lp.x = -cam->orthographicSize() * cam->aspect() + kEdgeInset;
  transform()->SetLocalPosition(lp);
}

void IETrash::Update() {
  KeepOnScreen();
  // The look follows the state in either mode, so leaving build mode fades
  // the bin out although its build-mode step no longer runs.
  const float target = state == Core::Palette::State::Visible ? 1.0f : 0.0f;
  if (slide == target) {
    if (highlight != shownHighlight_) ShowSlide();
    return;
  }
  slide += (target - slide) * engine::Mathf::Clamp01(10.0f * engine::Time::deltaTime());
  if (std::fabs(target - slide) < 0.01f) slide = target;
  ShowSlide();
}

void IETrash::ShowSlide() {
  shownHighlight_ = highlight;
  // Tipped over and faded out when hidden; upright and solid when shown.
  transform()->SetLocalRotation(engine::Quaternion::Euler(0, 0, (1.0f - slide) * 30.0f - 25.0f * highlight));
  for (auto* r : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    engine::Color c = r->color();
    c.a = slide;
    r->SetColor(c);
  }
}

bool IETrash::IsCloseToSnapArea(engine::Vector2 point) const {
  return SqrDistance2D(Position(), engine::Vector3(point)) <= kSquaredSnapDistance;
}

bool IETrash::HoverPullPoint(engine::Vector2 touchPoint, engine::Vector3& goal) const {
  if (!IsCloseToSnapArea(touchPoint)) return false;
  goal = Position() + offsetPos;
  return true;
}

bool IETrash::OnHoverEnterInteractee(Core::IObject* interactee) {
  if (!interactee || SqrDistance2D(Position(), interactee->Position()) > kSquaredHoverEnterDistance) return false;
  if (Core::InteractiveSystem* room = ISystem())
    if (Core::IOScrollingObject* layer = room->scrollingListner.get()) {
      rememberedCameraX_ = layer->camPosition.x;
      layer->lockX = true;
    }
  return true;
}

void IETrash::OnHoverInteracteeExit(Core::IObject*) {
  Core::InteractiveSystem* room = ISystem();
  Core::IOScrollingObject* layer = room ? room->scrollingListner.get() : nullptr;
  if (!layer) return;
  layer->ChangeCameraPosition(rememberedCameraX_);
  layer->lockX = false;
}

// --- deleting ---------------------------------------------------------------------

bool IETrash::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || Core::InteractiveSystem::IsSceneLoading()) return false;
  if (SqrDistance2D(Position(), interactee->Position()) > kSquaredSnapDistance) return false;
  Core::InteractiveSystem* room = ISystem();
  if (ComesWithTheScene(interactee, room)) {
    engine::Log::Info(interactee->GetName() + " comes with the scene and is not deleted");
    return false;
  }
  if (IsTossedOut(interactee)) {
    TossOut(interactee);
    return true;
  }
  // Characters riding on it go back into the room first.
  for (auto* rider : interactee->GetComponentsInChildren<PaletteObject>(true))
    if (rider != interactee && IsTossedOut(rider)) TossOut(rider);
  const std::string name = interactee->GetName();
  StartCoroutine(ThrowRoutine(engine::Ref<Core::IObject>(interactee)));
  AnalyticsManager::Builder((room ? room->townMode : std::string("CR")) + "_" + EventName::ObjectDeleted)
      .Add(ParameterName::Entity, name)
      .Send();
  return true;
}

void IETrash::TossOut(Core::IObject* character) {
  character->SetParent(nullptr, nullptr);
  if (auto* p = dynamic_cast<PaletteObject*>(character); p && p->stateManager) p->EnterState("Stand");
  const engine::Vector3 to{Position().x + engine::Random::Range(6.0f, 12.0f), -8.0f, -40.0f};
  const float frame = std::max(engine::Time::deltaTime(), 1.0f / 60.0f);
  Core::LerpFunction move = Core::LerpFunction::GetLerpFunction(Core::Easing::Linear, frame / kTossSeconds);
  // Landing where it was sent, it settles like any dropped object.
  move.OnFinish = [](Core::IObject* o) { o->OnReleased(); };
  character->MoveTo(to, move);
}

engine::Routine IETrash::ThrowRoutine(engine::Ref<Core::IObject> object) {
  Core::IObject* o = object.get();
  if (!o) co_return;
  ++throwsRunning_;
  // Nobody picks it up or lands on it on its way in, and no earlier move
  // fights the throw for its position.
  o->moveCoroutine.Stop();
  // A lamp on its way into the bin goes dark first.
  for (auto* light : o->GetComponentsInChildren<IOLightTap>(true)) light->ToggleOnHandleByTrash();
  o->DisableInteraction();
  o->SetParent(this, nullptr);
  engine::Vector3 start = o->transform()->localPosition();
  start.z = -0.5f;
  const engine::Vector3 startScale = o->transform()->localScale();
  if (SoundManager* s = SoundManager::Instance()) s->PlayOneShot(interactSound, 1.0f);
  for (float d = 0;;) {
    highlight = 1;
    o = object.get();
    if (!o) break;
    d += kThrowSpeed * engine::Time::deltaTime();
    const float e = Core::Easing::EaseInBack(0.0f, 1.0f, d);
    // Straight to the transform: the object's own position writes cap y and
    // track hovers, neither of which applies inside the bin.
    o->transform()->SetLocalScale(startScale + (engine::Vector3{0, 0, 0} - startScale) * e);
    o->transform()->SetLocalPosition(
        {start.x + engine::Mathf::Clamp01(e) * (0.0f - start.x), 0.5f * ThrowArc(d) + start.y, -0.5f});
    if (d > 1.0f) {
      o->DestroySceneNode();
      break;
    }
    co_await engine::Wait::NextFrame();
  }
  --throwsRunning_;
}

void IETrash::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  f("appearSound", appearSound);
  f("interactSound", interactSound);
}

}  // namespace Game::Creators