#pragma once
// The scrolling column of the master palette: one card per adult character
// of its palette tables. A vertical drag scrolls the column; a pull of 2.2
// units or more to the left that started on a card hands out a new copy of
// that card's character, which takes the finger.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace Core {
class IObject;
}  // namespace Core

namespace Game::inline Characters {

class CharacterBehaviour;
class CharacterPaletteData;
class ICardFigure;
class MasterPalette;

class CharacterContent : public engine::Component {
  ENGINE_COMPONENT(CharacterContent)
 public:
  static constexpr float DRAG_THRESHOLD = -2.2f;
  static constexpr int EMPTY = -999;

  // --- authored ---
  std::vector<std::shared_ptr<CharacterPaletteData>> characterData;
  engine::Ref<engine::Transform> contentParent;
  engine::Ref<engine::SceneObject> card;
  float bottomLimit = 0;
  // The template of the dressed figure each card shows (a prefab path; none
  // draws the card alone).
  std::string cardFigure;
  static constexpr float kFigureScale = 0.4f;
  static constexpr engine::Vector3 kFigurePosition{0, -0.4f, 0};

  // --- state ---
  engine::Vector3 cardPosition{0, 6, 0};
  engine::Vector2 dragStart;
  int dragPointerId = EMPTY;
  float offset = 0;
  float targetPosition = 0;
  float topLimit = 0;
  int characterCount = 0;
  // A card and the GUID of the character it hands out.
  struct Card {
    engine::Ref<engine::SceneObject> card;
    std::string guid;
    // The dressed figure on the card, or none.
    engine::Ref<engine::SceneObject> figure;
  };
  // The figure drawn on a card, or null.
  static ICardFigure* FigureOf(const Card& c);
  std::vector<Card> cards;
  engine::Ref<CharacterBehaviour> draggedCharacter;

  // The card's height: twice the vertical extent of the card template's sprite.
  float CardHeight() const;
  MasterPalette* Palette() const { return masterPalette_; }

  void Init(MasterPalette* panel);
  // One card per adult GUID of the tables, in order.
  engine::Routine InstantiateCharacters();
  // The number of male GUIDs over all the tables.
  int NoOfCharacters() const;
  void IUpdate();
  Core::IObject* OnPointerDown(engine::Vector2 worldPoint, int pointerId);
  Core::IObject* OnPointerDrag(engine::Vector2 worldPoint, int pointerId);
  Core::IObject* OnPointerUp(engine::Vector2 worldPoint, int pointerId);
  // A live copy of the character under `parent` at the world position,
  // joined to the panel's room and growing to full size.
  CharacterBehaviour* GetNewInstance(CharacterBehaviour* character, engine::Transform* parent,
                                     engine::Vector3 worldPosition);

  void SerializeFields(engine::Fields& f) override;

 private:
  float LocalY(engine::Vector2 worldPoint) const;
  // The figure made from cardFigure on the card, dressed as the adult.
  engine::SceneObject* MakeFigure(engine::SceneObject* card, CharacterBehaviour* adult) const;
  float ColumnY() const;
  void SetColumnY(float y);
  MasterPalette* masterPalette_ = nullptr;
};

}  // namespace Game::Characters