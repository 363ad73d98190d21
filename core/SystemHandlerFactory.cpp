/*
 * Keeps one maker per mode in a map and builds a new handler on request. Callers of
 * MakeSystemHandler never get null, since a private plain handler stands in when the map yields
 * nothing.
 */
#include "core/SystemHandlerFactory.h"

#include <map>

#include "core/IEntity.h"

namespace Core {

namespace {
// No palette, no saved parts: the camera stays where it is and entities get
// the set-up of the mode.
class PlainSystemHandler : public ISystemHandler {
 public:
  explicit PlainSystemHandler(SystemHandlerMode mode) : mode_(mode) {}
  engine::Vector3 UpdateCamera(engine::Vector3 cameraPosition) override { return cameraPosition; }
  void InitIEntity(IEntity* iEntity) override {
    if (!iEntity) return;
    if (mode_ == SystemHandlerMode::Creator) iEntity->InitInCreateMode();
    else iEntity->InitInPlayMode();
  }

 private:
  SystemHandlerMode mode_;
};

std::map<SystemHandlerMode, SystemHandlerFactory>& Factories() {
  // Built on first use, so a registration made during static initialization works whatever the
  // order of the translation units.
  static std::map<SystemHandlerMode, SystemHandlerFactory> factories;
  return factories;
}
}  // namespace

void RegisterSystemHandler(SystemHandlerMode mode, SystemHandlerFactory make) { Factories()[mode] = std::move(make); }

std::unique_ptr<ISystemHandler> MakeSystemHandler(SystemHandlerMode mode) {
  auto it = Factories().find(mode);
  // Three cases fall through to the plain handler: no entry, an empty function, and a maker that
  // returns null.
  if (it != Factories().end() && it->second)
    if (std::unique_ptr<ISystemHandler> h = it->second()) return h;
  return std::make_unique<PlainSystemHandler>(mode);
}

}  // namespace Core
