#pragma once
// One named, typed parameter of an analytics event.
#include <cstdint>
#include <string>
#include <variant>

namespace Game::inline Services {

struct AnalyticsParameter {
  using Value = std::variant<std::string, int64_t, double>;
  std::string name;
  Value value;
};

}  // namespace Game::Services