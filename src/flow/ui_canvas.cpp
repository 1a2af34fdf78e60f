/*
 * Runs the hangar canvas: it finds its widgets by path, fills them in the stored language, and
 * leads the player between hangar and battle. Awake gathers most references, and Start adds the
 * click listeners and a routine that opens the hangar once the documents are loaded. BattleStart
 * slides the weapons panel away and ends in FinishBattleStart, which hands control to
 * GameController; ShowUIPanel is the way back. IsActive follows the canvas through these changes,
 * and the gate choice is kept in the data service rather than here.
 */
#include "flow/ui_canvas.h"

#include "combat/player.h"
#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/widget_access.h"
#include "frontend/sound_manager.h"
#include "hangar/my_click.h"
#include "hangar/player_info_frame.h"
#include "hangar/player_skin.h"
#include "levels/level_controller.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"
#include "platform/render/screen.h"
#include "platform/time/clock.h"
#include "platform/time/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace ng {

using widgets::SetText;
using widgets::Show;

// Shared label texts. LanguageInit asks the data service to prepare them before copying them to
// widgets, and ShowTips searches messages for some of them.
std::string UICanvas::AdNotReady, UICanvas::CrystalNotEnough, UICanvas::LevelMax, UICanvas::CaveMax,
    UICanvas::Sell, UICanvas::LevelUp, UICanvas::Craft, UICanvas::Back, UICanvas::Play, UICanvas::Next,
    UICanvas::Replay, UICanvas::Reward;

namespace {

// Gives null when either the child or the component is missing, but root itself must not be null.
template <class T>
T* ChildComponent(const SceneObject* root, std::string_view path) {
  SceneObject* child = root->Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}

void SetSprite(const Ref<Image>& image, const std::string& sprite) {
  if (image) image->sprite = sprite;
}

// Unlike SetSprite, keeps the picture already in place when no sprite name is given.
void SetHelpSprite(const Ref<Image>& image, const std::string& sprite) {
  if (image && !sprite.empty()) image->sprite = sprite;
}

}  // namespace

// Paths are relative to this canvas, so a node renamed in the scene leaves its reference null with
// no message. gameLevelSelect has to be found here because Start looks for the arrows inside it.
void UICanvas::Awake() {
  _instance.Claim(this);
  SceneObject* root = gameObject();
  CraftContent = root->Find("PlayerInfoFrame/Frame/CraftContent");
  SellButton = root->Find("Weapons/WeaponSell/SellButton");
  btnBuyCraft = root->Find("Weapons/WeaponSell/btnBuyCraft");
  LevelButton = root->Find("Weapons/WeaponLevel/LevelButton");
  btnLevelCraft = root->Find("Weapons/WeaponLevel/btnLevelCraft");
  textLevelPriceCraft = root->Find("Weapons/WeaponLevel/textLevelPriceCraft");
  PriceText = root->Find("Weapons/WeaponLevel/PriceText");
  gameLevelSelect = root->Find("Weapons/GameLevelSelect");
  Store = root->Find("Store");
  sellText = ChildComponent<Text>(root, "Weapons/WeaponSell/SellButton/Text");
  levelUpText = ChildComponent<Text>(root, "Weapons/WeaponLevel/LevelButton/Text");
  craftText = ChildComponent<Text>(root, "Weapons/WeaponSell/btnBuyCraft/Text");
  craftLevelUpText = ChildComponent<Text>(root, "Weapons/WeaponLevel/btnLevelCraft/Text");
  backText = ChildComponent<Text>(root, "Weapons/BottomImage/BackButton/Text");
  playText = ChildComponent<Text>(root, "Weapons/BottomImage/PlayButton/Text");
  levelImg = ChildComponent<Image>(root, "Weapons/GameLevelSelect/LabelBg/Image");
  winImg = ChildComponent<Image>(root, "GameOver/Win/Win");
  loseImg = ChildComponent<Image>(root, "GameOver/Lose/Lose");
  loseEndlessImg = ChildComponent<Image>(root, "GameOver/Lose/LoseEndless");
  reCoinText = ChildComponent<Text>(root, "GameOver/Win/ReCoinText/Text");
  btnLevelUpText = ChildComponent<Text>(root, "GameOver/Buttons/UpButton/Text");
  btnLevelNextText = ChildComponent<Text>(root, "GameOver/Buttons/NextButton/Text");
  btnReplayText = ChildComponent<Text>(root, "GameOver/Buttons/RetryButton/Text");
  btnLevelUpTextA = ChildComponent<Text>(root, "AllGameOver/Buttons/UpButton/Text");
  btnLevelNextTextA = ChildComponent<Text>(root, "AllGameOver/Buttons/NextButton/Text");
  btnReplayTextA = ChildComponent<Text>(root, "AllGameOver/Buttons/RetryButton/Text");
  winTextA = ChildComponent<Text>(root, "AllGameOver/Win/Win");
  help1Img = ChildComponent<Image>(root, "HelpWindow/Help1");
  help2Img = ChildComponent<Image>(root, "HelpWindow/Help2");

  // A portrait screen pulls the hangar's weapon models one unit nearer.
  if (Screen::width() / Screen::height() == 0) {
    if (auto* scaler = GetComponent<CanvasScaler>()) scaler->matchWidthOrHeight = 0.23f;
    GameController::layerNum = -1;
  } else {
    // Written in this branch too, because layerNum is static and could hold a value from an
    // earlier canvas.
    GameController::layerNum = 0;
  }
}

void UICanvas::Start() {
  SceneObject* root = gameObject();
  tileFrame = root->Find("TileFrame");
  tips = root->Find("Tips");
  ad = root->Find("AD");
  Bkg = ChildComponent<Button>(root, "Bkg");
  if (gameLevelSelect) {
    btnLevelLeft = ChildComponent<Button>(gameLevelSelect.get(), "LeftButton");
    btnLevelRight = ChildComponent<Button>(gameLevelSelect.get(), "RightButton");
  }
  // Each listener holds this reference and tests it, so a click after the canvas is gone does
  // nothing.
  Ref<UICanvas> self = this;
  if (Bkg) {
    Bkg->onClick.AddListener([self] {
      if (self) self->HideBkgAnd();
    });
  }
  Show(tips, false);
  for (const Ref<Button>& arrow : {btnLevelLeft, btnLevelRight}) {
    if (!arrow) continue;
    // The listener passes the arrow's own object, since LevelGateSelect tells left from right by
    // comparing objects.
    Ref<SceneObject> arrowObject = arrow->gameObject();
    arrow->onClick.AddListener([self, arrowObject] {
      if (self && arrowObject) self->LevelGateSelect(arrowObject.get());
    });
  }
  StartRoutine(OpenHangarCor());
}

Routine UICanvas::OpenHangarCor() {
  // The gate and the hangar come from the documents, which load over the first frames.
  if (!ConfigDataReaderWriter::AllConfigsLoaded()) {
    co_await WaitUntil([] { return ConfigDataReaderWriter::AllConfigsLoaded(); });
  }
  ShowLevelNum(ConfigDataReaderWriter::ReadCurLevelGate());
  if (GameController::instance) GameController::instance->OpenUpGradeMenu();
  // Set last, so that OnEnable does not read the gate before the documents are there.
  hasStarted = true;
}

// The first enabling comes before loading is finished and is left to OpenHangarCor. Later ones
// pick up a gate number that changed during battle.
void UICanvas::OnEnable() {
  if (hasStarted) ShowLevelNum(ConfigDataReaderWriter::ReadCurLevelGate());
}

void UICanvas::ShowLevelNum(int gate) {
  if (gameLevelSelect) widgets::SetChildText(gameLevelSelect.get(), "LevelNum", std::to_string(gate));
}

// The counter reads mounted weapons over the limit, as in "3/5". The help call does nothing unless
// this is a first run.
void UICanvas::ConfigInit() {
  SetText(weaponOnAndLimt, std::to_string(ConfigDataReaderWriter::GetWeaponOnLoadCount()) + "/" +
                               std::to_string(ConfigDataReaderWriter::GetWeaponCaveLimt()));
  LanguageInit();
  ShowHelp(1);
}

// The data service must set the shared labels first, since the lines below copy them. Sprites and
// the texts of the all-gates-cleared panel are chosen here by language; one other than the two
// handled leaves them as they are.
void UICanvas::LanguageInit() {
  ConfigDataReaderWriter::LanguageInit();
  SetText(sellText, Sell);
  for (const Ref<Text>& t : {levelUpText, craftLevelUpText, btnLevelUpText, btnLevelUpTextA}) SetText(t, LevelUp);
  SetText(craftText, Craft);
  SetText(backText, Back);
  SetText(playText, Play);
  SetText(reCoinText, Reward);
  SetText(btnReplayText, Replay);
  SetText(btnReplayTextA, Replay);
  SetText(btnLevelNextText, Next);

  const std::string language = StoredSettings::GetString(StoredKeys::kLanguage);
  if (language == StoredKeys::kChinese) {
    SetSprite(levelImg, levelCns);
    SetSprite(winImg, winCns);
    SetSprite(loseImg, loseCns);
    SetSprite(loseEndlessImg, loseEndlessCns);
    // This button gets its own wording instead of Next, because after the last gate it leads back
    // to gate 1.
    SetText(btnLevelNextTextA, "回到第1关");
    SetText(winTextA, "恭喜您已完成当前全部关卡！请期待游戏后续的更新!");
    SetHelpSprite(help1Img, help1Cns);
    SetHelpSprite(help2Img, help2Cns);
  } else if (language == StoredKeys::kEnglish) {
    SetSprite(levelImg, levelEn);
    SetSprite(winImg, winEn);
    SetSprite(loseImg, loseEn);
    SetSprite(loseEndlessImg, loseEndlessEn);
    SetText(btnLevelNextTextA, "Level.1");
    SetText(winTextA, "Congratulations on completing all the levels! Please look forward to the updates of the game!");
    SetHelpSprite(help1Img, help1En);
    SetHelpSprite(help2Img, help2En);
  }
}

// Returns true when a page was opened, which tells BattleStart to hold off. Pages open only while
// the stored flag is 1. Page 1 leaves the flag alone, and page 2 sets it to -1, so the BattleStart
// call that follows gets false and goes on.
bool UICanvas::ShowHelp(int idx) {
  if (!StoredSettings::HasKey(StoredKeys::kOnce) || StoredSettings::GetInt(StoredKeys::kOnce) != 1) return false;
  if (Player::instance) Player::instance->gameObject()->SetActive(false);
  if (GameController::instance) Show(GameController::instance->MainCanvas, false);
  SceneObject* help = gameObject()->Find("HelpWindow");
  Show(help, true);
  if (help) {
    Show(help->Find("Help1"), idx == 1);
    Show(help->Find("Help2"), idx != 1);
  }
  if (idx != 1) StoredSettings::SetInt(StoredKeys::kOnce, -1);
  return true;
}

// Begins a new run by deleting the accumulated totals. On a first run it is called twice, so
// everything before the help check must bear repeating.
void UICanvas::BattleStart() {
  if (StoredSettings::HasKey(StoredKeys::kAcCoin)) StoredSettings::DeleteKey(StoredKeys::kAcCoin);
  if (StoredSettings::HasKey(StoredKeys::kAcScore)) StoredSettings::DeleteKey(StoredKeys::kAcScore);
  // Must precede ChangeButton4Craft, which reads this flag to choose between weapon and craft
  // buttons.
  MyClick::Selected = false;
  if (selectFrame) {
    selectFrame->transform()->SetLocalScale({1, 1, 1});
    selectFrame->SetActive(false);
  }
  ChangeButton4Craft();
  // On a first run help page 2 comes first; closing it calls BattleStart again.
  if (ShowHelp(2)) return;

  PlaySoundIfAny("go");
  // Returns time to normal speed before the slide, whatever scale the hangar left behind.
  Time::SetTimeScale(1);
  if (!Weapons) {
    Log::Error("UICanvas: the scene gives no Weapons panel to slide away");
    return;
  }
  Ref<UICanvas> self = this;
  Transform* panel = Weapons->transform();
  // The panel dips from y 0 to -10 in 1.5 seconds and on to -20 in another 0.6, so the battle
  // starts after about 2.1 seconds. The music changes as the second move begins.
  DOMove(panel, panel->position() + Vector3{0, -10, 0}, 1.5f)
      .SetEase(Ease::InOutBack)
      .OnComplete([self] {
        // Checked again because the canvas or the panel may have gone while the first move ran.
        if (!self || !self->Weapons) return;
        Transform* moved = self->Weapons->transform();
        DOMove(moved, moved->position() + Vector3{0, -10, 0}, 0.6f).OnComplete([self] {
          if (self) self->FinishBattleStart();
        });
        ChangeBGMIfAny("BMG");
      });
}

// Runs when the slide ends. The canvas is hidden even without a controller, but then no battle is
// set up.
void UICanvas::FinishBattleStart() {
  gameObject()->SetActive(false);
  IsActive = false;
  GameController* controller = GameController::instance.get();
  if (!controller) return;
  controller->CloseMenuPanel();
  controller->PlayerOnGameStart();
  if (controller->gameType == GameType::Endless) {
    // Endless mode counts points instead of coins, so the whole block around each text is
    // switched, not just the number.
    Show(widgets::ParentOf(controller->coinsText), false);
    Show(widgets::ParentOf(controller->scoreText), true);
  }
}

// Brings the hangar back and undoes the slide of BattleStart by returning the panel from y -20 to
// the origin; without that it would stay out of view.
void UICanvas::ShowUIPanel() {
  if (Player::instance) Player::instance->PlayerOnUpGrade();
  if (Weapons) {
    Weapons->transform()->SetPosition({0, 0, 0});
    if (auto* rect = dynamic_cast<RectTransform*>(Weapons->transform())) rect->SetSizeDelta({0, 0});
  }
  gameObject()->SetActive(true);
  IsActive = true;
  // A missing controller counts as Normal. Other modes have no gate to choose, so the selector is
  // hidden.
  const bool normal = !GameController::instance || GameController::instance->gameType == GameType::Normal;
  Show(gameLevelSelect, normal);
}

// Closes the hangar at once, without the slide and without the controller's part in
// FinishBattleStart.
void UICanvas::HideUIPanel() {
  if (Player::instance) Player::instance->PlayerOnGameStart();
  gameObject()->SetActive(false);
  IsActive = false;
}

// Swaps two sets of three widgets that share the same place in the panel's work: one for weapons,
// one for the craft. In craft mode it also fills the info frame.
void UICanvas::ChangeButton4Craft() {
  const bool craftMode = MyClick::Selected;
  Show(SellButton, !craftMode);
  Show(LevelButton, !craftMode);
  Show(PriceText, !craftMode);
  Show(btnBuyCraft, craftMode);
  Show(btnLevelCraft, craftMode);
  Show(textLevelPriceCraft, craftMode);
  if (!craftMode) return;
  SceneObject* info = gameObject()->Find("PlayerInfoFrame");
  PlayerInfoFrame* frame = info ? info->GetComponent<PlayerInfoFrame>() : nullptr;
  if (!frame) return;
  frame->Init();
  // The frame shows the data of the body the craft wears.
  const Player* craft = Player::instance.get();
  const PlayerSkin* worn = craft && craft->planeNo2 ? craft->planeNo2->GetComponent<PlayerSkin>() : nullptr;
  // With no craft or no skin on it, the frame stays as Init left it.
  if (worn) frame->ChangeCraftBody(-1, worn->craftSkin);
}

void UICanvas::Tips(const std::string& txt) { RestartRoutine(tip, TipsCor(txt)); }

// The text is taken by value because the routine can outlive the string its caller passed.
Routine UICanvas::TipsCor(std::string txt) {
  ShowTips(txt);
  co_await Wait(1.0f);
}

void UICanvas::ShowTips(const std::string& txt) {
  if (!tips) return;
  SceneObject* button = tips->Find("Frame/AD/Button");
  // Shown again each time, since an earlier tip may have hidden it.
  Show(button, true);
  auto carries = [&txt](const std::string& label) { return txt.find(label) != std::string::npos; };
  // A shortage of crystals turns the button into an offer whose amount grows with the gate: gate 2
  // gives a caption ending in "*1000". With callback id 5 the message appears without changing
  // that caption.
  if (carries(CrystalNotEnough) && GameController::ADCallBackId != 5) {
    widgets::SetChildText(tips.get(), "Frame/AD/Button/Text",
                          GameController::Crystal + "*" + std::to_string(LevelController::CurLevelGate * 500));
    widgets::SetChildText(tips.get(), "Frame/Text", txt);
    tips->SetActive(true);
    return;
  }
  // These messages leave nothing for the button to offer, so only the text is shown.
  if (carries(LevelMax) || carries(CaveMax) || carries(AdNotReady)) Show(button, false);
  widgets::SetChildText(tips.get(), "Frame/Text", txt);
  tips->SetActive(true);
}

void UICanvas::HideTips(const std::string& /*txt*/) { Show(tips, false); }

// Keeps the choice between 1 and the highest opened gate. With 4 opened, the right arrow at gate 4
// is ignored and the left one gives 3. A refused press writes nothing.
void UICanvas::LevelGateSelect(SceneObject* arrow) {
  const int passed = ConfigDataReaderWriter::GetLevelGatePassed();
  int gate = ConfigDataReaderWriter::ReadCurLevelGate();
  if (btnLevelLeft && arrow == btnLevelLeft->gameObject() && gate > 1) {
    --gate;
  } else if (btnLevelRight && arrow == btnLevelRight->gameObject() && gate < passed) {
    ++gate;
  } else {
    return;
  }
  ShowLevelNum(gate);
  ConfigDataReaderWriter::WriteCurLevelGate(gate);
}

void UICanvas::ShowStore() { Show(Store, true); }

void UICanvas::ShowOrHidePlayerInfo() {
  if (SceneObject* info = gameObject()->Find("PlayerInfoFrame")) info->SetActive(!info->activeSelf());
}

// The backdrop goes together with the frames it lies behind, so it does not keep taking clicks.
void UICanvas::HideBkgAnd() {
  Show(tileFrame, false);
  Show(adjustFrame, false);
  Show(Bkg, false);
}

void UICanvas::StopGameWhenUICanvasShow() { RestartRoutine(stp, StopCor()); }

Routine UICanvas::StopCor() {
  co_await NextPhysicsStep{};
  // IsActive is read after the wait, because the hangar may have been closed in the meantime and a
  // battle must not be stopped then.
  if (IsActive && GameController::instance) GameController::instance->StopTheGame();
}

}  // namespace ng
