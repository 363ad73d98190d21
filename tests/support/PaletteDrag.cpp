#include "PaletteDrag.h"

#include <cmath>

#include "EngineTestFixture.h"
#include "characters/PaletteObject.h"
#include "characters/palette/Batch.h"
#include "characters/palette/BatchPaletteContent.h"
#include "characters/palette/CharacterPalette.h"
#include "core/InteractiveSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace testing_support {

engine::Vector2 ScreenOf(Core::InteractiveSystem* room, engine::Vector2 w) {
  const engine::Vector3 s = room->Camera()->WorldToScreenPoint({w.x, w.y, 0});
  return {s.x, s.y};
}

Game::PaletteObject* DragOutOfPalette(Core::InteractiveSystem* room, Game::CharacterPalette* palette,
                                      const std::string& guid, engine::Vector3 worldPos) {
  if (!room || !palette || !palette->content) return nullptr;
  if (palette->IsShowing != Game::CharacterPalette::State::Visible) palette->TogglePalette();
  palette->SetCurrentTab({guid});
  Game::BatchPaletteContent* content = palette->content.get();
  for (int i = 0; i < 60 && !(content->CurrentBatch() && content->CurrentBatch()->IsLoaded); ++i) StepFrames(1);
  // Let the strip finish sliding up.
  StepFrames(40);
  Game::PaletteObject* o = nullptr;
  for (Game::PaletteObject* slot : content->GetCharactersLoadedInPalette())
    if (slot->PreferredGuid() == guid && slot->TouchCollider()) o = slot;
  if (!o) return nullptr;
  const engine::Vector3 c = o->TouchCollider()->bounds().center;
  const engine::Vector2 from{c.x, c.y};
  const engine::Vector2 up{c.x, c.y + 1.0f};
  const engine::Vector2 to{worldPos.x, worldPos.y};
  engine::Input::PointerDown(0, ScreenOf(room, from));
  StepFrames(1);
  for (int i = 1; i <= 5; ++i) {
    engine::Input::PointerMove(0, ScreenOf(room, engine::Vector2::Lerp(from, up, i / 5.0f)));
    StepFrames(1);
  }
  // Out of the strip: a second finger closes it, so the way to the room
  // is clear.
  if (palette->IsShowing == Game::CharacterPalette::State::Visible) palette->TogglePalette();
  for (int i = 1; i <= 20; ++i) {
    engine::Input::PointerMove(0, ScreenOf(room, engine::Vector2::Lerp(up, to, i / 20.0f)));
    StepFrames(1);
  }
  // Let go once it has caught up with the finger: held still near the edge
  // of the view, the room would scroll on and carry it further.
  for (int i = 0; i < 60 && std::fabs(o->Position().x - to.x) > 0.2f; ++i) StepFrames(1);
  engine::Input::PointerMove(0, ScreenOf(room, to));
  StepFrames(1);
  engine::Input::PointerUp(0, ScreenOf(room, to));
  StepFrames(1);
  return palette->IsObjectInCurrentScene(o) ? o : nullptr;
}

}  // namespace testing_support
