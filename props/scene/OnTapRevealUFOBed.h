#pragma once
// A bed hidden in a room as dark outlines: each outline tapped shows its
// piece in colour with a sound, and the fifth piece found brings out the
// UFO bed itself, whose seat then takes characters. The outlines are tap
// buttons naming this object, action "reveal", argument the piece's index.
#include <string>
#include <vector>

#include "objects/IOSimple.h"
#include "props/scene/ITapActionTarget.h"

namespace engine {
class SceneObject;
}

namespace Game::inline Objects { class IOChair; }
namespace Game::inline Props {


class OnTapRevealUFOBed : public IOSimple, public ITapActionTarget {
  ENGINE_COMPONENT(OnTapRevealUFOBed)
 public:
  // Pieces to find before the UFO shows.
  static constexpr int kPieces = 5;

  // --- authored ---
  // The hidden pieces, each under the outline that reveals it.
  std::vector<engine::Ref<engine::SceneObject>> pieces;
  engine::Ref<engine::SceneObject> UFO;
  engine::Ref<IOChair> UFOChair;
  // Sound ids, one per reveal in order.
  std::vector<std::string> tapSounds;

  // --- state ---
  int tapCount = 0;

  // Shows `piece` unless it is already shown.
  void Ontap(engine::SceneObject* piece);
  // "reveal": the piece at `argument`.
  void OnTapAction(const std::string& action, int argument, engine::Component* button) override;
  void SerializeFields(engine::Fields& f) override;
};

}  // namespace Game::Props