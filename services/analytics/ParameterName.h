/*
 * Holds the parameter names passed to Builder::Add, which cleans each one as it is added and keeps
 * the order of the calls. Changing a text changes the key under which its values are sent.
 */
#pragma once
// Analytics parameter names; sent with blanks turned into "_", so
// "Category Name" goes out as Category_Name.
namespace Game::inline Services {

struct ParameterName {
  // Adding both this and SceneName to one event sends two entries named Category_Name, since the
  // builder does not merge equal names.
  static constexpr const char* CategoryName = "Category Name";
  static constexpr const char* Entity = "Entity";
  static constexpr const char* Feedback = "Feedback";
  // The same text as CategoryName: scene names share the dashboards' column.
  static constexpr const char* SceneName = "Category Name";
  static constexpr const char* Interaction = "Interaction";
  static constexpr const char* SessionTime = "Session Time";
  static constexpr const char* TotalSessionTime = "Total Session Time";
  // Joined with a two-digit number it forms a slot name: "Category_" and "07" give Category_07.
  // Without the leading zero, Category_7 matches none of the slots below.
  static constexpr const char* CategoryPrefix = "Category_";
  // Generic slots whose meaning each event gives.
  static constexpr const char* Category_01 = "Category_01";
  // As an example of slot use, the Country event puts "Russia" or "Other" in Category_01 and
  // leaves the rest out.
  static constexpr const char* Category_02 = "Category_02";
  static constexpr const char* Category_03 = "Category_03";
  static constexpr const char* Category_04 = "Category_04";
  static constexpr const char* Category_05 = "Category_05";
  static constexpr const char* Category_06 = "Category_06";
  static constexpr const char* Category_07 = "Category_07";
  static constexpr const char* Category_08 = "Category_08";
  static constexpr const char* Category_09 = "Category_09";
  static constexpr const char* Category_10 = "Category_10";
  static constexpr const char* Category_11 = "Category_11";
  static constexpr const char* Category_12 = "Category_12";
  static constexpr const char* Category_13 = "Category_13";
  static constexpr const char* Category_14 = "Category_14";
  static constexpr const char* Category_15 = "Category_15";
  static constexpr const char* Category_16 = "Category_16";
  static constexpr const char* Category_17 = "Category_17";
  static constexpr const char* Category_18 = "Category_18";
  static constexpr const char* Category_19 = "Category_19";
  static constexpr const char* Category_20 = "Category_20";
  static constexpr const char* Category_21 = "Category_21";
  static constexpr const char* Category_22 = "Category_22";
  static constexpr const char* Category_23 = "Category_23";
  static constexpr const char* Category_24 = "Category_24";
};

}  // namespace Game::Services
