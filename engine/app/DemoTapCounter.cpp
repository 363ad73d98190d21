/*
 * Counts up on each "CountTap" message and shows the total on the label when one is set; other
 * messages are answered as not handled.
 */
#include "engine/app/DemoTapCounter.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace engine {

bool DemoTapCounter::ReceiveMessage(const std::string& method, const MessageArg&) {
  if (method != "CountTap") return false;
  ++count_;
  if (label_) label_->SetText(prefix_ + std::to_string(count_));
  return true;
}

void DemoTapCounter::SerializeFields(Fields& f) {
  f.ref("label", label_);
  f("prefix", prefix_);
  f("count", count_);
}

}  // namespace engine
