#pragma once
// What kind of animal a pet is, and what it is busy with (care play reads
// and sets the busy state to keep the pet's own animations out of its way).
namespace Game::inline Characters {

enum class PetType { Dog = 0, Cat = 1 };

enum class AnimState { None = 0, Pooping = 1, Running = 2, Eating = 3, Shivering = 4, Random = 5 };

}  // namespace Game::Characters