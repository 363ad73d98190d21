#pragma once
// The expression strip at the bottom left of a room's camera. It slides
// open to show a row of expressions; a thumbnail pulled up out of the row
// becomes a copy that changes a character's face while it hovers the head.
// Opening it hides the character palette and the other way round; the
// room's play mode moves it every frame and opens or hides it with the mode.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/PaletteState.h"
#include "core/IObject.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Characters {

class AnimationAssetManager;
class AnimationContent;
class AnimationDisplayThumbnail;
class ICharacterPaletteHost;

class AnimationPalette : public Core::IObject {
  ENGINE_COMPONENT(AnimationPalette)
 public:
  // --- authored ---
  engine::Ref<engine::Transform> spriteMask;
  engine::Ref<engine::Transform> resetTransform;
  engine::Ref<engine::SpriteRenderer> bgRenderer;
  engine::Ref<engine::SpriteRenderer> toggleRenderer;
  std::shared_ptr<engine::Sprite> paletteVisibleSprite;
  engine::Ref<engine::SceneObject> expressionButton;
  std::shared_ptr<engine::Sprite> paletteCancelSprite;
  std::string paletteOpenAudio = "sfx_expression palette open";
  std::string paletteCloseAudio = "sfx_expression palette close";
  engine::Ref<AnimationContent> content;
  engine::Ref<AnimationDisplayThumbnail> resetThumbnail;
  engine::Ref<AnimationDisplayThumbnail> displayThumbnail;
  engine::Ref<Core::IObject> animationTemplate;
  // Content key of the expressions table (the shipped one when empty).
  std::string animationAssetKey;

  // --- state ---
  std::shared_ptr<AnimationAssetManager> animationAssetManager;
  // 0 closed .. 1 open, eased toward isShowing.
  float paletteVisibility = 0;
  engine::Vector2 bgStartSize{1, 1.15f}, bgEndSize{11, 1.15f};
  engine::Vector3 spriteMaskStartSize{0, 2, 1}, spriteMaskEndSize{11, 2, 1};
  engine::Vector3 resetStartPos{-0.6f, 0, 0}, resetEndPos{11, 0, 0};
  float paletteOpenSize = 11;
  Core::Palette::State isShowing = Core::Palette::State::NA;
  ICharacterPaletteHost* currentGameSystem = nullptr;

  // The set-up in a room: under the camera, the row filled.
  engine::Routine OnSceneLoaded(Core::InteractiveSystem* iSystem, nlohmann::json configData);
  // From the camera's width: how far it opens, its collider and its place.
  void SetButtonPositions();
  // Every frame: eases the slide.
  void UpdatePositions();
  // World x where the end cap's buttons begin: faces in the row show only
  // left of it, so the close button never covers one.
  float RowEndX() const;
  // The same edge in the palette's own space once fully open.
  float OpenRowEnd() const;
  void TogglePalette(Core::Palette::State state);
  // The toggle control: open with a sound, or close with one; the
  // character palette goes the other way.
  void TogglePalette();
  void ToggleButtonUI();

  void OnCreated() override {}
  void Init() override;
  void IUpdate() override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool ReceiveMessage(const std::string& method, const engine::MessageArg& arg) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Characters