/*
 * Runs two coroutines around one shared field, the current ticket. Display starts at set-up and
 * keeps calling Show, which updates that field; each tap starts a Print, which waits and then
 * spawns a copy of what the field holds. Because the wait comes before the read, a display change
 * during the delay changes what is printed.
 */
#include "props/mechanics/IOTicketMachineAdvance.h"

#include "foundation/assets/AssetLoader.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Props {

void IOTicketMachineAdvance::Init() {
  isStatic = true;
  anim = GetComponent<engine::Animator>();
  StartCoroutine(Display());
}

// Needs a valid index into spritesOfTicket, which Display gives it. Past the end of a shorter
// tickets list the ticket becomes null, and a print then makes nothing.
void IOTicketMachineAdvance::Show(int i) {
  shown = i;
  const auto at = static_cast<size_t>(i);
  if (engine::SpriteRenderer* d = displayRenderer.get()) d->SetSprite(spritesOfTicket[at]);
  ticket = at < tickets.size() ? tickets[at] : nullptr;
  engine::SpriteRenderer* preview = spriteRenderer.get();
  if (!preview) return;
  std::shared_ptr<engine::Sprite> look;
  if (ticket)
    if (engine::SceneObject* tpl = AssetLoader::LoadTemplateByPath(ticket->key()))
      if (auto* r = tpl->GetComponentInChildren<engine::SpriteRenderer>(true)) look = r->sprite();
  // Without a ticket, a loadable template or a sprite in it, the preview repeats the display's
  // sprite.
  preview->SetSprite(look ? look : spritesOfTicket[at]);
}

engine::Routine IOTicketMachineAdvance::Display() {
  const int n = static_cast<int>(spritesOfTicket.size());
  // The first ticket shows once, at the start; then the rest take turns.
  for (int i = 0; i < n;) {
    Show(i);
    co_await engine::Wait::Seconds(kDisplayTime);
    // Three sprites run 0, 1, 2, 1, 2; a single one repeats 0.
    i = (i + 1 == n) ? (n > 1 ? 1 : 0) : i + 1;
  }
}

bool IOTicketMachineAdvance::OnTap(engine::Vector2, int) {
  if (engine::Animator* a = anim.get()) a->Play("anim1");
  PropSpawner::Sound(sound);
  StartCoroutine(Print());
  return true;
}

engine::Routine IOTicketMachineAdvance::Print() {
  co_await engine::Wait::Seconds(kPrintDelay);
  Core::IObject* made = PropSpawner::Make(ticket, transform(), transform()->TransformPoint(ticketSpawnPos), GetName());
  if (!made) co_return;
  made->SetParent(this, transform());
  // Set after the new parent, so the offset is read in the machine's own space.
  made->transform()->SetLocalPosition(ticketSpawnPos);
  made->SetISystem(ISystem());
}

void IOTicketMachineAdvance::SerializeFields(engine::Fields& f) {
  Core::IObject::SerializeFields(f);
  f.ref("displayRenderer", displayRenderer);
  f.assets("spritesOfTicket", spritesOfTicket);
  f.assets("tickets", tickets);
  f("ticketSpawnPos", ticketSpawnPos);
  f.ref("spriteRenderer", spriteRenderer);
  f("sound", sound);
}

}  // namespace Game::Props
