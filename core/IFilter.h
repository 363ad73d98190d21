#pragma once
// The kinds of entity an object may be dropped on or hovered over. Each kind's
// Init adds its lists on top of its base's, so a filter is the union along the
// class chain, minus whatever a subclass takes out again.
#include <initializer_list>
#include <span>
#include <vector>

namespace Core {

class IFilter {
 public:
  // Values already present are ignored, so lists may overlap freely.
  void AddInteractors(std::span<const int> ids);
  void AddInteractors(std::initializer_list<int> ids);
  // Absent values are ignored.
  void RemoveInteractors(std::span<const int> ids);
  void RemoveInteractors(std::initializer_list<int> ids);

  bool IsMatch(int id) const;
  bool IsEmpty() const { return interactors_.empty(); }
  // For kinds that swap their whole target list at run time.
  void Reset() { interactors_.clear(); }

  // Members in ascending order (no duplicates).
  const std::vector<int>& interactors() const { return interactors_; }

 private:
  void Add(int id);
  void Remove(int id);
  // Kept sorted: filters are small and IsMatch runs for every candidate of
  // every hover search, so a binary search over contiguous ints wins.
  std::vector<int> interactors_;
};

}  // namespace Core
