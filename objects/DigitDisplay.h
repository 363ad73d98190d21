#pragma once
// A short number drawn in the room with one digit sprite per place (rooms
// draw no text): ticket numbers, the now-serving number, a temperature.
// Places are filled from the right; a ':' shows the colon picture when one
// is given (a clock), any other character that is not a digit leaves its
// place empty. It carries one colour for all its places, so it can be
// tweened like a sprite.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Game::inline Objects {

class DigitDisplay : public engine::Component {
  ENGINE_COMPONENT(DigitDisplay)
 public:
  // --- authored ---
  // Left to right.
  std::vector<engine::Ref<engine::SpriteRenderer>> places;
  // The pictures of 0 to 9, in order.
  std::vector<std::shared_ptr<engine::Sprite>> digits;
  // The picture of ':' (none: its place stays empty).
  std::shared_ptr<engine::Sprite> colon;

  const std::string& text() const { return text_; }
  void SetText(const std::string& t);
  engine::Color color() const { return color_; }
  void SetColor(engine::Color c);

  void Start() override { Show(); }
  void SerializeFields(engine::Fields& f) override;

 private:
  void Show();
  std::string text_;
  engine::Color color_ = engine::Color::white();
};

}  // namespace Game::Objects
