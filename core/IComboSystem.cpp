/*
 * Turns two combined entities into a third by looking up their asset GUIDs in a list of template
 * rows. HandleCombination compares the entities' GUIDs with those read from each row's templates,
 * and the first matching row decides the outcome. The result is created and placed before the
 * inputs go to the trash, because its place is read from the interactor. The rows themselves are
 * loaded and written by SerializeFields.
 */
#include "core/IComboSystem.h"

#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "core/TrashSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneLoader.h"

namespace Core {

void IComboSystem::Init(InteractiveSystem* interactiveSystem) { iSystem_ = interactiveSystem; }

// Reads the GUID from the template's JSON, so no instance has to be made. Only the root's own
// components are searched, and the first one with a string "prefabGuid" wins.
std::string IComboSystem::PrefabGuidOf(const engine::Prefab* prefab) {
  if (!prefab) return "";
  const nlohmann::json& root = prefab->json();
  auto comps = root.find("components");
  if (comps == root.end() || !comps->is_array()) return "";
  for (const auto& c : *comps)
    if (c.is_object() && c.contains("prefabGuid") && c["prefabGuid"].is_string()) return c["prefabGuid"];
  return "";
}

bool IComboSystem::HandleCombination(IEntity* interactee, IEntity* interactor) {
  if (!interactee || !interactor) return false;
  const std::string a = interactee->PrefabGuid(), b = interactor->PrefabGuid();
  for (const IComboSetup& row : combinations) {
    const std::string x = PrefabGuidOf(row.interactor.get()), y = PrefabGuidOf(row.interactee.get());
    // Without this skip, two entities lacking a GUID would match a row whose templates lack one
    // too, as "" equals "".
    if (x.empty() || y.empty()) continue;
    // Either order matches: a row of A and B fires for A dropped on B and for B dropped on A.
    if (!((x == b && y == a) || (x == a && y == b))) continue;
    // A matching row without a result ends the search; later rows are not tried and both inputs
    // stay as they are.
    if (!row.preparedObj) {
      engine::Log::Warning("combination result missing for " + interactee->GetName() + " and " + interactor->GetName());
      return false;
    }
    InteractiveSystem* room = iSystem_.get();
    engine::SceneObject* made = nullptr;
    if (IEntity* holder = interactor->Parent()) {
      made = engine::Instantiate(*row.preparedObj, holder->transform());
      // Under a holder the local position is copied, which keeps the result at the same spot
      // relative to that holder; the branch below uses the world position instead.
      made->transform()->SetLocalPosition(interactor->transform()->localPosition());
    } else {
      made = engine::Instantiate(*row.preparedObj, room ? room->transform() : nullptr);
      made->transform()->SetPosition(interactor->transform()->position());
    }
    if (auto* e = made->GetComponent<IEntity>()) e->SetISystem(room);
    if (TrashSystem* trash = room ? room->Trash.get() : nullptr) {
      // Only IObject kinds can be dumped, hence the casts; another kind of entity stays in the
      // room.
      if (auto* o = dynamic_cast<IObject*>(interactee)) trash->Dump(o);
      if (auto* o = dynamic_cast<IObject*>(interactor)) trash->Dump(o);
    }
    return true;
  }
  return false;
}

void IComboSystem::SerializeFields(engine::Fields& f) {
  Component::SerializeFields(f);
  if (f.reading()) {
    auto rows = f.node().find("combinations");
    // A missing or malformed list keeps the rows already held, because the clear comes after this
    // check.
    if (rows == f.node().end() || !rows->is_array()) return;
    combinations.clear();
    for (const auto& r : *rows) {
      IComboSetup row;
      auto load = [&](const char* key) -> std::shared_ptr<engine::Prefab> {
        if (!r.is_object() || !r.contains(key) || !r[key].is_string()) return nullptr;
        return engine::Assets::Load<engine::Prefab>(r[key].get<std::string>());
      };
      row.interactor = load("interactor");
      row.interactee = load("interactee");
      row.preparedObj = load("preparedObj");
      // Rows with missing templates are kept as well. A null input yields an empty GUID, so such a
      // row never matches.
      combinations.push_back(row);
    }
  } else {
    auto arr = nlohmann::json::array();
    for (const IComboSetup& row : combinations) {
      // An unset template is written as JSON null, which the loader above reads back as unset
      // because it is not a string.
      auto key = [](const std::shared_ptr<engine::Prefab>& p) { return p ? nlohmann::json(p->key()) : nlohmann::json(); };
      arr.push_back({{"interactor", key(row.interactor)}, {"interactee", key(row.interactee)},
                     {"preparedObj", key(row.preparedObj)}});
    }
    f.node()["combinations"] = arr;
  }
}

}  // namespace Core
