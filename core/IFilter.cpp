/*
 * Keeps a set of entity kinds as a sorted vector without duplicates; edits find their place by
 * lower_bound, and the match test is a binary search that depends on that order.
 */
#include "core/IFilter.h"

#include <algorithm>

namespace Core {

void IFilter::Add(int id) {
  auto it = std::lower_bound(interactors_.begin(), interactors_.end(), id);
  if (it == interactors_.end() || *it != id) interactors_.insert(it, id);
}

void IFilter::Remove(int id) {
  // With 3 and 7 held, removing 5 lands on 7, which differs, so nothing goes.
  auto it = std::lower_bound(interactors_.begin(), interactors_.end(), id);
  if (it != interactors_.end() && *it == id) interactors_.erase(it);
}

void IFilter::AddInteractors(std::span<const int> ids) {
  for (int id : ids) Add(id);
}

void IFilter::AddInteractors(std::initializer_list<int> ids) {
  for (int id : ids) Add(id);
}

void IFilter::RemoveInteractors(std::span<const int> ids) {
  for (int id : ids) Remove(id);
}

void IFilter::RemoveInteractors(std::initializer_list<int> ids) {
  for (int id : ids) Remove(id);
}

bool IFilter::IsMatch(int id) const { return std::binary_search(interactors_.begin(), interactors_.end(), id); }

}  // namespace Core
