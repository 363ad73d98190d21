/*
 * Keeps a ticket's number, its display and its saved value in step, with SetCardNo as the common
 * path for all three. AllSorted gives the list of waiting tickets in calling order.
 */
#include "hospital/IOCard.h"

#include <algorithm>
#include <cstdio>

#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "objects/DigitDisplay.h"

namespace Game::inline Hospital {

namespace {
constexpr const char* kCardNoKey = "cardNo";
}

void IOCard::Init() {
  IOSimple::Init();
  // A ticket may be posted into the now-serving display.
  onReleaseFilter.AddInteractors({Core::ID::CARDDISPLAY});
  // Authored references win; the children are searched only to fill a gap. This has to come before
  // SetCardNo, which writes to the display found here.
  if (!text) text = GetComponentInChildren<DigitDisplay>(true);
  if (!anim) anim = GetComponentInChildren<engine::Animator>(true);
  if (cardNo > 0) SetCardNo(cardNo);
}

std::string IOCard::Label(int no) {
  // Sixteen bytes hold any 32-bit int with its sign. Two digits are a minimum, so 7 gives "07" and
  // 123 stays "123".
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", no);
  return buf;
}

void IOCard::SetCardNo(int no) {
  cardNo = no;
  if (DigitDisplay* t = text.get()) t->SetText(Label(no));
}

std::vector<IOCard*> IOCard::AllSorted(Core::InteractiveSystem* room) {
  std::vector<IOCard*> cards;
  if (!room) return cards;
  for (IOCard* c : room->gameObject()->GetComponentsInChildren<IOCard>(false))
    if (!c->swallowed && !c->gameObject()->IsDestroying()) cards.push_back(c);
  // Tickets with equal numbers keep the order in which they were found.
  std::stable_sort(cards.begin(), cards.end(), [](IOCard* a, IOCard* b) { return a->cardNo < b->cardNo; });
  return cards;
}

nlohmann::json IOCard::ToJSON(nlohmann::json node) {
  node = IOSimple::ToJSON(std::move(node));
  if (node.is_object()) node[kCardNoKey] = cardNo;
  return node;
}

void IOCard::FromJSON(const nlohmann::json& node) {
  IOSimple::FromJSON(node);
  // A number from a file is only taken when it is a sensible ticket number.
  if (node.is_object() && node.contains(kCardNoKey) && node[kCardNoKey].is_number_integer()) {
    // Read as a wide integer so the range is checked before narrowing: 4294967301 would otherwise
    // turn into 5. A rejected number leaves the present one unchanged.
    const long long no = node[kCardNoKey].get<long long>();
    if (no >= 0 && no <= 99) SetCardNo(static_cast<int>(no));
  }
}

void IOCard::SerializeFields(engine::Fields& f) {
  IOSimple::SerializeFields(f);
  f.ref("text", text);
  f.ref("anim", anim);
  f("cardNo", cardNo);
}

}  // namespace Game::Hospital
