// Animation parameters as game code sets them. There are no animation
// curves: the art reads the parameters and the state, and tests read what
// was triggered and played.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace ng {

class Animator final : public Component {
 public:
  Animator() = default;
  // A copy starts with default parameters and empty records.
  Animator(const Animator& o) : Component(o) {}
  NG_CLONEABLE(Animator)

  // Sets the trigger until ResetTrigger and records that it was fired.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Whether the trigger is set (fired and not reset).
  bool GetTrigger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  // Unset parameters read as false.
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // Unset parameters read as 0.
  float GetFloat(std::string_view name) const;
  // Switches to the named state at once.
  void Play(std::string_view state);

  // The state of the last Play, "" before any.
  const std::string& currentState() const { return currentState_; }
  // Every SetTrigger name, in order.
  const std::vector<std::string>& firedTriggers() const { return firedTriggers_; }
  // Every Play state, in order.
  const std::vector<std::string>& playedStates() const { return playedStates_; }

 private:
  std::set<std::string, std::less<>> triggers_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, float, std::less<>> floats_;
  std::string currentState_;
  std::vector<std::string> firedTriggers_;
  std::vector<std::string> playedStates_;
};

}  // namespace ng
