// Starts the analytics service for the scene it is in.
#pragma once

#include <string>

#include "platform/core/component.h"

namespace ng {

class AnalyticsMgr : public Behaviour {
 public:
  NG_CLONEABLE(AnalyticsMgr)

  std::string appKey;  // the application key of the settings (24 hex digits)

  void Awake() override;
  void Start() override;
};

}  // namespace ng
