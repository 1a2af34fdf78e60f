/*
 * Fills the sell popup's labels in the stored language and picks its message by the current weapon
 * selection. Awake finds the widgets once; OnEnable runs LanguageInit at each opening, so a
 * language or selection changed while the popup was closed is taken into account.
 */
#include "frontend/sell_tip.h"

#include "data/stored_keys.h"
#include "flow/widget_access.h"
#include "hangar/up_grade_controller.h"

namespace ng {
namespace {

struct SellTipTexts {
  const char *title, *tipsR, *tipsNr, *cancel, *ok;
};

constexpr SellTipTexts kChineseTexts = {"提示", "确定出售该装备吗?", "没有选中的装备", "取消", "确定"};
constexpr SellTipTexts kEnglishTexts = {"Tip", "Would you liike to sell this equipment?",
                                        "A equipment must be selected", "Cancel", "OK"};

}  // namespace

void SellTip::Awake() {
  title = widgets::ChildText(gameObject(), "PopupPanel/BG_title/TitleText");
  message = widgets::ChildText(gameObject(), "PopupPanel/PopupBg/Text");
  cancelText = widgets::ChildText(gameObject(), "CancleButton/Text");
  okText = widgets::ChildText(gameObject(), "OKButton/Text");
}

void SellTip::OnEnable() { LanguageInit(); }

void SellTip::LanguageInit() {
  const std::string language = StoredKeys::Language();
  const SellTipTexts* texts = language == StoredKeys::kChinese   ? &kChineseTexts
                              : language == StoredKeys::kEnglish ? &kEnglishTexts
                                                                 : nullptr;
  // Any other stored language leaves the title and buttons as they were but empties both messages,
  // so no message from an earlier language stays on screen.
  if (texts) {
    widgets::SetText(title, texts->title);
    widgets::SetText(cancelText, texts->cancel);
    widgets::SetText(okText, texts->ok);
    tipsR = texts->tipsR;
    tipsNr = texts->tipsNr;
  } else {
    tipsR.clear();
    tipsNr.clear();
  }
  widgets::SetText(message, UpGradeController::selectedWeapon ? tipsR : tipsNr);
}

}  // namespace ng
