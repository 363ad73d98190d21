/*
 * Lets a wall be painted pixel by pixel and masked with stickers. Init gives the wall its own
 * texture; Drawing then decides each frame whether a point may paint, and PenBrush reads the
 * texture into _currentColors, marks a dot or a line there and writes it back. Stickers keep two
 * parallel lists: entry i of _stickerAlphaPixelPoints holds the wall pixels under entry i of
 * _stickerList, so both must grow and shrink together. Removing a sticker writes its pixels back
 * to the wall.
 */
#include "objects/Drawable.h"

#include <algorithm>
#include <cmath>

#include "foundation/sound/SoundManager.h"
#include "core/ChildRecords.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/tween/Tweens.h"

namespace Game::inline Objects {

namespace {
// Zero alpha: erasing makes canvas pixels transparent and does not bring back the art copied in
// Init.
const engine::Color kEraserColour{1, 1, 1, 0};
}  // namespace

int Drawable::TexWidth() const { return _drawableTexture ? _drawableTexture->width() : 0; }
int Drawable::TexHeight() const { return _drawableTexture ? _drawableTexture->height() : 0; }

void Drawable::PlaySound(const std::string& id) const {
  Core::InteractiveSystem* room = ISystem();
  if (SoundManager* audio = room ? room->Audio() : nullptr) audio->PlayOneShot(id, 1.0f);
}

void Drawable::Init() {
  isStatic = true;
  id = Core::ID::WALLDRAWING;
  _stickerList.clear();
  _stickerAlphaPixelPoints.clear();
  if (!drawableRenderer) drawableRenderer = GetComponentInChildren<engine::SpriteRenderer>(true);
  engine::SpriteRenderer* r = drawableRenderer.get();
  std::shared_ptr<engine::Sprite> art = r ? r->sprite() : nullptr;
  // Without art no texture is made here. Stickers can still be stuck on, each with an empty pixel
  // record.
  if (!art || !art->texture()) {
    engine::Log::Warning("Drawable " + GetName() + " has no canvas sprite; nothing can be painted on it");
    return;
  }
  // Sprites of one file share their texture: each wall paints its own copy,
  // so paint on one wall never shows on another.
  const engine::Rect rect = art->rect();
  // At least one pixel each way, because the pivot is divided by these sizes below.
  const int w = std::max(1, static_cast<int>(rect.width));
  const int h = std::max(1, static_cast<int>(rect.height));
  auto own = std::make_shared<engine::Texture2D>(w, h);
  const engine::Texture2D& source = *art->texture();
  std::vector<engine::Color32> px(static_cast<size_t>(w) * static_cast<size_t>(h));
  // Copies only the sprite's own part of a shared texture: with a rect starting at (64, 32), pixel
  // (0, 0) of the copy comes from (64, 32). Rows are stored one after another, the same x + y *
  // width layout that MarkPixelToChange uses.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      px[static_cast<size_t>(x + y * w)] =
          source.GetPixel32(static_cast<int>(rect.x) + x, static_cast<int>(rect.y) + y);
  own->SetPixels32(px);
  own->SetFilterMode(engine::FilterMode::Point);
  own->Apply();
  // Sprite::Create gets the pivot as a fraction, so pixel 50 of a 200 pixel width becomes 0.25.
  // Keeping the pivot and the pixels per unit leaves the canvas at its old place and size.
  const engine::Vector2 pivot = art->pivotPixels();
  _drawableSprite = engine::Sprite::Create(own, engine::Rect{0, 0, static_cast<float>(w), static_cast<float>(h)},
                                           {pivot.x / w, pivot.y / h}, art->pixelsPerUnit());
  _drawableTexture = own;
  r->SetSprite(_drawableSprite);
}

// --- tools ------------------------------------------------------------------------------

void Drawable::SetColor(engine::Color color, int newPenWidth) {
  penColour = color;
  penWidth = newPenWidth;
  _isEraser = false;
}

void Drawable::SetEraser(float eraserWidth, float eraserHeight) {
  penColour = kEraserColour;
  // Half-sizes in pixels, at a fixed 50 pixels per world unit: an eraser 1.5 wide gives 75, then
  // 37 after integer halving, and so covers 37 pixels either side of the centre.
  _eraserWidth = static_cast<int>(eraserWidth * 50.0f) / 2;
  _eraserHeight = static_cast<int>(eraserHeight * 50.0f) / 2;
  _isEraser = true;
}

void Drawable::Drawing(engine::Vector2 pos, bool isSpray, engine::Transform* sprayTransform) {
  if (isSpray) {
    // The first spray frame only records where the hold began. Frames of 0.2 s bring the hold to
    // 0.2, 0.4 and 0.6 and return each time; the fourth frame finds it above kSprayHold and
    // paints.
    if (!IsSpraying()) {
      _startPosition = pos;
      _holdTime = engine::Time::deltaTime();
      return;
    }
    if (_holdTime <= kSprayHold) {
      // Compared as squares, so 0.25 means half a world unit from the start; the small tolerance
      // lets a point right on the limit count as inside. Wandering farther clears the hold, and
      // the next frame starts a new one. Once painting has begun the distance is no longer
      // checked, until SetLastPosition.
      const float d = (pos - _startPosition).sqrMagnitude();
      if (d < kSprayWanderSqr || std::fabs(d - kSprayWanderSqr) <= 1e-6f) {
        _holdTime += engine::Time::deltaTime();
      } else {
        _startPosition = {-1, -1};
        _holdTime = 0;
      }
      return;
    }
    if (sprayTransform) {
      // The tween goes first, or it could turn the spray again after the rotation is reset.
      engine::Tweens::Kill(sprayTransform);
      sprayTransform->SetRotation(engine::Quaternion::identity());
    }
  }
  // Off the canvas the previous point is forgotten, so a stroke that comes back in starts with a
  // dot and not a line across from where it left.
  engine::BoxCollider2D* box = MainCollider();
  if (box && box->OverlapPoint(pos)) PenBrush(pos);
  else _previousDragPosition = {0, 0};
}

void Drawable::SetLastPosition() {
  // (-1, -1) is the value IsSpraying reads as no hold, and (0, 0) is the one PenBrush reads as no
  // previous point.
  _startPosition = {-1, -1};
  _holdTime = 0;
  _previousDragPosition = {0, 0};
}

// --- painting ---------------------------------------------------------------------------

void Drawable::PenBrush(engine::Vector2 worldPoint) {
  if (!_drawableTexture) return;
  const engine::Vector2 c = WorldToPixelCoordinates(worldPoint);
  // Read afresh on each call because graffiti and sticker removal write straight to the texture;
  // an older buffer would undo their changes.
  _currentColors = _drawableTexture->GetPixels32();
  if (_previousDragPosition.x == 0 && _previousDragPosition.y == 0) MarkPixelsToColour(c, penWidth, penColour);
  else ColourBetween(_previousDragPosition, c, penWidth, penColour);
  ApplyMarkedPixelChanges();
  _previousDragPosition = c;
}

engine::Vector2 Drawable::WorldToPixelCoordinates(engine::Vector2 p) const {
  engine::SpriteRenderer* r = drawableRenderer.get();
  if (!r || !_drawableSprite) return {0, 0};
  // The canvas's own space, in its sprite's units around the pivot.
  const engine::Vector3 l = r->transform()->InverseTransformPoint({p.x, p.y, 0});
  const engine::Rect rect = _drawableSprite->rect();
  const engine::Bounds b = _drawableSprite->bounds();
  // Pixels per local unit: a sprite 200 pixels wide with an extent of 1 gives 100, so a point 0.5
  // right of a pivot at pixel 100 lands on pixel 150. The same factor serves y. A sprite without
  // width gives 0 and avoids the division.
  const float k = b.extents.x > 0 ? rect.width / (2.0f * b.extents.x) : 0.0f;
  const engine::Vector2 pivot = _drawableSprite->pivotPixels();
  return {std::nearbyint(pivot.x + l.x * k), std::nearbyint(pivot.y + l.y * k)};
}

void Drawable::MarkPixelsToColour(engine::Vector2 centerPixel, int penThickness, engine::Color colour) {
  // Half-sizes around the centre pixel: a thickness of 3 marks a 7 by 7 square.
  const int hx = _isEraser ? _eraserWidth : penThickness;
  const int hy = _isEraser ? _eraserHeight : penThickness;
  const int cx = static_cast<int>(centerPixel.x), cy = static_cast<int>(centerPixel.y);
  const int w = TexWidth();
  for (int x = cx - hx; x <= cx + hx; ++x) {
    // Columns must be checked here because MarkPixelToChange tests only the flat index: x equal to
    // the width would paint column 0 of the next row. Rows outside the canvas do fall outside the
    // index range.
    if (x < 0 || x >= w) continue;
    for (int y = cy - hy; y <= cy + hy; ++y) MarkPixelToChange(x, y, colour);
  }
}

void Drawable::MarkPixelToChange(int x, int y, engine::Color colour) {
  const long index = static_cast<long>(x) + static_cast<long>(y) * TexWidth();
  if (index < 0 || index >= static_cast<long>(_currentColors.size())) return;
  // Overwrites without blending, which is what lets the transparent eraser colour clear a pixel.
  _currentColors[static_cast<size_t>(index)] = engine::Color32::From(colour);
}

void Drawable::ColourBetween(engine::Vector2 a, engine::Vector2 b, int width, engine::Color colour) {
  const float d = engine::Vector2::Distance(a, b);
  if (d <= 0) {
    MarkPixelsToColour(a, width, colour);
    return;
  }
  // Moves about one pixel per stamp so that fast strokes have no gaps. A distance of 4 gives steps
  // of 0.25 and five stamps, from 0 to 1. For other lengths rounding may end the loop just short
  // of `b`; the next segment starts there.
  const float step = 1.0f / d;
  for (float t = 0; t <= 1.0f; t += step) MarkPixelsToColour(a + (b - a) * std::clamp(t, 0.0f, 1.0f), width, colour);
}

void Drawable::ApplyMarkedPixelChanges() {
  if (!_drawableTexture) return;
  _drawableTexture->SetPixels32(_currentColors);
  _drawableTexture->Apply();
}

// --- stickers ---------------------------------------------------------------------------

bool Drawable::StickerRect(engine::SpriteRenderer* r, engine::Vector3 at, int& x0, int& x1, int& y0, int& y1) const {
  engine::SpriteRenderer* wall = drawableRenderer.get();
  std::shared_ptr<engine::Sprite> stencil = r ? r->sprite() : nullptr;
  if (!wall || !_drawableSprite || !stencil || !stencil->texture()) return false;
  const int W = TexWidth(), H = TexHeight();
  const engine::Bounds b = _drawableSprite->bounds();
  if (b.extents.x <= 0 || b.extents.y <= 0) return false;
  const engine::Vector3 q = wall->transform()->InverseTransformPoint(at);
  // The distance from the canvas's lower left corner as a share of its size, in pixels. With
  // centre 0, extent 2 and a 400 pixel width, a local x of 1 gives 3 / 4 * 400 = 300; a sticker
  // 100 pixels wide then spans 250 to 350.
  const float px = (q.x - (b.center.x - b.extents.x)) / (2 * b.extents.x) * static_cast<float>(W);
  const float py = (q.y - (b.center.y - b.extents.y)) / (2 * b.extents.y) * static_cast<float>(H);
  // The size is in the sticker's own pixels, matched one to one with wall pixels; its scale plays
  // no part.
  const int sw = static_cast<int>(stencil->rect().width), sh = static_cast<int>(stencil->rect().height);
  // Limits run up to W and H themselves because callers stop before x1 and y1. A sticker wholly
  // off the canvas gets an empty range.
  auto clampTo = [](float v, int hi) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(hi))); };
  x0 = clampTo(px - static_cast<float>(sw / 2), W);
  x1 = clampTo(px + static_cast<float>(sw / 2), W);
  y0 = clampTo(py - static_cast<float>(sh / 2), H);
  y1 = clampTo(py + static_cast<float>(sh / 2), H);
  return true;
}

void Drawable::AddStickerAlphaPixelPoint(Core::IObject* sticker, engine::Vector3 at) {
  std::map<std::pair<int, int>, engine::Color32> under;
  auto* r = sticker ? sticker->GetComponent<engine::SpriteRenderer>() : nullptr;
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (StickerRect(r, at, x0, x1, y0, y1)) {
    const engine::Texture2D& stencil = *r->sprite()->texture();
    for (int x = x0; x < x1; ++x)
      for (int y = y0; y < y1; ++y)
        if (stencil.GetPixel32(x - x0, y - y0).a != 0) under[{x, y}] = _drawableTexture->GetPixel32(x, y);
  }
  // Added even when empty, to keep the indices in step with _stickerList.
  _stickerAlphaPixelPoints.push_back(std::move(under));
}

void Drawable::ApplyGraffiti(engine::SpriteRenderer* graffiti, engine::Color graffitiColor) {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  if (!graffiti || !StickerRect(graffiti, graffiti->transform()->position(), x0, x1, y0, y1)) return;
  const engine::Texture2D& stencil = *graffiti->sprite()->texture();
  const engine::Color32 paint = engine::Color32::From(graffitiColor);
  // Takes the opposite pixels to AddStickerAlphaPixelPoint: alpha 0 here, anything else there.
  // Graffiti colour therefore never touches a pixel this sticker will put back.
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y)
      if (stencil.GetPixel32(x - x0, y - y0).a == 0) _drawableTexture->SetPixel32(x, y, paint);
  _drawableTexture->Apply();
}

void Drawable::Restore(const std::map<std::pair<int, int>, engine::Color32>& pixels) {
  if (!_drawableTexture) return;
  for (const auto& [xy, c] : pixels) _drawableTexture->SetPixel32(xy.first, xy.second, c);
  _drawableTexture->Apply();
}

bool Drawable::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee->id != Core::ID::GRAFFITISTICKER) return false;
  // Pulled fully onto the wall.
  float dx = 0, dy = 0;
  // How far the sticker sticks out, subtracted from its position below: with the wall's left edge
  // at 0 and the sticker's at -0.3, dx is -0.3 and the sticker moves 0.3 right. One that overhangs
  // both sides is lined up with the left edge only.
  if (Left() > interactee->Left()) dx = interactee->Left() - Left();
  else if (Right() < interactee->Right()) dx = interactee->Right() - Right();
  if (interactee->Top() > Top()) dy = interactee->Top() - Top();
  else if (interactee->Bottom() < Bottom()) dy = interactee->Bottom() - Bottom();
  interactee->SetParent(this, nullptr);
  const engine::Vector3 p = interactee->Position();
  const engine::Vector3 target{p.x - dx, p.y - dy, transform()->position().z - kStickerDepth};
  interactee->MoveTo(target, std::nullopt, false);
  PlaySound(stickerAdd_Sound);
  // Must be paired with the pixel record added below, so that both get the same index.
  _stickerList.emplace_back(interactee);
  // What it covers where it comes to rest, not where the finger let it go:
  // taking it off must give back the same pixels.
  AddStickerAlphaPixelPoint(interactee, target);
  return true;
}

void Drawable::OnChildRemoved(Core::IEntity* child) {
  IObject::OnChildRemoved(child);
  // The index found here serves both lists. The pixels are put back before their record is erased,
  // and a child that is not a listed sticker changes nothing and makes no sound.
  for (size_t i = 0; i < _stickerList.size(); ++i) {
    if (_stickerList[i].get() != child) continue;
    _stickerList.erase(_stickerList.begin() + static_cast<long>(i));
    if (i < _stickerAlphaPixelPoints.size()) {
      Restore(_stickerAlphaPixelPoints[i]);
      _stickerAlphaPixelPoints.erase(_stickerAlphaPixelPoints.begin() + static_cast<long>(i));
    }
    PlaySound(stickerRemove_Sound);
    return;
  }
}

bool Drawable::OnBackButton() {
  // The records are kept, so a sticker taken off later can still restore its pixels.
  for (const auto& pixels : _stickerAlphaPixelPoints) Restore(pixels);
  return false;
}

// --- save -------------------------------------------------------------------------------

nlohmann::json Drawable::ToJSON(nlohmann::json node) {
  node = IObject::ToJSON(std::move(node));
  // Setting a key on a JSON value such as an array or a number would throw, so anything but an
  // object is replaced.
  if (!node.is_object()) node = nlohmann::json::object();
  node["name"] = GetName();
  nlohmann::json list = nlohmann::json::array();
  for (auto& ref : _stickerList) {
    Core::IObject* s = ref.get();
    // Destroyed stickers are skipped. The pixel records are not written either;
    // HandleEntityOnSceneLoad takes them anew.
    if (!s || s == this) continue;
    nlohmann::json record = s->ToJSON(nlohmann::json::object());
    if (record.is_object()) list.push_back(std::move(record));
  }
  Core::ChildRecords::AppendKept(this, list);
  node["children"] = std::move(list);
  return node;
}

void Drawable::FromJSON(const nlohmann::json& node) {
  IObject::FromJSON(node);
  if (!node.is_object()) return;
  if (auto list = node.find("children"); list != node.end()) Core::ChildRecords::Restore(this, *list);
}

bool Drawable::HandleEntityOnSceneLoad(Core::IObject* interactee, const nlohmann::json& node) {
  if (!interactee) return false;
  Core::ChildRecords::Attach(this, interactee, node);
  _stickerList.emplace_back(interactee);
  // Taken after Attach, from the position the sticker has then, without pulling it onto the wall
  // as a drop does. Init must have made the canvas by now, or the record stays empty.
  AddStickerAlphaPixelPoint(interactee, interactee->Position());
  return true;
}

// The wall never takes the finger: the tools over it do.
Core::IObject* Drawable::OnPointerDown(engine::Vector2, int) { return nullptr; }
Core::IObject* Drawable::OnPointerDrag(engine::Vector2, int) { return nullptr; }
Core::IObject* Drawable::OnPointerUp(engine::Vector2, int) { return nullptr; }

void Drawable::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  f("penColour", penColour);
  f("penWidth", penWidth);
  f.ref("drawableRenderer", drawableRenderer);
  f("stickerAdd_Sound", stickerAdd_Sound);
  f("stickerRemove_Sound", stickerRemove_Sound);
}

}  // namespace Game::Objects
