/*
 * Carries one colour of liquid from a pot to a glass or a jug. Hovering a pot starts a fade of the
 * bowl sprite to the soup's colour; hovering a target passes the colour on and starts a fade to
 * nothing. The colour on the sprite decides whether the bowl is empty, liquidColor is what gets
 * poured, and fadeTarget_ tells the saved record where a running fade will end. These three have
 * to be kept in step when the bowl's content changes.
 */
#include "objects/IOLadle.h"

#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "library/Collider2DExtension.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/IOGlass.h"
#include "objects/IOUtensils.h"

namespace Game::inline Objects {

namespace {
constexpr engine::Color kNothing{0, 0, 0, 0};

// A colour of four finite channels in 0..1, else none.
bool ReadColor(const nlohmann::json& value, engine::Color& out) {
  // The output is written only after all four channels pass, so a rejected value leaves the
  // caller's colour untouched.
  if (!value.is_array() || value.size() != 4) return false;
  float c[4];
  for (size_t i = 0; i < 4; ++i) {
    if (!value[i].is_number()) return false;
    c[i] = value[i].get<float>();
    if (!std::isfinite(c[i]) || c[i] < 0 || c[i] > 1) return false;
  }
  out = {c[0], c[1], c[2], c[3]};
  return true;
}
}  // namespace

void IOLadle::Init() {
  IOLiquidCarrier::Init();
  id = Core::ID::LADLE;
  // Plain carriers (a jug) are simple objects: the ladle pours into them too.
  onReleaseFilter.AddInteractors({Core::ID::OBJECTHOLDER, Core::ID::UTENSILS, Core::ID::GLASS, Core::ID::SIMPLE});
  // The base Init has just made the filler sprite transparent, and the fade target starts out
  // matching it.
  fadeTarget_ = kNothing;
}

bool IOLadle::IsEmpty() const {
  engine::SpriteRenderer* r = filler.get();
  // This looks at the colour shown now, so a bowl still fading out counts as holding liquid until
  // the fade lands on nothing. A ladle without a filler sprite counts as empty.
  return !r || r->color() == kNothing;
}

void IOLadle::FadeFiller(engine::Color to, float seconds) {
  engine::SpriteRenderer* r = filler.get();
  if (!r) return;
  // The old tween is killed first, as two tweens on the same sprite would both write its colour.
  if (fillerFade_) fillerFade_->Kill();
  fadeTarget_ = to;
  fillerFade_ = engine::DOColor(r, to, seconds);
}

void IOLadle::EmptyTheFiller() { FadeFiller(kNothing, kEmptySeconds); }

// --- held: the bowl is what counts ------------------------------------------------

void IOLadle::ShapeInteracteeLike(engine::Collider2D* shape) {
  engine::Collider2D* hover = InteracteeCollider();
  if (!hover || !shape) return;
  Library::Collider2DExtension::CopyFrom(hover, shape);
  // A collider on the ladle itself sits at the ladle's own origin.
  const engine::Transform* at = shape->transform();
  // A local position is relative to a parent, so the copied place fits only if the shape and the
  // hover collider share one, or the shape is on the ladle itself.
  hover->transform()->SetLocalPosition(at == transform() ? engine::Vector3::zero() : at->localPosition());
}

void IOLadle::SetNewInteracteeCollider() { ShapeInteracteeLike(spoonCollider.get()); }

void IOLadle::SetDefaultInteracteeCollider() { ShapeInteracteeLike(TouchCollider()); }

void IOLadle::OnSelected() {
  SetNewInteracteeCollider();
  IOLiquidCarrier::OnSelected();
}

void IOLadle::OnReleased() {
  SetDefaultInteracteeCollider();
  IOLiquidCarrier::OnReleased();
}

// --- hover ------------------------------------------------------------------------

// A carrier that is no liquid source itself (a jug): it takes on what the
// bowl holds.
static IOLiquidCarrier* PlainCarrier(Core::IEntity* interactor) {
  auto* carrier = dynamic_cast<IOLiquidCarrier*>(interactor);
  // Another ladle is ruled out here, being a liquid source as well as a carrier.
  return carrier && !dynamic_cast<ILiquidFiller*>(interactor) ? carrier : nullptr;
}

bool IOLadle::OnHoverEnter(Core::IEntity* interactor) {
  if (dynamic_cast<IOGlass*>(interactor) && !IsEmpty()) return true;
  if (PlainCarrier(interactor) && !IsEmpty()) return true;
  if (auto* pot = dynamic_cast<IOUtensils*>(interactor); pot && pot->containLiquid) return true;
  return IOLiquidCarrier::OnHoverEnter(interactor);
}

bool IOLadle::OnHover(Core::IEntity* interactor) {
  // Each such call adds one frame's worth of liquid, so filling goes on over many hover calls
  // while the bowl still shows colour and the target has room.
  if (auto* into = dynamic_cast<IOLiquidFiller*>(interactor); into && !into->IsCarrierFull() && !IsEmpty()) {
    into->FillCarrier(liquidColor);
    EmptyTheFiller();
    return true;
  }
  if (IOLiquidCarrier* jug = PlainCarrier(interactor)) {
    // An empty bowl reports false; a jug already taking on liquid reports true but is not started
    // a second time.
    if (IsEmpty() || jug->liquidFiller) return !IsEmpty();
    // The jug asks for GetLiquidColor while it fades, not for the sprite's colour. Emptying the
    // bowl leaves liquidColor alone, so the jug still gets the right colour after its wait.
    jug->FillLiquid(this, kPourWait);
    EmptyTheFiller();
    return true;
  }
  if (auto* pot = dynamic_cast<IOUtensils*>(interactor); pot && pot->containLiquid) {
    const engine::Color soup = pot->GetFillerColor();
    FadeFiller(soup, kScoopSeconds);
    // Set at once, not when the fade ends, so a ladle lifted out early already pours the soup's
    // colour.
    liquidColor = soup;
  }
  return IOLiquidCarrier::OnHover(interactor);
}

void IOLadle::PlayGroundHitSound() {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(dropSound, 1.0f);
}

// --- record -----------------------------------------------------------------------

nlohmann::json IOLadle::ToJSON(nlohmann::json node) {
  node = IOLiquidCarrier::ToJSON(std::move(node));
  if (!node.is_object() || node.empty()) return node;
  // Where a fade is going is what the bowl holds: a bowl still emptying
  // into a glass counts as empty.
  engine::SpriteRenderer* r = filler.get();
  const engine::Color held = fillerFade_ && fillerFade_->IsPlaying() ? fadeTarget_ : (r ? r->color() : kNothing);
  // A bowl that holds nothing writes no key, and FromJSON leaves the bowl as it is when the key is
  // absent.
  if (held != kNothing) node["liquid"] = {held.r, held.g, held.b, held.a};
  return node;
}

void IOLadle::FromJSON(const nlohmann::json& node) {
  if (node.is_object())
    if (auto it = node.find("liquid"); it != node.end()) {
      engine::Color c;
      if (!ReadColor(*it, c)) {
        engine::Log::Warning(GetName() + ": unreadable \"liquid\"; the ladle keeps what it holds");
      } else if (engine::SpriteRenderer* r = filler.get()) {
        // A fade left running would overwrite the restored colour on its next step.
        if (fillerFade_) fillerFade_->Kill();
        r->SetColor(c);
        fadeTarget_ = c;
        liquidColor = c;
      }
    }
  IOLiquidCarrier::FromJSON(node);
}

void IOLadle::SerializeFields(engine::Fields& f) {
  IOLiquidCarrier::SerializeFields(f);
  f.ref("spoonCollider", spoonCollider);
  f("liquidColor", liquidColor);
}

}  // namespace Game::Objects
