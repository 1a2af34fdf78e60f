#include "flow/notice_board.h"

#include "data/document_saves.h"
#include "data/stored_keys.h"
#include "platform/core/player_notices.h"
#include "platform/core/scene_object.h"
#include "platform/io/stored_settings.h"
#include "platform/time/clock.h"

namespace ng {
namespace {

void Show(const Ref<Text>& line, bool on) {
  if (line && line->gameObject()->activeSelf() != on) line->gameObject()->SetActive(on);
}

std::string SaveWarningText() {
  const bool english = StoredKeys::Language() == StoredKeys::kEnglish;
  return english ? "Progress not saved: the data folder cannot be written" : "进度未保存：数据文件夹无法写入";
}

}  // namespace

void NoticeBoard::Update() {
  // Unscaled, so a paused battle does not hold a notice on screen for ever.
  const double now = Time::unscaledTime();
  const auto& notices = PlayerNotices::All();
  if (noticeLine && (hideAt_ < 0 || now >= hideAt_)) {
    if (shown_ < notices.size()) {
      noticeLine->text = notices[shown_++];
      hideAt_ = now + kSecondsPerNotice;
      Show(noticeLine, true);
    } else {
      hideAt_ = -1;
      Show(noticeLine, false);
    }
  }
  // The language is a stored setting: read it when the warning appears, not every frame.
  const bool unsaved = !DocumentSaves::AllSaved() || StoredSettings::lastWriteFailed();
  if (saveWarning && unsaved && !saveWarning->gameObject()->activeSelf()) saveWarning->text = SaveWarningText();
  Show(saveWarning, unsaved);
}

}  // namespace ng
