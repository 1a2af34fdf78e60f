#include "frontend/sell_tip.h"

#include "data/stored_keys.h"
#include "hangar/up_grade_controller.h"
#include "platform/core/scene_object.h"

namespace ng {
namespace {

struct SellTipTexts {
  const char *title, *tipsR, *tipsNr, *cancel, *ok;
};

constexpr SellTipTexts kChineseTexts = {"提示", "确定出售该装备吗?", "没有选中的装备", "取消", "确定"};
constexpr SellTipTexts kEnglishTexts = {"Tip", "Would you liike to sell this equipment?",
                                        "A equipment must be selected", "Cancel", "OK"};

Ref<Text> TextAt(SceneObject* root, const char* path) {
  SceneObject* child = root->Find(path);
  return child ? child->GetComponent<Text>() : nullptr;
}

void SetLabel(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void SellTip::Awake() {
  title = TextAt(gameObject(), "PopupPanel/BG_title/TitleText");
  message = TextAt(gameObject(), "PopupPanel/PopupBg/Text");
  cancelText = TextAt(gameObject(), "CancleButton/Text");
  okText = TextAt(gameObject(), "OKButton/Text");
}

void SellTip::OnEnable() { LanguageInit(); }

void SellTip::LanguageInit() {
  const std::string language = StoredKeys::Language();
  const SellTipTexts* texts = language == StoredKeys::kChinese   ? &kChineseTexts
                              : language == StoredKeys::kEnglish ? &kEnglishTexts
                                                                 : nullptr;
  if (texts) {
    SetLabel(title, texts->title);
    SetLabel(cancelText, texts->cancel);
    SetLabel(okText, texts->ok);
    tipsR = texts->tipsR;
    tipsNr = texts->tipsNr;
  } else {
    tipsR.clear();
    tipsNr.clear();
  }
  SetLabel(message, UpGradeController::selectedWeapon ? tipsR : tipsNr);
}

}  // namespace ng
