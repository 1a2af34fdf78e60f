/*
 * Applies the component's flag to the touch input on enable and switches it off on disable.
 */
#include "flow/ui_compatibility.h"

#include "platform/input/input.h"

namespace ng {

void UICompatibility::SetCompatibility(bool value) { Input::SetUICompatibility(value); }

void UICompatibility::OnEnable() { SetCompatibility(compatibility); }

void UICompatibility::OnDisable() { Input::SetUICompatibility(false); }

}  // namespace ng
