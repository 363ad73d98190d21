#pragma once
// A panel at the right edge of a room's camera that slides in to show a
// column of adult character cards. The column scrolls up and down; a card
// pulled 2.2 units or more to the left hands out a new copy of its character.
// A room carries it as one of its objects; it sets itself up when the room
// takes it in, and its "TogglePalette" message opens or closes it.
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/PaletteState.h"
#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace Game::inline Characters {

class CharacterContent;

class MasterPalette : public Core::IObject {
  ENGINE_COMPONENT(MasterPalette)
 public:
  // --- authored ---
  float paletteWidth = 4;
  engine::Ref<CharacterContent> characterContent;

  // --- state ---
  float paletteHidePosition = 0;
  float paletteShowPosition = 0;
  // 0 hidden .. 1 shown, eased toward IsShowing.
  float paletteVisibility = 0;
  Core::Palette::State IsShowing = Core::Palette::State::Hidden;
  engine::Vector3 localPos;
  engine::Vector2 dragStart;

  // The set-up in a room: joins it, goes under its camera, fills the list.
  engine::Routine OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json configData);
  // Every frame: eases the slide.
  void UpdatePosition();
  // Hidden becomes Visible and the other way round; NA stays.
  void TogglePalette();

  void OnCreated() override {}
  void Init() override;
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;

 private:
  bool setUp_ = false;
};

}  // namespace Game::Characters