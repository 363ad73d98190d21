/*
 * Routes a tap to a fixture elsewhere in the scene. OnTap takes the first component on the target
 * node that implements ITapActionTarget and passes it the action, the argument and the button
 * itself.
 */
#include "props/scene/TapActionButton.h"

#include "foundation/sound/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "props/scene/ITapActionTarget.h"

namespace Game::inline Props {

void TapActionButton::Init() {
  IObject::Init();
  onReleaseFilter.Reset();
  isStatic = true;
}

bool TapActionButton::OnTap(engine::Vector2, int) {
  engine::SceneObject* node = target.get();
  ITapActionTarget* receiver = nullptr;
  if (node)
    for (engine::Component* c : node->GetComponents<engine::Component>())
      if ((receiver = dynamic_cast<ITapActionTarget*>(c))) break;
  // An empty target and a node without a receiver both end here, and the tap is reported as not
  // taken.
  if (!receiver) {
    engine::Log::Warning("TapActionButton " + GetName() + ": no fixture takes \"" + action + "\"");
    return false;
  }
  // The sound waits until a receiver is found, so a button that reaches nothing stays silent.
  if (!tapSound.empty())
    if (SoundManager* sounds = SoundManager::Instance()) sounds->PlayOneShot(tapSound, 1.0f);
  receiver->OnTapAction(action, argument, this);
  return true;
}

void TapActionButton::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f.ref("target", target);
  f("action", action);
  f("argument", argument);
  f("tapSound", tapSound);
}

}  // namespace Game::Props
