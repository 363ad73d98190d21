#include "services/analytics/AnalyticsManager.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"

namespace Game {

namespace {
std::function<void(const AnalyticsManager::Event&)>& Sender() {
  static std::function<void(const AnalyticsManager::Event&)> sender;
  return sender;
}

std::string ValueText(const AnalyticsManager::Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return *s;
  if (auto i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  std::ostringstream out;
  out << std::get<double>(v);
  return out.str();
}

std::string ValueJson(const AnalyticsManager::Value& v) {
  if (auto s = std::get_if<std::string>(&v)) return nlohmann::json(*s).dump();
  return ValueText(v);
}
}  // namespace

std::string AnalyticsManager::CleanName(const std::string& name) {
  size_t b = 0, e = name.size();
  while (b < e && std::isspace(static_cast<unsigned char>(name[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(name[e - 1]))) --e;
  std::string out = name.substr(b, e - b);
  for (char& c : out)
    if (c == ' ') c = '_';
  return out;
}

std::string AnalyticsManager::Describe(const Event& e) {
  std::string line = "Analytics: " + e.name + " {";
  for (size_t i = 0; i < e.parameters.size(); ++i) {
    if (i) line += ", ";
    line += nlohmann::json(e.parameters[i].name).dump() + ": " + ValueJson(e.parameters[i].value);
  }
  return line + "}";
}

void AnalyticsManager::SetSender(std::function<void(const Event&)> sender) { Sender() = std::move(sender); }

AnalyticsManager::Builder::Builder(const std::string& eventName) : name_(CleanName(eventName)) {}

AnalyticsManager::Builder& AnalyticsManager::Builder::Append(const std::string& paramName, Value value) {
  if (sent_) {
    engine::Log::Warning("Analytics: event " + name_ + " was already sent, parameter " + paramName + " dropped");
    return *this;
  }
  Parameter p{CleanName(paramName), std::move(value)};
  engine::Log::Info(p.name + "," + ValueText(p.value));
  parameters_.push_back(std::move(p));
  return *this;
}

AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, const std::string& value) {
  return Append(paramName, value);
}
AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, const char* value) {
  return Append(paramName, std::string(value ? value : ""));
}
AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, int64_t value) {
  return Append(paramName, value);
}
AnalyticsManager::Builder& AnalyticsManager::Builder::Add(const std::string& paramName, double value) {
  return Append(paramName, value);
}

void AnalyticsManager::Builder::Send() {
  if (sent_) {
    engine::Log::Warning("Analytics: event " + name_ + " was already sent");
    return;
  }
  sent_ = true;
  Event e{name_, std::move(parameters_)};
  parameters_.clear();
  if (Sender()) Sender()(e);
  else engine::Log::Info(Describe(e));
}

}  // namespace Game
