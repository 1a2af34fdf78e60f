#include "hangar/button_on_scoll_view.h"

#include "platform/core/scene_object.h"

namespace ng {

void ButtonOnScollView::Start() {
  // Button, its slot, the panel content, then the scroll view.
  SceneObject* up = gameObject();
  for (int i = 0; i < 3 && up; ++i) up = up->parent();
  if (up) scrollRect = up->GetComponent<ScrollRect>();
}

void ButtonOnScollView::OnBeginDrag(PointerEventData& e) {
  if (scrollRect) scrollRect->OnBeginDrag(e);
}

void ButtonOnScollView::OnDrag(PointerEventData& e) {
  if (scrollRect) scrollRect->OnDrag(e);
}

void ButtonOnScollView::OnEndDrag(PointerEventData& e) {
  if (scrollRect) scrollRect->OnEndDrag(e);
}

}  // namespace ng
