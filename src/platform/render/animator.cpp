/*
 * Keeps an animator's named parameters and a record of what was fired and played. Setting a
 * trigger and recording it are separate, so resetting one leaves the record as it was.
 */
#include "platform/render/animator.h"

namespace ng {

void Animator::SetTrigger(std::string_view name) {
  if (!triggers_.contains(name)) triggers_.emplace(name);
  // Recorded even when the trigger is already set: two calls without a reset leave one entry in
  // the set and two in this list.
  firedTriggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
}

bool Animator::GetTrigger(std::string_view name) const { return triggers_.contains(name); }

void Animator::SetBool(std::string_view name, bool value) {
  if (auto it = bools_.find(name); it != bools_.end())
    it->second = value;
  else
    bools_.emplace(std::string(name), value);
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (auto it = floats_.find(name); it != floats_.end())
    it->second = value;
  else
    floats_.emplace(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}

void Animator::Play(std::string_view state) {
  currentState_ = state;
  playedStates_.emplace_back(state);
}

}  // namespace ng
