/*
 * Throws away what is dropped in and lets a lid close the opening. OnHandleInteractee separates
 * the two cases; isClosed, set when the lid goes on and cleared in OnChildRemoved when it leaves,
 * makes it refuse further drops. Saving writes the bin's children into its own record, and
 * HandleEntityOnSceneLoad reattaches a child without the drop steps.
 */
#include "objects/IODustbin.h"

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "objects/IODustbinTop.h"

namespace Game::inline Objects {

namespace {
// A lid sits just in front of its bin.
constexpr float kLidDepth = -0.05f;

// Silent when the entity has no room or the room has no audio.
void Play(const Core::IEntity* e, const std::string& sound) {
  Core::InteractiveSystem* room = e->ISystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(sound, 1.0f);
}
}  // namespace

void IODustbin::Init() {
  IOSimple::Init();
  id = Core::ID::DUSTBIN;
  onReleaseFilter.AddInteractors({Core::ID::DUSTBIN_TOP});
  vfxPoof = GetComponentInChildren<engine::ParticleSystem>(true);
  if (engine::ParticleSystem* poof = vfxPoof.get()) poof->Stop();
}

bool IODustbin::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || isClosed) return false;
  const engine::Vector3 t = interactee->PositionAfterSettingBottom(baseLine.y);
  if (interactee->id == Core::ID::DUSTBIN_TOP) {
    interactee->SetParent(this, nullptr);
    // Centred on the opening, in the bin's own space.
    interactee->MoveTo({0.0f, t.y, kLidDepth}, std::nullopt, true);
    if (auto* lid = dynamic_cast<IODustbinTop*>(interactee)) lid->PlayLidSound();
    isClosed = true;
    return true;
  }
  const engine::Vector3 bin = Position();
  // Here the target is in world space, so the bin's position is added: with the bin at y -3 and
  // t.y at 0.8, the object heads for y -2.2. An object that declines the dump gets neither puff
  // nor sound, and the drop is reported as not taken.
  if (!interactee->OnDump({bin.x, bin.y + t.y, bin.z + baseLine.z})) return false;
  if (engine::ParticleSystem* poof = vfxPoof.get()) poof->Play();
  Play(this, trashSound);
  return true;
}

void IODustbin::OnChildRemoved(Core::IEntity* child) {
  if (auto* lid = dynamic_cast<IODustbinTop*>(child)) {
    lid->PlayLidSound();
    isClosed = false;
  }
  IOSimple::OnChildRemoved(child);
}

// The bin stays where it stands: the finger goes on to what is behind it.
Core::IObject* IODustbin::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* IODustbin::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* IODustbin::OnPointerUp(engine::Vector2, int) { return nullptr; }

nlohmann::json IODustbin::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  // A base result that is not an object is passed on untouched.
  if (node.is_object()) node["children"] = Core::ChildRecords::Write(transform());
  return node;
}

void IODustbin::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

bool IODustbin::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  // Attached directly rather than through OnHandleInteractee, which would refuse everything if
  // isClosed already started out true.
  Core::ChildRecords::Attach(this, interactee, node);
  // Put back without its sound: the bin was closed when the room was left.
  if (interactee->id == Core::ID::DUSTBIN_TOP) isClosed = true;
  return true;
}

// Changes only look and sound: isClosed, and with it what the bin accepts, stays as it was. The
// close counterpart works the same way.
void IODustbin::PlayOpenAnimation() {
  engine::Animator* a = animator.get();
  if (!a) return;
  if (!openSound.empty()) Play(this, openSound);
  a->Play("anim1");
}

void IODustbin::PlayCloseAnimation() {
  engine::Animator* a = animator.get();
  if (!a) return;
  if (!closeSound.empty()) Play(this, closeSound);
  a->Play("anim0");
}

void IODustbin::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("baseLine", baseLine);
  f("trashSound", trashSound);
  f.ref("animator", animator);
  f("isClosed", isClosed);
  f("openSound", openSound);
  f("closeSound", closeSound);
}

}  // namespace Game::Objects
