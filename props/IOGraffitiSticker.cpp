#include "props/IOGraffitiSticker.h"

#include "engine/render/SpriteRenderer.h"
#include "props/SimpleReleaseFilter.h"

namespace Game {

void IOGraffitiSticker::Init() {
  IObject::Init();
  id = Core::ID::GRAFFITISTICKER;
  onReleaseFilter.AddInteractors(kSimpleReleaseFilter);
  onReleaseFilter.AddInteractors({Core::ID::WALLDRAWING});
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

}  // namespace Game
