#pragma once
// Analytics parameter names; sent with blanks turned into "_", so
// "Category Name" goes out as Category_Name.
namespace Game {

struct ParameterName {
  static constexpr const char* CategoryName = "Category Name";
  static constexpr const char* Entity = "Entity";
  // The same text as CategoryName: scene names share the dashboards' column.
  static constexpr const char* SceneName = "Category Name";
  static constexpr const char* Interaction = "Interaction";
  static constexpr const char* SessionTime = "Session Time";
  static constexpr const char* TotalSessionTime = "Total Session Time";
  static constexpr const char* Category_01 = "Category_01";
  static constexpr const char* Category_02 = "Category_02";
  static constexpr const char* Feedback = "Feedback";
};

}  // namespace Game
