/*
 * Arranges the information block of the result panel for the mode just played. The widgets are
 * looked up once by child name, the captions are set once from the stored language, and every time
 * the block is enabled the mode decides which widgets show.
 */
#include "flow/game_info.h"

#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/widget_access.h"
#include "levels/level_controller.h"
#include "platform/io/stored_settings.h"

namespace ng {

using widgets::ChildText;
using widgets::Show;

namespace {

void SetCaption(const Ref<Text>& scoreText, std::string caption) {
  if (scoreText) widgets::SetChildText(scoreText->gameObject(), "txtTitle", std::move(caption));
}

}  // namespace

void GameInfo::Awake() {
  SceneObject* self = gameObject();
  iconCoin = self->Find("Icon_Coin");
  iconScore = self->Find("ScoreImage");
  textCoin = ChildText(self, "CoinText");
  textScore = ChildText(self, "Score_number");
  textScoreEndless = ChildText(self, "Score_number_Endless");
  btnAd = self->Find("btnAd");
  if (SceneObject* parent = self->parent()) {
    win = parent->Find("Win");
    lose = parent->Find("Lose");
  }
  if (lose) {
    imglose = lose->Find("Lose");
    imgloseEndless = lose->Find("LoseEndless");
  }
  if (win) ReCoinText = win->Find("ReCoinText");
}

// For a language other than these two the captions stay as the scene has them.
void GameInfo::Start() {
  const std::string language = StoredSettings::GetString(StoredKeys::kLanguage);
  if (language == StoredKeys::kChinese) {
    SetCaption(textScore, "本次记录");
    SetCaption(textScoreEndless, "历史最高");
  } else if (language == StoredKeys::kEnglish) {
    SetCaption(textScore, "The Record");
    SetCaption(textScoreEndless, "Best Record");
  }
}

// The mode is read at each enabling because it can differ from one result to the next. Without a
// controller the block takes the non-endless layout.
void GameInfo::OnEnable() {
  const bool endless = GameController::instance && GameController::instance->gameType == GameType::Endless;
  Show(iconCoin, !endless);
  Show(textCoin, !endless);
  Show(iconScore, false);
  Show(textScore, endless);
  Show(imglose, !endless);
  Show(imgloseEndless, endless);
  Show(textScoreEndless, endless);
  if (endless) {
    widgets::SetText(textScoreEndless, std::to_string(StoredSettings::GetInt(StoredKeys::kBestScoreEndless)));
  }
  Show(btnAd, !endless);
  if (!endless && ReCoinText) {
    // The same product GameWinCor credits: gate 4 shows "+800".
    widgets::SetChildText(ReCoinText.get(), "Text", "+" + std::to_string(LevelController::CurLevelGate * 200));
  }
}

}  // namespace ng
