#pragma once
// Counts the demo button's taps on a label: the UI half of the demo scene.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class Text;

class DemoTapCounter : public Component {
  ENGINE_COMPONENT(DemoTapCounter)
 public:
  bool ReceiveMessage(const std::string& method, const MessageArg& arg) override;
  void SerializeFields(Fields& f) override;
  int count() const { return count_; }

 private:
  Text* label_ = nullptr;
  std::string prefix_ = "Taps: ";
  int count_ = 0;
};

}  // namespace engine
