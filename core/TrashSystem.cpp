#include "core/TrashSystem.h"

#include "core/IObject.h"

namespace Core {

void TrashSystem::Init() { list.clear(); }

void TrashSystem::Dump(IObject* iObject) {
  if (!iObject) return;
  // An object that disposes of itself in its own way is left to it.
  if (iObject->OnDump()) return;
  iObject->SetParent(this, nullptr);
  iObject->gameObject()->SetActive(false);
  list.emplace_back(iObject);
}

}  // namespace Core
