/*
 * Turns the hover events of a held tool into paint on whatever lies under it. Entering a board or
 * wall hands over colour and size or the eraser, each hover step passes on the tip's position, and
 * leaving ends the stroke. For a drawing board the tool itself remembers the previous tip point,
 * while a wall gets only the current one. Targets are told apart by their class, and what matches
 * none is left to the ordinary prop behaviour.
 */
#include "props/IOChalk.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"
#include "engine/tween/TweenShortcuts.h"
#include "objects/Drawable.h"
#include "props/IODrawingBoard.h"
#include "props/IOPaintBottle.h"

namespace Game::inline Props {

void IOChalk::Init() {
  IOSimple::Init();
  id = Core::ID::CHALK;
  onReleaseFilter.AddInteractors({Core::ID::DRAWINGBOARD, Core::ID::PAINTBOTTLE, Core::ID::WALLDRAWING});
  // A multi-colour tool leaves here, so vfxSprayEffect stays null for it and later uses have to
  // test it.
  if (isMixedColor) return;
  SetColor(color);
  vfxSprayEffect = GetComponentInChildren<engine::ParticleSystem>(true);
  if (engine::ParticleSystem* fx = vfxSprayEffect.get()) {
    fx->Stop();
    fx->startColor = color;
  }
}

void IOChalk::SetColor(engine::Color c) {
  color = c;
  if (engine::SpriteRenderer* tip = brushRenderer.get()) tip->SetColor(c);
}

engine::Vector2 IOChalk::Tip() const {
  const engine::Vector3 p = Position();
  return {p.x + paintOffset.x, p.y + paintOffset.y};
}

void IOChalk::OnSelected() {
  if (rotateOnSelect) engine::DOLocalRotate(transform(), {0, 0, toRotate}, kTiltSeconds);
  IOSimple::OnSelected();
}

void IOChalk::OnReleased() {
  if (rotateOnSelect) transform()->SetLocalEulerAngles({0, 0, fromRotate});
  IOSimple::OnReleased();
}

bool IOChalk::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor) {
    IOSimple::OnHoverEnter(interactor);
    return true;
  }
  if (auto* board = dynamic_cast<IODrawingBoard*>(interactor)) {
    board->SetBrushColor(color);
    board->SetBrushSize(brushScale);
    board->ToggleEraser(isEraser);
    if (!isMixedColor)
      if (engine::ParticleSystem* fx = vfxSprayEffect.get()) fx->Play();
    // Starts the stroke here; otherwise the first hover step would draw a line from where the last
    // stroke ended.
    lastPos = Tip();
    return true;
  }
  if (auto* pot = dynamic_cast<IOPaintBottle*>(interactor)) {
    // Only a brush takes the colour; for other tools the pot is an ordinary hover target.
    if (isBrush) SetColor(pot->color);
    return IOSimple::OnHoverEnter(interactor);
  }
  if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    if (isEraser) {
      const engine::BoxCollider2D* box = MainCollider();
      const engine::Vector3 scale = transform()->lossyScale();
      // The rubbed area follows the world scale: without a collider, 0.5 by 0.3 at scale 2 gives
      // 1.0 by 0.6.
      const engine::Vector2 size = box ? box->size() : engine::Vector2{0.5f, 0.3f};
      wall->SetEraser(size.x * scale.x, size.y * scale.y);
    } else {
      wall->SetColor(color, kPenWidth);
    }
    return true;
  }
  // Also accepts an entity that has the drawing board's id without being an IODrawingBoard.
  return IOSimple::OnHoverEnter(interactor) || interactor->id == Core::ID::DRAWINGBOARD;
}

bool IOChalk::OnHover(Core::IEntity* interactor) {
  if (auto* board = dynamic_cast<IODrawingBoard*>(interactor)) {
    const engine::Vector2 cur = Tip();
    board->Stroke(lastPos, cur, IODrawingBoard::kMaxToolStamps);
    board->brush.brushColor = color;
    // Moves on even when the stamp limit cut the stroke short, so the next step starts at the real
    // tip.
    lastPos = cur;
  } else if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->Drawing(Tip(), false, nullptr);
  }
  return IOSimple::OnHover(interactor);
}

void IOChalk::OnHoverExit(Core::IEntity* interactor) {
  if (dynamic_cast<IODrawingBoard*>(interactor)) {
    if (!isMixedColor)
      if (engine::ParticleSystem* fx = vfxSprayEffect.get()) fx->Stop();
  } else if (auto* wall = dynamic_cast<Drawable*>(interactor)) {
    wall->SetLastPosition();
    if (engine::ParticleSystem* fx = vfxSprayEffect.get()) fx->Stop();
    // The base never heard of entering the wall, so it is not told about leaving it either.
    return;
  }
  IOSimple::OnHoverExit(interactor);
}

nlohmann::json IOChalk::ToJSON(nlohmann::json node) {
  nlohmann::json record = IOSimple::ToJSON(std::move(node));
  if (!record.is_object()) record = nlohmann::json::object();
  record["paintColor"] = color.ToHexRGBA();
  return record;
}

void IOChalk::FromJSON(const nlohmann::json& node) {
  // A record without the key keeps the current colour silently; an unreadable one keeps it with a
  // warning. The "#" is put back here, so the stored text must come without it.
  if (node.is_object() && node.contains("paintColor")) {
    engine::Color parsed;
    if (node["paintColor"].is_string() && engine::Color::TryParseHtml("#" + node["paintColor"].get<std::string>(), parsed))
      SetColor(parsed);
    else
      engine::Log::Warning("Chalk " + GetName() + ": unreadable paintColor, keeping its colour");
  }
  IOSimple::FromJSON(node);
}

void IOChalk::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f("color", color);
  f.ref("brushRenderer", brushRenderer);
  f("brushScale", brushScale);
  f("paintOffset", paintOffset);
  f("isMixedColor", isMixedColor);
  f("isEraser", isEraser);
  f("isBrush", isBrush);
  f("rotateOnSelect", rotateOnSelect);
  f("fromRotate", fromRotate);
  f("toRotate", toRotate);
}

}  // namespace Game::Props
