#pragma once
// Base of everything that lives in a room: grounds, walls, furniture, props,
// characters, palettes. It carries its kind, merge kind and release filter,
// knows the room it is registered with, and defines (with harmless defaults)
// every call through which the room talks to its entities.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ID.h"
#include "core/IFilter.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class BoxCollider2D;
}

namespace Core {

class InteractiveSystem;
class IObject;

class IEntity : public engine::Component {
 public:
  // The "no pointer" value of every pointer-id field.
  static constexpr int EMPTY = -999;
  static constexpr engine::Vector3 VECTORZERO{0, 0, 0};
  static constexpr engine::Vector3 VECTORONE{1, 1, 1};

  // Authored on the template; empty for fixed parts of a scene.
  std::string prefabGuid;
  std::string path;
  // The build-palette entry the object came from.
  std::string belongsTo;
  // A user-made variant's GUID (a storage path); empty for packaged objects.
  std::string customizedGuid;
  int id = 0;
  ID::MergeID MergeId = ID::MergeID::DEFAULT;
  // Never replaced: kinds only add to and take from it.
  IFilter onReleaseFilter;
  // Records of things it held that no catalogue could make at load (a newer
  // version's object, a lost custom asset), kept as read so its saves write
  // them again (ChildRecords). `slot` names the single slot it was read from,
  // empty for an entry of "children"; `nesting` is the holder's depth then.
  struct KeptChildRecord {
    nlohmann::json record;
    std::string slot;
    int nesting = 0;
  };
  std::vector<KeptChildRecord> keptChildRecords;

  const std::string& PrefabGuid() const { return prefabGuid; }
  virtual const std::string& PreferredGuid() const;
  const std::string& CustomizedGuid() const { return customizedGuid; }
  void SetCustomizedGuid(const std::string& g) { customizedGuid = g; }
  const std::string& AssetPath() const { return path; }
  void SetSceneCreatorPaletteData(const std::string& name) { belongsTo = name; }

  // The box collider on the entity's own object (re-fetched once lost).
  virtual engine::BoxCollider2D* MainCollider();
  IEntity* Parent() const { return parent_.get(); }
  // The room it is registered with, else the room of the running scene.
  InteractiveSystem* ISystem() const;
  InteractiveSystem* HeldSystem() const { return iSystem_.get(); }

  // Edges and size of the main collider's world bounds.
  float Left();
  float Right();
  float Bottom();
  float Top();
  float Width();
  float Height();

  // --- calls the room and other entities make ---
  virtual void OnCreated();
  virtual void IEUpdate() {}
  virtual void Init() = 0;
  virtual void InitAsPaletteObject() {}
  virtual void InitInCreateMode() {}
  virtual void InitInPlayMode() {}
  virtual void OnRegistered() {}
  virtual void OnUnRegistered() {}
  // Asked of an entity under a released object: does it take it?
  virtual bool OnHandleInteractee(IObject* /*interactee*/) { return false; }
  // Asked when it did not take it: does it block it?
  virtual bool OnObstructInteractee(IObject* /*interactee*/) { return false; }
  // A held object comes near: true when this entity takes its hover.
  virtual bool OnHoverEnterInteractee(IObject* /*interactee*/) { return false; }
  virtual void OnHoverInteracteeExit(IObject* /*interactee*/) {}
  // Where an object hovering here is pulled while the finger is at
  // `touchPoint` (world units); false when it follows the finger.
  virtual bool HoverPullPoint(engine::Vector2 /*touchPoint*/, engine::Vector3& /*goal*/) const { return false; }
  virtual void SetParent(IEntity* newParent, engine::Transform* parentTransform);
  virtual bool IsOverlapAABB(IEntity* other);
  virtual engine::Vector3 PositionAfterSettingBottom(float bottomInWorld);
  virtual engine::Vector3 PositionAfterSettingTop(float topInWorld);
  virtual engine::Vector3 PositionAfterSettingBottom(float bottomInWorld, float scale);
  virtual engine::Vector3 PositionAfterSettingTop(float topInWorld, float scale);
  virtual void OnChildAttached(IEntity* /*child*/) {}
  virtual void OnChildRemoved(IEntity* /*child*/) {}
  // Entities that are not movable objects write nothing of their own.
  virtual nlohmann::json ToJSON(nlohmann::json node) { return node; }
  virtual void FromJSON(const nlohmann::json& /*node*/) {}
  // A container re-attaching a restored child: true when it placed it.
  virtual bool HandleEntityOnSceneLoad(IObject* /*interactee*/, const nlohmann::json& /*node*/) { return false; }
  virtual std::string GetPrefabGuidForStaticObject();
  virtual bool IsReadyToUnload();
  // True for a grouping node: furniture made of several pieces, whose
  // children are the objects the child sees.
  virtual bool IsGroup() const { return false; }
  // Whether tables, table tops and shelves take it. Plain objects say yes;
  // carriers and grouped furniture answer by their own flag.
  virtual bool IsHandledByTable() const { return !IsGroup(); }
  // The nearest grouping node at or above this entity (inactive ones
  // included), or null.
  IEntity* EnclosingGroup() const;

  // Joins `iSys` (leaving any other room first); without an argument, the
  // nearest room among the ancestors.
  void SetISystem();
  void SetISystem(InteractiveSystem* iSys);
  // The registry key: the main collider's instance id.
  int GetInstanceID();
  bool IsOverlapPoint(engine::Vector2 worldPoint);
  engine::Vector3 PositionAfterSettingLeft(float leftInWorld);
  engine::Vector3 PositionAfterSettingRight(float rightInWorld);
  engine::Vector3 PositionAfterSettingLeft(float leftInWorld, float scale);
  engine::Vector3 PositionAfterSettingRight(float rightInWorld, float scale);

  static float RemapValue(float a, float b, float c, float d, float value);
  static float RemapValueClamped(float a, float b, float c, float d, float value);
  static engine::Vector3 QuadraticLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, float t);
  static engine::Vector3 CubicLerp(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                                   float t);
  // Runs `action` after one wait (the next frame unless told otherwise).
  engine::RoutineHandle LateExec(std::function<void()> action, engine::WaitSpec waitCondition = {});

  // "(Clone)" removed everywhere, surrounding blanks trimmed.
  static std::string ChangeObjectName(const std::string& objName);
  // The cleaned name of the wrapper holding `obj`, else of `obj` itself.
  static std::string GetParentName(IEntity* obj);

  // Engine lifecycle: registration follows the enabled state.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void SerializeFields(engine::Fields& f) override;

 protected:
  engine::Ref<IEntity> parent_;

 private:
  friend class InteractiveSystem;
  engine::Ref<InteractiveSystem> iSystem_;
  engine::Ref<engine::BoxCollider2D> mainCollider_;
  bool warnedNoCollider_ = false;
  // The key this entity was registered under, so it can leave even after
  // its collider has gone.
  int registryKey_ = 0;
};

}  // namespace Core
