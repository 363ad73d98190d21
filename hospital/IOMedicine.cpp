#include "hospital/IOMedicine.h"

#include "engine/scene/Fields.h"

namespace Game::inline Hospital {

void IOMedicine::SerializeFields(engine::Fields& f) {
  IOEatable::SerializeFields(f);
  f("medicineType", medicineType);
  f("thoughtType", thoughtType);
  f("isWeirdMedicine", isWeirdMedicine);
}

}  // namespace Game::Hospital