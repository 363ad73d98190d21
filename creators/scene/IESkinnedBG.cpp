/*
 * Paints one wall or floor with a paper and saves or restores that choice. A hovering sample calls
 * the four-argument UpdateShader, which moves a mask child and an overlay child over the main
 * renderer. A drop goes through ApplyCustomPaper to the Reveal coroutine, which repeats that call
 * with a growing mask and then has the two-argument UpdateShader give the paper to the main
 * renderer. Restoring goes straight to that last step. drawnSize_ must be measured before the
 * first new sprite arrives, because later papers are stretched to it.
 */
#include "creators/scene/IESkinnedBG.h"

#include <algorithm>
#include <cstdio>

#include "foundation/assets/AssetLoader.h"
#include "core/InteractiveSystem.h"
#include "creators/scene/IOCustomBgPaper.h"
#include "creators/scene/SceneCreatorPaletteData.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/JsonMath.h"

namespace Game::inline Creators {

namespace {
constexpr const char* kMaskSprite = "sprites/creator/papers/paper_mask.svg";
}  // namespace

std::string ColorText(engine::Color c) {
  return nlohmann::json{{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}}.dump();
}

// Text is tried as JSON first and as an HTML colour only when it is not JSON: #ff8800 goes the
// second way, while 7 is valid JSON but no object or array and is refused. A conversion that
// throws also gives false.
bool ParseColorText(const nlohmann::json& value, engine::Color& out) {
  try {
    if (value.is_string()) {
      const std::string text = value.get<std::string>();
      nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
      if (parsed.is_discarded()) return engine::Color::TryParseHtml(text, out);
      if (!parsed.is_object() && !parsed.is_array()) return false;
      out = parsed.get<engine::Color>();
      return true;
    }
    if (value.is_object() || value.is_array()) {
      out = value.get<engine::Color>();
      return true;
    }
  } catch (const std::exception&) {
  }
  return false;
}

engine::SpriteRenderer* IESkinnedBG::Renderer() const { return GetComponent<engine::SpriteRenderer>(); }

void IESkinnedBG::Awake() {
  IEntity::Awake();
  CaptureSize();
}

// Measures once: a width above 0 ends later calls, so a replacement paper cannot change it.
// Several methods call this, and whichever runs first takes the measure.
void IESkinnedBG::CaptureSize() {
  if (drawnSize_.x > 0) return;
  if (engine::SpriteRenderer* r = Renderer()) {
    const engine::Bounds b = r->localBounds();
    drawnSize_ = {b.size().x, b.size().y};
  }
}

void IESkinnedBG::Init() {
  // The id is the enum's number, 6101 or 6102, so bgType must have its final value before this
  // runs.
  id = static_cast<int>(bgType);
  EnsureParts();
}

void IESkinnedBG::EnsureParts() {
  CaptureSize();
  engine::SpriteRenderer* r = Renderer();
  // newPaper_ marks the children as built. Without a renderer nothing is built, and the next
  // UpdateShader tries again.
  if (!r || newPaper_) return;
  engine::SceneObject* paper = engine::SceneObject::Create("NewPaper", gameObject()->scene());
  paper->transform()->SetParent(transform(), false);
  auto* pr = paper->AddComponent<engine::SpriteRenderer>();
  pr->SetSortingLayerName(r->sortingLayerName());
  pr->SetSortingOrder(r->sortingOrder() + 1);
  pr->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleInsideMask);
  pr->SetDrawMode(engine::SpriteDrawMode::Sliced);
  pr->SetSize(drawnSize_);
  pr->SetEnabled(false);
  newPaper_ = pr;
  engine::SceneObject* maskObject = engine::SceneObject::Create("PaperMask", gameObject()->scene());
  maskObject->transform()->SetParent(transform(), false);
  auto* m = maskObject->AddComponent<engine::SpriteMask>();
  m->SetSprite(engine::Assets::Load<engine::Sprite>(kMaskSprite));
  m->SetEnabled(false);
  mask_ = m;
}

void IESkinnedBG::InitInCreateMode() {
  // A drop target only in build mode: over the whole paper.
  CaptureSize();
  if (auto* c = GetComponent<engine::BoxCollider2D>()) {
    c->SetSize(drawnSize_);
    c->SetOffset({0, 0});
    c->SetEnabled(true);
  }
}

void IESkinnedBG::InitInPlayMode() {
  if (auto* c = GetComponent<engine::BoxCollider2D>()) c->SetEnabled(false);
}

void IESkinnedBG::OnDestroy() {
  // Reveal detaches worn samples from their parent, so they would outlive this object if they were
  // not destroyed here.
  for (IOCustomBgPaper* p : {prevBgPaper.get(), currBgPaper.get()})
    if (p) engine::Destroy(p->gameObject());
  IEntity::OnDestroy();
}

// Twice the world width, because the mask grows evenly around the drop point: on a paper 10 wide,
// a drop at the left edge needs a mask 20 across to reach the right edge.
float IESkinnedBG::SpriteTileSize() const {
  engine::SpriteRenderer* r = Renderer();
  return r ? r->bounds().size().x * 2 : 0.0f;
}

void IESkinnedBG::UpdateShader(float maskSize, const std::shared_ptr<engine::Sprite>& newSprite,
                               engine::Color customColor, engine::Vector3 pos) {
  EnsureParts();
  engine::SpriteRenderer* r = Renderer();
  if (!r) return;
  const engine::Vector3 local = transform()->InverseTransformPoint(pos);
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  if (newSprite) block.SetTexture(kNewTex, newSprite->texture());
  block.SetColor(kColorNewTex, customColor);
  block.SetVector(kMaskPos, {local.x, local.y, 0});
  block.SetFloat(kMaskSize, maskSize);
  r->SetPropertyBlock(block);
  maskSize_ = maskSize;
  const bool shown = maskSize > 0;
  if (engine::SpriteRenderer* p = newPaper_.get()) {
    if (newSprite) p->SetSprite(newSprite);
    p->SetColor(customColor);
    p->SetEnabled(shown && p->sprite());
  }
  if (engine::SpriteMask* m = mask_.get()) {
    m->transform()->SetLocalPosition({local.x, local.y, -0.01f});
    const engine::Vector3 parentScale = transform()->lossyScale();
    // maskSize is a world size and the child's scale is local: 6 under a parent scale of 2 becomes
    // 3. A parent scale of 0 is kept out of the division.
    const float sx = parentScale.x != 0 ? maskSize / parentScale.x : maskSize;
    const float sy = parentScale.y != 0 ? maskSize / parentScale.y : maskSize;
    m->transform()->SetLocalScale({sx, sy, 1});
    m->SetEnabled(shown);
  }
}

void IESkinnedBG::UpdateShader(const std::shared_ptr<engine::Sprite>& mainSprite, engine::Color color) {
  // Size 0 switches both children off, and the main renderer takes the paper within the same call,
  // so no frame shows the old one in between. A null mainSprite changes only the tint.
  UpdateShader(0, nullptr, color, transform()->position());
  engine::SpriteRenderer* r = Renderer();
  if (!r) return;
  engine::MaterialPropertyBlock block;
  r->GetPropertyBlock(block);
  if (mainSprite) block.SetTexture(kMainTex, nullptr);
  block.SetColor(kMainColor, color);
  block.SetVector(kMaskPos, {0, 0, 0});
  r->SetPropertyBlock(block);
  if (mainSprite) {
    // Stretched over the paper's own drawn size, whatever the sprite's size.
    r->SetSprite(mainSprite);
    r->SetDrawMode(engine::SpriteDrawMode::Sliced);
    r->SetSize(drawnSize_);
  }
  r->SetColor(color);
}

bool IESkinnedBG::ApplyCustomPaper(IOCustomBgPaper* sample) {
  if (!sample) return false;
  if (revealing_) {
    engine::Log::Info(GetName() + ": a paper is still spreading; the new one is dropped");
    sample->DestroySceneNode();
    return false;
  }
  // Set before the coroutine starts, so a second drop is refused from here until the last line of
  // Reveal clears it.
  revealing_ = true;
  const engine::Vector3 at = sample->transform()->position();
  StartCoroutine(Reveal(sample->maskSize, sample->CustomPaperSprite(), sample->textureColor, at, sample->bgPaperGuid,
                        engine::Ref<IOCustomBgPaper>(sample)));
  // Kept off-screen while it is the wall's paper.
  sample->transform()->SetPosition({-40, 0, 0});
  return true;
}

engine::Routine IESkinnedBG::Reveal(float startMask, std::shared_ptr<engine::Sprite> sprite, engine::Color tint,
                                    engine::Vector3 pos, std::string guid, engine::Ref<IOCustomBgPaper> sample) {
  // Recorded before the growth starts, so a ToJSON call during the reveal already writes the new
  // paper.
  customPaperGuid = guid;
  mainColor = tint;
  float mask = startMask;
  UpdateShader(mask, sprite, tint, pos);
  // At 40 per second, a mask starting at 0 on a paper 10 wide needs 20 / 40 = 0.5 s. A preview
  // that has already grown to the full size skips the loop.
  while (mask < SpriteTileSize()) {
    mask += maskingSpeed * engine::Time::deltaTime();
    UpdateShader(mask, sprite, tint, pos);
    co_await engine::Wait::NextFrame();
  }
  UpdateShader(sprite, tint);
  engine::Log::Info(GetName() + ": paper " + (sprite ? sprite->name() : std::string("(template)")) + " mask " +
                    std::to_string(mask) + " tint " + ColorText(tint) + " guid " + guid);
  co_await engine::Wait::EndOfFrame();
  // The last two samples are kept: after papers A, B and C, A is destroyed, B is prevBgPaper and C
  // is currBgPaper.
  if (IOCustomBgPaper* old = prevBgPaper.get()) engine::Destroy(old->gameObject());
  prevBgPaper = currBgPaper;
  currBgPaper = sample;
  if (IOCustomBgPaper* s = sample.get()) {
    if (Core::InteractiveSystem* room = s->HeldSystem()) room->UnRegisterIEntity(s);
    s->transform()->SetParent(nullptr, true);
  }
  revealing_ = false;
}

nlohmann::json IESkinnedBG::ToJSON(nlohmann::json node) {
  if (!node.is_object()) node = nlohmann::json::object();
  node["spriteGuid"] = customPaperGuid;
  node["customColor"] = ColorText(mainColor);
  return node;
}

void IESkinnedBG::FromJSON(const nlohmann::json& node) {
  const nlohmann::json* record = nullptr;
  // With no record under this object's name the pointer stays null, and Restore then puts on the
  // plain white paper.
  if (node.is_object())
    if (auto it = node.find(GetName()); it != node.end() && it->is_object()) record = &*it;
  Restore(record);
}

void IESkinnedBG::ApplyWallpaper(const nlohmann::json& record) { Restore(record.is_object() ? &record : nullptr); }

void IESkinnedBG::Restore(const nlohmann::json* record) {
  mainColor = engine::Color::white();
  std::string guid;
  if (record)
    if (auto g = record->find("spriteGuid"); g != record->end() && g->is_string()) guid = g->get<std::string>();
  if (guid.empty()) guid = SceneCreatorPaletteData::whiteSpriteGuid;
  // An empty customColor counts as absent: white stays, with no warning.
  if (record)
    if (auto c = record->find("customColor"); c != record->end() && !(c->is_string() && c->get<std::string>().empty())) {
      engine::Color parsed;
      // A tint that cannot be read leaves the paper white.
      if (ParseColorText(*c, parsed)) mainColor = parsed;
      else engine::Log::Warning(GetName() + ": unreadable \"customColor\" " + c->dump() + "; white is used");
    }
  engine::Log::Info("custom paper guid is " + guid);
  std::shared_ptr<engine::Sprite> sprite = AssetLoader::LoadAssetByGUID<engine::Sprite>(guid);
  UpdateShader(sprite, mainColor);
  // Kept even when no sprite was loaded, so the next save writes the same guid back.
  customPaperGuid = guid;
}

void IESkinnedBG::SerializeFields(engine::Fields& f) {
  IEntity::SerializeFields(f);
  // The kind is stored as a flag; if f leaves it alone, bgType comes out as it went in.
  bool isFloor = bgType == BgType::Floor;
  f("isFloor", isFloor);
  bgType = isFloor ? BgType::Floor : BgType::Wall;
  f("maskingSpeed", maskingSpeed);
}

bool IESkinnedGround::IsInsideArea(float x, float y) const {
  engine::Collider2D* c = shapeCollider.get();
  return !c || c->OverlapPoint({x, y});
}

void IESkinnedGround::SerializeFields(engine::Fields& f) {
  IESkinnedBG::SerializeFields(f);
  f.ref("shapeCollider", shapeCollider);
}

}  // namespace Game::Creators
