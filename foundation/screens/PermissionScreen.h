#pragma once
// "Allow ... to access photos on your device?": the answer is kept in
// "MediaPermission" and handed to the opener. The back key answers no for
// this time only and keeps the stored answer.
#include <functional>

#include "foundation/screens/SimpleScreen.h"

namespace engine {
class Text;
}  // namespace engine

namespace Game::inline Foundation {

class PermissionScreen : public SimpleScreen {
  ENGINE_COMPONENT(PermissionScreen)
 public:
  static constexpr const char* kMediaPermission = "MediaPermission";

  engine::Ref<engine::Text> messageText;
  engine::Ref<engine::Button> allowButton;
  engine::Ref<engine::Button> denyButton;

  void Init() override;
  bool OnBack() override;
  void SerializeFields(engine::Fields& f) override;

  // The opener's answer handler; may be empty.
  void SetPermissionCallback(std::function<void(bool)> callback);
  void Allow();
  void Deny();

 private:
  void Answer(bool granted, bool store);
  std::function<void(bool)> _permissionGranted;
};

}  // namespace Game::Foundation