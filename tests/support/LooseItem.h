#pragma once
// A live copy of a packaged item, loose in a room, as a child would find it.
#include <string>

#include "foundation/assets/AssetLoader.h"
#include "core/InteractiveSystem.h"
#include "engine/core/SceneObject.h"

template <class T>
T* MakeLooseItem(Core::InteractiveSystem* room, const std::string& guid, engine::Vector3 at) {
  T* tpl = Game::AssetLoader::LoadAssetByGUID<T>(guid);
  if (!tpl || !room) return nullptr;
  engine::SceneObject* copy = engine::Instantiate(tpl->gameObject(), room->transform());
  copy->SetActive(true);
  T* item = copy->GetComponent<T>();
  item->SetISystem(room);
  item->transform()->SetPosition(at);
  return item;
}
