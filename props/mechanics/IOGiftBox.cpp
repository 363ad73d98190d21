/*
 * Opens a box into one object and then removes the box. A tap starts the shake and the Open
 * routine, whose handle also blocks further openings; Open picks an asset GUID, makes the object,
 * places it where the box stood and applies the packed record if there is one. PackGift and
 * SetItemNode fill the two halves of a packed item, its GUID and its record, and both are saved
 * with the box.
 */
#include "props/mechanics/IOGiftBox.h"

#include "foundation/assets/AssetLoader.h"
#include "core/InteractiveSystem.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TweenShortcuts.h"
#include "props/mechanics/PropSpawner.h"

namespace Game::inline Props {

namespace {
// Longer than kOpenDelay, so the box is still shaking and growing when it opens.
constexpr float kShakeTime = 1.2f;
constexpr float kShakeStrength = 15.0f;
constexpr int kShakeVibrato = 50;
constexpr float kShakeRandomness = 90.0f;
constexpr float kOpenScale = 1.5f;
}  // namespace

void IOGiftBox::Init() {
  IOSimple::Init();
  id = Core::ID::GIFTBOX;
}

std::string IOGiftBox::ChooseGift() const {
  if (!packedGuid.empty()) return packedGuid;
  if (giftGuids.empty()) {
    engine::Log::Warning(GetName() + ": a gift box with no gifts in it");
    return {};
  }
  return giftGuids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(giftGuids.size())))];
}

void IOGiftBox::PackGift(const std::string& giftGuid) { packedGuid = giftGuid; }

void IOGiftBox::SetItemNode(Core::IObject* item) {
  // A null item clears the record, and the gift then comes out with its asset's own state.
  giftItemNode = item ? item->ToJSON(nlohmann::json::object()) : nlohmann::json();
}

bool IOGiftBox::OnTap(engine::Vector2, int) {
  // Returns before anything starts, so the box keeps its pose and the tap is reported as not
  // handled.
  if (IEntity* p = Parent())
    if (p->id == Core::ID::GIFTPACKINGAREA || p->id == Core::ID::CHARACTER_HAND) return false;
  // One opening per box, however often it is tapped meanwhile.
  if (IsOpening()) return true;
  engine::DOShakeRotation(transform(), kShakeTime, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
      ->SetEase(engine::Ease::OutSine);
  engine::DOScale(transform(), kOpenScale, kShakeTime)->SetEase(engine::Ease::OutSine);
  openCoroutine = StartCoroutine(Open());
  return true;
}

engine::Routine IOGiftBox::Open() {
  PropSpawner::Sound(sfxGitOpen);
  co_await engine::Wait::Seconds(kOpenDelay);
  if (engine::SpriteRenderer* wrap = packet.get()) wrap->SetEnabled(false);
  Core::InteractiveSystem* room = ISystem();
  engine::Transform* node = room ? room->transform() : transform()->parent();
  const engine::Vector3 at = transform()->position();
  PropSpawner::PlayEffect(vfxPoof, node, {at.x, at.y, at.z - 0.25f});
  co_await engine::Wait::NextFrame();
  const std::string guid = ChooseGift();
  Core::IObject* gift = guid.empty() ? nullptr : MakeGift(guid);
  if (!gift) {
    PropSpawner::PlayEffect(funnyEffect, node, {at.x, at.y, at.z - 0.25f});
    PropSpawner::Sound(sfxFunny);
  } else {
    // The rotation is reset rather than copied, since the box is in the middle of its shake and
    // the gift would come out tilted.
    gift->transform()->SetPositionAndRotation(at, engine::Quaternion::identity());
    gift->SetISystem(room);
    gift->OnReleased();
    // Applied after the release, so the packed state is not overwritten by what OnReleased sets.
    if (giftItemNode.is_object()) gift->FromJSON(giftItemNode);
  }
  openCoroutine = {};
  SetParent(nullptr, nullptr);
  DestroySceneNode();
}

// Gives null when the asset can't be loaded, which Open answers with the funny effect.
Core::IObject* IOGiftBox::MakeGift(const std::string& guid) {
  Core::IObject* asset = AssetLoader::LoadAssetByGUID<Core::IObject>(guid);
  if (!asset) return nullptr;
  Core::InteractiveSystem* room = ISystem();
  engine::Transform* node = room ? room->transform() : nullptr;
  // A user-made asset comes live already; a catalogued one is a template.
  if (!asset->CustomizedGuid().empty()) {
    asset->transform()->SetParent(node, true);
    return asset;
  }
  // The template itself must stay out of the scene, so a copy goes into the room and takes over
  // its name.
  Core::IObject* copy = engine::Instantiate(asset, node);
  if (copy) copy->SetName(asset->GetName());
  return copy;
}

nlohmann::json IOGiftBox::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  if (!node.is_object()) node = nlohmann::json::object();
  if (!packedGuid.empty()) node["giftItem"] = packedGuid;
  else if (giftGuids.size() == 1) node["giftItem"] = giftGuids.front();
  node["itemData"] = giftItemNode.is_object() ? giftItemNode : nlohmann::json();
  return node;
}

void IOGiftBox::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  if (!node.is_object()) return;
  if (auto it = node.find("giftItem"); it != node.end() && it->is_string() && !it->get<std::string>().empty())
    PackGift(it->get<std::string>());
  // A box loaded without a record drops the one it held, so an earlier item's state can't reach
  // the new gift.
  if (auto it = node.find("itemData"); it != node.end() && it->is_object()) giftItemNode = *it;
  else giftItemNode = nullptr;
}

void IOGiftBox::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("packet", packet);
  f.asset("vfxPoof", vfxPoof);
  f.asset("funnyEffect", funnyEffect);
  f("giftGuids", giftGuids);
  f("sfxGitOpen", sfxGitOpen);
  f("sfxFunny", sfxFunny);
}

}  // namespace Game::Props
