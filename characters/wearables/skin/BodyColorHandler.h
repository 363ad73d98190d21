#pragma once
// The skin colour of a character, painted on its body renderers. The record's
// "color" (colour text) restores it; a colour that is mostly transparent
// (alpha below 0.5) is ignored, and one that does not parse is logged and
// leaves the authored colour. The colour shown at Init is the true skin
// colour that changes fade back to.
//
// Every timed colour change (the fade back, a medicine's blend) runs as the
// skin's one colour routine: starting another stops it, so a fade that is
// still running never paints over a newer colour.
#include <vector>

#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "characters/wearables/skin/SkinHandler.h"

namespace engine {
class Component;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class BodyColorHandler : public SkinHandler {
 public:
  // Seconds between two steps of the fade back.
  static constexpr float kFadeStep = 0.1f;
  // The fade's counter ends here (it grows by one frame's time per step).
  static constexpr float kFadeEnd = 5.0f;

  std::vector<engine::Ref<engine::SpriteRenderer>> allSkin;
  // The last colour given to SetBodySkinColor.
  engine::Color bodySkinColor = engine::Color::white();
  engine::Color trueSkinColor = engine::Color::white();

  const std::vector<engine::Ref<engine::SpriteRenderer>>& GetSkin() const { return allSkin; }
  engine::Color GetTrueSkinColor() const { return trueSkinColor; }

  void Init(PaletteObject* owner) override;
  void FromJSON(const nlohmann::json& node) override;
  // Fades the skin from its colour now to `c`, one step every 0.1 s, and
  // stores `c` as the saved colour. Runs on `runner` (the owner when null);
  // with neither, or when it is inactive, the colour is set at once.
  void ApplyFadely(engine::Color c, engine::Component* runner = nullptr);
  // Fades back to the true skin colour (after a medicine or a sickness).
  void ApplyDefaultBodyColor(engine::Component* runner = nullptr) { ApplyFadely(trueSkinColor, runner); }
  void SetDefaultBodyColor(engine::Component* runner = nullptr) { ApplyDefaultBodyColor(runner); }
  // Blends the skin linearly to `c` over `seconds` without touching the
  // saved colour (a medicine's passing colour).
  void BlendTo(engine::Color c, float seconds, engine::Component* runner = nullptr);
  // Shows a colour at once and writes it into the record.
  void SetBodySkinColor(engine::Color c);
  void SetSkinColor(engine::Color c) { SetBodySkinColor(c); }
  // Stops the running fade or blend, leaving the skin as it is now.
  void StopColorRoutine();
  bool IsChangingColor() const { return colorRoutine_.IsRunning(); }
  // Ends a fade or blend cut short (its character was hidden) at its target.
  void FinishColorChange();
  engine::Color CurrentColor() const;
  void SerializeFields(engine::Fields& f) override;

 private:
  void Show(engine::Color c);
  void WriteColor(engine::Color c);
  engine::Component* Runner(engine::Component* runner) const;
  static engine::Routine Fade(std::vector<engine::Ref<engine::SpriteRenderer>> skin, engine::Color from,
                              engine::Color to);
  static engine::Routine Blend(std::vector<engine::Ref<engine::SpriteRenderer>> skin, engine::Color to,
                               float seconds);
  engine::RoutineHandle colorRoutine_;
  // Where the last fade or blend was going.
  engine::Color target_;
  bool changing_ = false;
};

}  // namespace Game::Characters