#pragma once
// The two towns' storage slots: the configuration's "slotID" and the folder
// prefix of every saved room of that town.
namespace Game::inline Foundation {

struct TownType {
  static constexpr const char* CustomTown = "custom_rooms/";
  static constexpr const char* PremadeTown = "premade_rooms/";
};

}  // namespace Game::Foundation