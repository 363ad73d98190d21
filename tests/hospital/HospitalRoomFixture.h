#pragma once
// A shipped room opened through the game, with the child's ways of using a
// hover tool: press it where it lies and carry it until its hovering area
// sits on a point, hold, let go.
#include <memory>
#include <string>

#include "AppShellFixture.h"
#include "CharacterRoomFixture.h"
#include "PaletteDrag.h"
#include "characters/CharacterBehaviour.h"
#include "characters/ThoughtBehaviour.h"
#include "characters/ThoughtBubbleScriptable.h"
#include "core/IObject.h"
#include "core/InteractiveSystem.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"

class HospitalRoomTest : public AppShellTest {
 protected:
  void Open(const std::string& scene) {
    BootToTownMap();
    OpenHospitalRoom(scene);
  }
  engine::Vector2 Screen(engine::Vector3 w) const { return testing_support::ScreenOf(Room(), {w.x, w.y}); }
  static engine::Vector3 HoverCentre(Core::IObject* o) { return o->InteracteeCollider()->bounds().center; }
  // Presses the object where it lies and carries it until its hovering area
  // sits on `target` (a held object rises a little above the finger).
  void CarryTo(Core::IObject* tool, engine::Vector3 target) {
    engine::Vector2 finger = Screen(tool->Position());
    engine::Input::PointerDown(0, finger);
    Frames(2);
    for (int round = 0; round < 4; ++round) {
      const engine::Vector2 goal = finger + (Screen(target) - Screen(HoverCentre(tool)));
      for (int i = 1; i <= 10; ++i) {
        engine::Input::PointerMove(0, finger + (goal - finger) * (static_cast<float>(i) / 10));
        Frames(1);
      }
      finger = goal;
      Frames(5);
    }
    held = finger;
  }
  // The finger jumps by `world` units in one frame.
  void Jump(engine::Vector2 world) {
    const engine::Vector2 a = Screen({0, 0, 0}), b = Screen({world.x, world.y, 0});
    held = held + (b - a);
    engine::Input::PointerMove(0, held);
    Frames(1);
  }
  void LetGo() {
    engine::Input::PointerUp(0, held);
    Frames(5);
  }
  void Think(Game::CharacterBehaviour* c, Game::Thought t) {
    Game::ThoughtBehaviour* thought = c->thought.get();
    ASSERT_NE(thought, nullptr);
    catalogue = Game::ThoughtBubbleScriptable::InUse();
    ASSERT_NE(catalogue, nullptr);
    const Game::ThoughtBubble* bubble = catalogue->GetThoughtBubble(t);
    ASSERT_NE(bubble, nullptr);
    thought->ApplyThought(bubble, true);
    ASSERT_EQ(thought->CurrentThought(), t);
  }
  static bool Plays(Game::CharacterBehaviour* c, const std::string& state) {
    engine::Animator* a = c->CharacterAnimator();
    const int hash = engine::Animator::StringToHash(state);
    return a && (a->GetCurrentAnimatorStateInfo(0).shortNameHash == hash ||
                 a->GetNextAnimatorStateInfo(0).shortNameHash == hash);
  }
  template <class T>
  T* First() const {
    auto all = Room()->GetComponentsInChildren<T>(false);
    return all.empty() ? nullptr : all.front();
  }

  engine::Vector2 held;
  std::shared_ptr<Game::ThoughtBubbleScriptable> catalogue;
};
