// The overlay above everything else that carries the player's notices.
#include "flow/notice_board.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "scenes/battle/battle_templates.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {

SceneObject* BuildNoticeCanvas(Scene& scene) {
  SceneObject* o = scene.CreateObject<RectTransform>("NoticeCanvas");
  auto* canvas = o->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 100;
  auto* scaler = o->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0;

  auto* board = o->AddComponent<NoticeBoard>();
  // Below the header and its buttons; the warning above the steering pads.
  board->noticeLine = AddText(o, "NoticeLine", "", {{0.5f, 1}, {0.5f, 1}, {0, -420}, {960, 160}, {0.5f, 1}}, 32);
  board->noticeLine->color = {1, 0.85f, 0.3f, 1};
  board->saveWarning = AddText(o, "SaveWarning", "", {{0.5f, 0}, {0.5f, 0}, {0, 290}, {1000, 60}, {0.5f, 0}}, 32);
  board->saveWarning->color = {1, 0.4f, 0.35f, 1};
  board->noticeLine->gameObject()->SetActive(false);
  board->saveWarning->gameObject()->SetActive(false);
  return o;
}

}  // namespace ng::scenes::battle
