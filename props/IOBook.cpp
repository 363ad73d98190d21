/*
 * Decides how a book lies and what may be piled on it. In a basket, on a shelf or on the ground a
 * lone book may stand upright; on top of another book it is laid flat. OnHandleInteractee deals
 * with an object arriving on top and passes it up the pile, while OnHandleInteractor deals with
 * what the book is being put on, using CanHandle to measure a whole pile against a basket or
 * shelf.
 */
#include "props/IOBook.h"

#include <algorithm>

#include "core/surfaces/IEGroundSurface.h"
#include "core/surfaces/IEShelf.h"
#include "engine/scene/Fields.h"
#include "objects/IOBasket.h"

namespace Game::inline Props {

namespace {
bool IsUprightHolder(Core::IEntity* e) {
  return dynamic_cast<IOBasket*>(e) || dynamic_cast<Core::IEShelf*>(e) || dynamic_cast<Core::IEGroundSurface*>(e);
}
bool IsUpright(const Core::IObject* o) {
  // q and -q are the same rotation, so w may be 1 or -1. A turn of 10 degrees about z gives a z of
  // about 0.087, well over the tolerance.
  const engine::Quaternion q = o->LocalRotation();
  const engine::Quaternion id = engine::Quaternion::identity();
  return std::abs(q.x - id.x) < 1e-4f && std::abs(q.y - id.y) < 1e-4f && std::abs(q.z - id.z) < 1e-4f &&
         std::abs(std::abs(q.w) - 1.0f) < 1e-4f;
}
}  // namespace

void IOBook::Init() {
  IOStack::Init();
  id = Core::ID::BOOK;
  stackCategory = StackCategory::Book;
  onReleaseFilter.AddInteractors({Core::ID::BOOK});
}

void IOBook::LayFlat() { SetLocalRotation(engine::Quaternion::Euler(0, 0, kFlatAngle)); }

bool IOBook::OnHandleInteractee(Core::IObject* interactee) {
  if (!interactee || interactee == this) return false;
  // A book standing on its end takes nothing on top.
  if (IsUprightHolder(Parent()) && IsUpright(this)) return false;
  if (interactee->id != Core::ID::BOOK) return false;
  // The request climbs from book to book, so the one at the end of the pile lays the newcomer flat
  // and takes it.
  if (IOStack* top = GetStackedChild(); top && top != this) return top->OnHandleInteractee(interactee);
  if (auto* book = dynamic_cast<IOBook*>(interactee)) book->LayFlat();
  return IOStack::OnHandleInteractee(interactee);
}

bool IOBook::OnHandleInteractor(Core::IEntity* interactor) {
  if (!interactor) return false;
  if (IsUprightHolder(interactor)) {
    // A ground surface is neither basket nor shelf, so CanHandle lets a pile of whatever size onto
    // it.
    if (!IsChildStackPresent() || CanHandle(interactor)) return IOStack::OnHandleInteractor(interactor);
    return false;
  }
  // When the holder is a book, its own OnHandleInteractee does the turning, whatever dontRotate
  // says.
  if (interactor->id != Core::ID::BOOK && !dontRotate) LayFlat();
  return IOStack::OnHandleInteractor(interactor);
}

bool IOBook::CanHandle(Core::IEntity* interactor) {
  if (!interactor) return false;
  auto* basket = dynamic_cast<IOBasket*>(interactor);
  auto* shelf = dynamic_cast<Core::IEShelf*>(interactor);
  if (!basket && !shelf) return true;
  // Up the pile while the books carry something.
  float width = Width();
  Core::IObject* at = this;
  while (auto* book = dynamic_cast<IOBook*>(at)) {
    IOStack* next = book->GetStackedChild();
    if (!next) break;
    width = std::max(width, next->Width());
    at = next;
  }
  const float height = at->Top() - Bottom();
  // The widest member and the full height of the pile count. With a share of 0.5 a basket 2 wide
  // is wide enough for a pile 3 wide, since 2 >= 1.5; a shelf 2 wide refuses it.
  if (basket) {
    const float share = basket->matchPercentage;
    return basket->Width() >= width * share && basket->Height() >= height * share;
  }
  return width <= shelf->Width() && height <= shelf->Height();
}

void IOBook::OnSelected() {
  IOStack::OnSelected();
  // A book carrying something stays flat when picked up, and a lone one turns upright.
  SetLocalRotationLerped(IsChildStackPresent() ? engine::Quaternion::Euler(0, 0, kFlatAngle)
                                               : engine::Quaternion::identity());
}

void IOBook::OnGroundSurfaceReached() {
  if (!IsChildStackPresent()) SetLocalRotation(engine::Quaternion::identity());
}

void IOBook::SerializeFields(engine::Fields& f) {
  IOStack::SerializeFields(f);
  f("dontRotate", dontRotate);
}

}  // namespace Game::Props
