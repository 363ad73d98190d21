#pragma once
// A wall or floor that build mode can re-paper. Its paper is the renderer's
// sprite and tint; a new paper is first shown inside a square mask around
// the sample (the preview), and when the sample is dropped the mask grows
// from the drop point until the new paper covers everything (the reveal).
// The room file keeps each one's paper under its scene-object name in
// "SkinnedBG": {"spriteGuid", "customColor"}.
//
// Property block values, as the wall shader names them: "_MainTex",
// "_Color_MainTex" (the paper), "_NewTex", "_Color_NewTex" (the new one),
// "_MaskPos" (renderer-local), "_MaskSize" (0: no new paper shown). Two
// child objects draw the new paper: "NewPaper" (cut by the mask) and
// "PaperMask".
#include <memory>
#include <string>

#include "core/IEntity.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
class Sprite;
class SpriteMask;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Creators {

class IOCustomBgPaper;

class IESkinnedBG : public Core::IEntity {
  ENGINE_COMPONENT(IESkinnedBG)
 public:
  enum class BgType : int { Wall = 6101, Floor = 6102 };
  static constexpr const char* kNewTex = "_NewTex";
  static constexpr const char* kMainTex = "_MainTex";
  static constexpr const char* kColorNewTex = "_Color_NewTex";
  static constexpr const char* kMainColor = "_Color_MainTex";
  static constexpr const char* kMaskPos = "_MaskPos";
  static constexpr const char* kMaskSize = "_MaskSize";

  BgType bgType = BgType::Wall;
  // Growth of the reveal's mask per second.
  float maskingSpeed = 40;
  engine::Color mainColor = engine::Color::white();
  std::string customPaperGuid;
  engine::Ref<IOCustomBgPaper> prevBgPaper, currBgPaper;

  void Awake() override;
  void Init() override;
  void InitInCreateMode() override;
  void InitInPlayMode() override;
  void OnDestroy() override;

  // The preview: the new paper, tinted, inside a mask of `maskSize` around
  // the world point `pos`.
  void UpdateShader(float maskSize, const std::shared_ptr<engine::Sprite>& newSprite, engine::Color customColor,
                    engine::Vector3 pos);
  // Makes a paper the main paper; no preview.
  void UpdateShader(const std::shared_ptr<engine::Sprite>& mainSprite, engine::Color color);
  // Starts the reveal of a dropped sample. False (and the sample is
  // destroyed) while another reveal runs.
  bool ApplyCustomPaper(IOCustomBgPaper* bgEntity);
  bool IsRevealing() const { return revealing_; }

  nlohmann::json ToJSON(nlohmann::json node) override;
  // Restores from the room file's whole "SkinnedBG" object.
  void FromJSON(const nlohmann::json& node) override;
  // Restores from one record.
  void ApplyWallpaper(const nlohmann::json& record);

  BgType BackGroundType() const { return bgType; }
  // The mask size at which the new paper covers everything.
  float SpriteTileSize() const;
  float MaskSize() const { return maskSize_; }
  engine::SpriteRenderer* Renderer() const;
  void SerializeFields(engine::Fields& f) override;

 private:
  engine::Routine Reveal(float startMask, std::shared_ptr<engine::Sprite> sprite, engine::Color tint,
                         engine::Vector3 pos, std::string guid, engine::Ref<IOCustomBgPaper> sample);
  void EnsureParts();
  // The paper's drawn size (local units), taken before any paper replaces it.
  void CaptureSize();
  void Restore(const nlohmann::json* record);
  engine::Vector2 drawnSize_;
  engine::Ref<engine::SpriteRenderer> newPaper_;
  engine::Ref<engine::SpriteMask> mask_;
  float maskSize_ = 0;
  bool revealing_ = false;
};

// A floor with a drawn outline: a paper sample counts as over it only
// inside the outline.
class IESkinnedGround : public IESkinnedBG {
  ENGINE_COMPONENT(IESkinnedGround)
 public:
  engine::Ref<engine::Collider2D> shapeCollider;
  bool IsInsideArea(float x, float y) const;
  void SerializeFields(engine::Fields& f) override;
};

// The engine's colour as JSON text, {"r":..,"g":..,"b":..,"a":..}.
std::string ColorText(engine::Color c);
// A colour from that text (or an array or object); false when unreadable.
bool ParseColorText(const nlohmann::json& value, engine::Color& out);

}  // namespace Game::Creators