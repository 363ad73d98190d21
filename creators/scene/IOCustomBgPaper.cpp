/*
 * Lets a dragged paper sample preview itself on a wall or floor and then be put on it.
 * OnHoverEnter picks the background as currentBg, OnMoved and IUpdate turn rest and movement into
 * maskSize, and OnHover passes that size to the background, which draws the preview. OnHoverExit
 * takes the preview away again. OnReleased gives the sample to the background, or destroys it when
 * there is none. The sprite, textureColor and bgPaperGuid describe one paper, so
 * UpdateRendererData sets them together.
 */
#include "creators/scene/IOCustomBgPaper.h"

#include <algorithm>
#include <cstdio>

#include "core/IBuildPalette.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/CreatorSystemHandler.h"
#include "creators/scene/IESkinnedBG.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "services/analytics/AnalyticsManager.h"

namespace Game::inline Creators {

namespace {
constexpr const char* kObjectSpawned = "ObjectSpawned";

bool IsFloor(const IESkinnedBG* bg) { return bg && bg->BackGroundType() == IESkinnedBG::BgType::Floor; }

// A wall is not the target where a floor is drawn over it.
bool UnderAFloor(const IESkinnedBG* wall, engine::Vector3 at, Core::InteractiveSystem* room) {
  // Only walls can be covered; a floor, or a room without a CreatorSystemHandler, gives false. The
  // point is tested at the floor's own z, so only x and y decide.
  if (!wall || IsFloor(wall) || !room) return false;
  auto* handler = room->Handler<CreatorSystemHandler>();
  if (!handler) return false;
  for (auto& bg : handler->skinnedBgs)
    if (IESkinnedBG* f = bg.get(); f && IsFloor(f) && f->Renderer() && f->Renderer()->bounds().Contains({at.x, at.y, f->Renderer()->bounds().center.z}))
      return true;
  return false;
}

Core::IBuildPalette* BuildPalette(Core::InteractiveSystem* room) {
  return room ? dynamic_cast<Core::IBuildPalette*>(room->CreatorHandler()->Palette()) : nullptr;
}
}  // namespace

engine::SpriteRenderer* IOCustomBgPaper::PaperRenderer() {
  // Looked up on first use. CustomPaperSprite and ShowParts read the field as it stands, so they
  // find no renderer until it is set or this has run.
  if (!paperRenderer) paperRenderer = GetComponent<engine::SpriteRenderer>();
  return paperRenderer.get();
}

std::shared_ptr<engine::Sprite> IOCustomBgPaper::CustomPaperSprite() const {
  engine::SpriteRenderer* r = paperRenderer.get();
  return r ? r->sprite() : nullptr;
}

// A null sprite leaves the picture alone, yet the colour and guid are still taken over.
void IOCustomBgPaper::UpdateRendererData(const std::shared_ptr<engine::Sprite>& sprite, engine::Color color,
                                        const std::string& paperGuid) {
  engine::SpriteRenderer* r = PaperRenderer();
  if (r && sprite) {
    // The sample shows its paper at the sample's own size.
    const engine::Vector2 size = r->size();
    r->SetSprite(sprite);
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(size);
  }
  if (r) r->SetColor(color);
  textureColor = color;
  bgPaperGuid = paperGuid;
}

void IOCustomBgPaper::ShowParts(bool paper, bool border, bool warning) {
  if (engine::SpriteRenderer* r = paperRenderer.get()) r->SetEnabled(paper);
  if (engine::SpriteRenderer* r = borderRenderer.get()) r->SetEnabled(border);
  if (engine::SpriteRenderer* r = warningRenderer.get()) r->SetEnabled(warning);
}

void IOCustomBgPaper::Init() {
  IObject::Init();
  id = static_cast<int>(bgPaperType);
  onReleaseFilter.Reset();
  if (bgPaperType != BgPaperType::GlitterPaper)
    onReleaseFilter.AddInteractors({Core::ID::SKINNEDWALL, Core::ID::SKINNEDFLOOR});
  // A first choice by kind: WallPaper gets the brush, other kinds the tile, until OnHoverEnter
  // chooses by the actual background.
  if (engine::SpriteRenderer* h = hintRenderer.get())
    h->SetSprite(bgPaperType == BgPaperType::WallPaper ? wallBrush : floorTile);
  if (engine::SpriteRenderer* w = warningRenderer.get()) {
    if (invalidSprite) w->SetSprite(invalidSprite);
    w->SetEnabled(false);
  }
  SetElevationOffset(1);
}

void IOCustomBgPaper::IUpdate() {
  IObject::IUpdate();
  IESkinnedBG* bg = currentBg.get();
  if (!bg) {
    if (IsSelected()) ShowParts(false, false, true);
    return;
  }
  const float rate = (staticHoldTimer > kRestSeconds || !IsSelected()) ? kGrowRate : kShrinkRate;
  const float minimum = IsFloor(bg) ? kFloorMinimum : kWallMinimum;
  // std::clamp needs an upper bound that is not below the lower one. A background without a
  // renderer gives bgSize 0, and the max then pins maskSize to the minimum.
  maskSize = std::clamp(maskSize + rate * engine::Time::deltaTime(), minimum, std::max(minimum, bgSize));
}

void IOCustomBgPaper::OnMoved(engine::Vector2 moveVector) {
  IObject::OnMoved(moveVector);
  // The length is compared squared, so a step under 0.1 counts as still: (0.06, 0.06) gives
  // 0.0072. One longer step sets the timer back to 0.
  const bool still = moveVector.x * moveVector.x + moveVector.y * moveVector.y < 0.01f;
  // With the cap at 0.5, kRestSeconds must stay below 0.5, or the growth rate would never apply
  // while the sample is held.
  staticHoldTimer = currentBg && still ? std::min(staticHoldTimer + engine::Time::deltaTime(), 0.5f) : 0.0f;
  if (!IsSelected()) return;
  Core::InteractiveSystem* room = HeldSystem();
  if (Core::IBuildPalette* palette = BuildPalette(room); palette && Position().x > CreatorPaletteLeft)
    palette->MakeRoomForDrag();
}

bool IOCustomBgPaper::OnHoverEnter(Core::IEntity* interactor) {
  auto* bg = dynamic_cast<IESkinnedBG*>(interactor);
  if (!bg) return IObject::OnHoverEnter(interactor);
  const engine::Vector3 at = Position();
  // The refusals come before any state changes, so a sample outside the outline or on a covered
  // wall leaves currentBg as it was.
  if (auto* ground = dynamic_cast<IESkinnedGround*>(bg); ground && !ground->IsInsideArea(at.x, at.y)) return false;
  if (UnderAFloor(bg, at, HeldSystem())) return false;
  engine::Log::Info("***************Entered The Area*******************" + bg->GetName());
  currentBg = bg;
  bgSize = bg->SpriteTileSize();
  staticHoldTimer = 0;
  ShowParts(false, false, false);
  if (engine::SpriteRenderer* h = hintRenderer.get()) {
    h->SetSprite(IsFloor(bg) ? floorTile : wallBrush);
    h->SetEnabled(true);
  }
  return true;
}

bool IOCustomBgPaper::OnHover(Core::IEntity* interactor) {
  IESkinnedBG* bg = currentBg.get();
  if (!bg || interactor != bg) return IObject::OnHover(interactor);
  // Checked again on each call, because the sample can cross the outline or slide over a floor
  // while the background stays the same.
  const engine::Vector3 at = Position();
  if (auto* ground = dynamic_cast<IESkinnedGround*>(bg); ground && !ground->IsInsideArea(at.x, at.y)) return false;
  if (UnderAFloor(bg, at, HeldSystem())) return false;
  bg->UpdateShader(maskSize, CustomPaperSprite(), textureColor, at);
  return true;
}

void IOCustomBgPaper::OnHoverExit(Core::IEntity* interactor) {
  if (IESkinnedBG* bg = currentBg.get(); bg && interactor == bg) {
    engine::Log::Info("***************Exiting The Area*******************" + bg->GetName());
    // Size 0 hides the preview; without this call the last mask would stay on the background.
    bg->UpdateShader(0, nullptr, textureColor, Position());
    maskSize = kStartMask;
    currentBg = nullptr;
    ShowParts(false, true, true);
    if (engine::SpriteRenderer* h = hintRenderer.get()) h->SetEnabled(false);
  }
  IObject::OnHoverExit(interactor);
}

std::string IOCustomBgPaper::EventText() const {
  if (bgPaperType == BgPaperType::ColorPaper) {
    char text[96];
    // Opaque red gives RGBA(1.000, 0.000, 0.000, 1.000).
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", textureColor.r, textureColor.g, textureColor.b,
                  textureColor.a);
    return text;
  }
  std::shared_ptr<engine::Sprite> s = CustomPaperSprite();
  return s ? s->name() : GetName();
}

void IOCustomBgPaper::OnReleased() {
  IsGeneratedFromPalette = false;
  Core::InteractiveSystem* room = HeldSystem();
  IESkinnedBG* bg = currentBg.get();
  if (bg && bg->ApplyCustomPaper(this)) {
    ShowParts(true, false, false);
    if (engine::SpriteRenderer* h = hintRenderer.get()) h->SetEnabled(false);
    // Only a paper that is put on counts as spawned.
    AnalyticsManager::Builder((room ? room->townMode : std::string("CR")) + "_" + kObjectSpawned)
        .Add(ParameterName::Category_01, EventText())
        .Send();
  }
  // Pairs with MakeRoomForDrag in OnMoved and runs whatever became of the sample.
  if (Core::IBuildPalette* palette = BuildPalette(room)) palette->ReturnAfterDrag();
  hoverInteractor = nullptr;
  currentBg = nullptr;
  // Tests the local bg, since currentBg is already cleared. Over a background the sample is either
  // worn or was destroyed by ApplyCustomPaper, so only a drop on nothing ends here.
  if (!bg) DestroySceneNode();
}

void IOCustomBgPaper::SerializeFields(engine::Fields& f) {
  IObject::SerializeFields(f);
  // The kind travels as its number, so renumbering the enum would turn stored samples into another
  // kind.
  int type = static_cast<int>(bgPaperType);
  f("bgPaperType", type);
  bgPaperType = static_cast<BgPaperType>(type);
  f.ref("borderRenderer", borderRenderer);
  f.ref("paperRenderer", paperRenderer);
  f.ref("hintRenderer", hintRenderer);
  f.ref("warningRenderer", warningRenderer);
  f.asset("wallBrush", wallBrush);
  f.asset("floorTile", floorTile);
  f.asset("invalidSprite", invalidSprite);
  f("textureColor", textureColor);
  f("bgPaperGuid", bgPaperGuid);
}

}  // namespace Game::Creators
