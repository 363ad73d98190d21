#pragma once
// A canvas on a wall that the child paints on with chalks and sprays. The
// paint goes straight into the pixels of the wall's own copy of its texture
// (it is not saved with the room). Graffiti stickers may be stuck onto it as
// stencils: each remembers the wall pixels under its opaque part, and taking
// it off puts them back, so spray paint stays only where it was transparent.
// The stickers are saved with the room.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/IObject.h"
#include "engine/render/Color32.h"

namespace engine {
class Sprite;
class SpriteRenderer;
class Texture2D;
class Transform;
}  // namespace engine

namespace Game::inline Objects {

class Drawable : public Core::IObject {
  ENGINE_COMPONENT(Drawable)
 public:
  // Seconds a spray is held still before it paints, and how far it may
  // wander meanwhile (squared world units).
  static constexpr float kSprayHold = 0.5f;
  static constexpr float kSprayWanderSqr = 0.25f;
  // A sticker sits this far in front of the wall.
  static constexpr float kStickerDepth = 1.0f;

  // --- authored ---
  engine::Color penColour{1, 0, 0, 1};
  int penWidth = 3;
  engine::Ref<engine::SpriteRenderer> drawableRenderer;
  std::string stickerAdd_Sound = "Sticker Pop 2";
  std::string stickerRemove_Sound = "Sticker Pop 2";

  // --- state ---
  std::shared_ptr<engine::Sprite> _drawableSprite;
  std::shared_ptr<engine::Texture2D> _drawableTexture;
  engine::Vector2 _previousDragPosition;
  std::vector<engine::Color32> _currentColors;
  bool _isEraser = false;
  int _eraserWidth = 0, _eraserHeight = 0;
  std::vector<engine::Ref<Core::IObject>> _stickerList;
  // Per sticker, the wall pixels (x, y) under its opaque part and their colour.
  std::vector<std::map<std::pair<int, int>, engine::Color32>> _stickerAlphaPixelPoints;
  engine::Vector2 _startPosition{-1, -1};
  float _holdTime = 0;

  // --- the drawing tools' calls ---
  // Pen mode: the chalk passes half-size 2, the spray 10.
  void SetColor(engine::Color color, int newPenWidth);
  // Eraser mode, from the eraser's size in world units.
  void SetEraser(float eraserWidth, float eraserHeight);
  // One frame of drawing at the world point `pos`.
  void Drawing(engine::Vector2 pos, bool isSpray, engine::Transform* sprayTransform);
  // Ends a stroke and a spray hold.
  void SetLastPosition();
  // Paints `graffitiColor` on the wall where the sticker `graffiti` is transparent.
  void ApplyGraffiti(engine::SpriteRenderer* graffiti, engine::Color graffitiColor);

  // --- internal steps, public for the tools' tests ---
  void PenBrush(engine::Vector2 worldPoint);
  engine::Vector2 WorldToPixelCoordinates(engine::Vector2 p) const;
  void MarkPixelsToColour(engine::Vector2 centerPixel, int penThickness, engine::Color colour);
  void ColourBetween(engine::Vector2 startPoint, engine::Vector2 endPoint, int width, engine::Color colour);
  void MarkPixelToChange(int x, int y, engine::Color colour);
  void ApplyMarkedPixelChanges();
  // Remembers the wall under the sticker as it will lie at `at` (world).
  void AddStickerAlphaPixelPoint(Core::IObject* sticker, engine::Vector3 at);
  bool IsSpraying() const { return _startPosition.x != -1 || _startPosition.y != -1; }

  void Init() override;
  bool OnHandleInteractee(Core::IObject* interactee) override;
  void OnChildRemoved(Core::IEntity* child) override;
  nlohmann::json ToJSON(nlohmann::json node) override;
  void FromJSON(const nlohmann::json& node) override;
  bool HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) override;
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId) override;
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId) override;
  bool OnBackButton() override;
  void SerializeFields(engine::Fields& f) override;

 private:
  // The sticker's rectangle of wall pixels with its sprite centred on `at`:
  // false when the wall or the sticker has no pixels.
  bool StickerRect(engine::SpriteRenderer* r, engine::Vector3 at, int& x0, int& x1, int& y0, int& y1) const;
  void Restore(const std::map<std::pair<int, int>, engine::Color32>& pixels);
  int TexWidth() const;
  int TexHeight() const;
  void PlaySound(const std::string& id) const;
};

}  // namespace Game::Objects