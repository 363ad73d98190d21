#include "hospital/IOMedicine.h"

#include "engine/scene/Fields.h"
#include "hospital/CareObjects.h"

namespace Game::inline Hospital {

void IOMedicine::Init() {
  IOEatable::Init();
  onReleaseFilter.AddInteractors({Core::ID::MEDICINESCANNER});
}

// Over the scanner it beeps; a mouth still opens for it as for any food, so
// it can be taken. Nothing else takes it.
bool IOMedicine::OnHoverEnter(Core::IEntity* interactor) {
  if (!interactor) return false;
  if (interactor->id == Core::ID::MEDICINESCANNER) {
    if (auto* scanner = dynamic_cast<IEMedicineScanner*>(interactor)) scanner->ScanItem();
    return true;
  }
  if (interactor->id == Core::ID::CHARACTER_MOUTH) return IOEatable::OnHoverEnter(interactor);
  return false;
}

void IOMedicine::SerializeFields(engine::Fields& f) {
  IOEatable::SerializeFields(f);
  f("medicineType", medicineType);
  f("thoughtType", thoughtType);
  f("isWeirdMedicine", isWeirdMedicine);
}

}  // namespace Game::Hospital