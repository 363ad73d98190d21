#pragma once
// A paper sample pulled out of the build palette: carried over a wall or a
// floor it previews the new paper under it (growing while the finger rests),
// elsewhere it shows a warning; dropped on a wall or floor it spreads over
// it, dropped anywhere else it is gone.
#include <memory>
#include <string>

#include "core/IObject.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Creators {

class IESkinnedBG;

class IOCustomBgPaper : public Core::IObject {
  ENGINE_COMPONENT(IOCustomBgPaper)
 public:
  enum class BgPaperType : int { WallPaper = 6103, FloorPaper = 6104, ColorPaper = 6105, GlitterPaper = 6106 };
  // Preview growth while resting (or let go) and shrink while moving, per second.
  static constexpr float kGrowRate = 42.0f;
  static constexpr float kShrinkRate = -60.0f;
  static constexpr float kRestSeconds = 0.4f;
  static constexpr float kWallMinimum = 1.2f;
  static constexpr float kFloorMinimum = 1.8f;
  static constexpr float kStartMask = 1.5f;

  BgPaperType bgPaperType = BgPaperType::WallPaper;
  engine::Ref<engine::SpriteRenderer> borderRenderer, paperRenderer, hintRenderer, warningRenderer;
  std::shared_ptr<engine::Sprite> wallBrush, floorTile, invalidSprite;
  engine::Ref<IESkinnedBG> currentBg;
  float staticHoldTimer = 0;
  float bgSize = 0;
  engine::Color textureColor = engine::Color::white();
  float maskSize = kStartMask;
  std::string bgPaperGuid;

  BgPaperType BackgroundPaperType() const { return bgPaperType; }
  std::shared_ptr<engine::Sprite> CustomPaperSprite() const;
  void UpdateRendererData(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color, const std::string& paperGuid);

  void Init() override;
  void IUpdate() override;
  void OnMoved(engine::Vector2 moveVector) override;
  void OnReleased() override;
  bool OnHoverEnter(Core::IEntity* interactor) override;
  bool OnHover(Core::IEntity* interactor) override;
  void OnHoverExit(Core::IEntity* interactor) override;
  void SerializeFields(engine::Fields& f) override;
  // The spawn event's text: the tint for a colour paper, else the sprite's name.
  std::string EventText() const;

 private:
  void ShowParts(bool paper, bool border, bool warning);
  engine::SpriteRenderer* PaperRenderer();
};

}  // namespace Game::Creators