/*
 * Runs the frame that pages through craft bodies and sells, equips and levels them. Set-up finds
 * the worn body and the buttons, and a press goes through OnClick, which pages, buys, wears or
 * calls LevelUp. Nearly each of these paths ends in ChangeCraftBody, which reloads skin, price and
 * button state from the weapon document, so later presses act on what is shown. The body number
 * and the labels are static and so shared by all instances; the rest belongs to the frame.
 */
#include "hangar/player_info_frame.h"

#include "combat/player.h"
#include "data/config_data_reader_writer.h"
#include "data/stored_keys.h"
#include "flow/game_controller.h"
#include "flow/ui_canvas.h"
#include "flow/widget_access.h"
#include "hangar/craft_bodies.h"
#include "hangar/player_skin.h"
#include "platform/core/log.h"
#include "platform/io/stored_settings.h"

namespace ng {
namespace {

using RW = ConfigDataReaderWriter;
using widgets::SetText;
using widgets::Show;

// Bodies are numbered by name, not by index: the three pages are Plane_NO3, Plane_NO4 and
// Plane_NO5.
constexpr int kFirstBodyNumber = 3;
constexpr int kLastBodyNumber = 5;
constexpr const char* kColon = "：";

std::string BodyName(int number) { return "Plane_NO" + std::to_string(number); }

// Answers null for a null root, a missing path or an object without a Button, so callers can leave
// absent buttons unset.
Button* ButtonAt(const SceneObject* root, std::string_view path) {
  SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<Button>() : nullptr;
}

bool Is(const Ref<Button>& button, const SceneObject* o) { return button && o && button->gameObject() == o; }

// The craft's current body shows body `number` of the frame.
bool Worn(int number) {
  const Player* craft = Player::instance.get();
  // A substring test, so a craft body named "Plane_NO4(Clone)" still counts as body 4.
  return craft && craft->planeNo2 && craft->planeNo2->name().find(BodyName(number)) != std::string::npos;
}

void ShowWeaponCount() {
  if (UICanvas* hangar = UICanvas::Instance())
    SetText(hangar->weaponOnAndLimt,
            std::to_string(RW::GetWeaponOnLoadCount()) + "/" + std::to_string(RW::GetWeaponCaveLimt()));
}

// The balance after a purchase or upgrade, on the HUD, the stored mirror and the document.
void SetBalance(int coins) {
  // The three places must agree: the label is written only while a game controller exists, but
  // both stores are written in every case.
  if (GameController* gc = GameController::instance.get()) SetText(gc->coinsText, std::to_string(coins));
  StoredSettings::SetInt(StoredKeys::kCollectedStars, coins);
  RW::SetCurCoin(coins);
}

// Too few coins: the tip offers an advert for coins.
void TipCoinsMissing() {
  GameController::ADCallBackId = 3;
  if (UICanvas* hangar = UICanvas::Instance()) hangar->Tips(UICanvas::CrystalNotEnough);
}

}  // namespace

void PlayerInfoFrame::Start() { Init(); }

void PlayerInfoFrame::OnEnable() {
  // Enabling comes before Start the first time, when the buttons are not found yet; Init shows the
  // body then. Each later opening returns to the worn body, wherever paging had stopped.
  if (inited) PlaneUpdate();
}

void PlayerInfoFrame::Init() {
  // A second run would add the listeners again, and one press would then page or buy twice.
  if (inited) return;
  // Labels come first because ChangeCraftBody builds its texts from them.
  LangugeInit();
  FindWornBody();
  SceneObject* root = gameObject();
  btnLeft = ButtonAt(root, "Frame/btnLeft");
  btnRight = ButtonAt(root, "Frame/btnRight");
  btnPurchaseOrEquip = ButtonAt(root, "Frame/btnPurchaseOrEquip");
  btnClose = ButtonAt(root, "PopupPanel/CloseButton");
  // The level button lies outside this frame, under a sibling, so the search starts at the parent.
  btnLevelUp = ButtonAt(root->parent(), "Weapons/WeaponLevel/btnLevelCraft");

  // The listener holds checked references, since the buttons may outlive this frame, as the level
  // button outside it can.
  Ref<PlayerInfoFrame> self = this;
  for (const Ref<Button>& button : {btnLeft, btnRight, btnLevelUp, btnPurchaseOrEquip, btnClose}) {
    if (!button) continue;
    Ref<SceneObject> pressed = button->gameObject();
    const bool isMain = button == btnPurchaseOrEquip;
    // The main button reads `purchase` at the press, so a second press sees what the first did.
    button->onClick.AddListener([self, pressed, isMain] {
      if (self && pressed) self->OnClick(pressed.get(), isMain && self->purchase);
    });
  }
  ChangeCraftBody(curSelectedNum, CraftSkin::Del);
  inited = true;
}

void PlayerInfoFrame::FindWornBody() {
  const int index = BodyIndexWithSkin(craftContent.get(), RW::GetEquipSkin());
  // Index 2 gives body 5. A negative index means no body has the equipped skin, and the number
  // shown before is kept.
  if (index >= 0) curSelectedNum = index + kFirstBodyNumber;
}

void PlayerInfoFrame::PlaneUpdate() {
  FindWornBody();
  ChangeCraftBody(curSelectedNum, CraftSkin::Del);
}

// Del means "take the skin from body idx" and refreshes everything. Any other skin ignores idx and
// changes only the data and its texts, leaving the visible body and the main button as they were.
void PlayerInfoFrame::ChangeCraftBody(int idx, CraftSkin skin) {
  const std::string name = BodyName(idx);
  CraftSkin shown = skin;
  if (skin == CraftSkin::Del) {
    SceneObject* body = craftContent ? craftContent->Find(name) : nullptr;
    const PlayerSkin* bodySkin = body ? body->GetComponent<PlayerSkin>() : nullptr;
    if (!bodySkin) {
      Log::Error("ChangeCraftBody: the craft frame has no body " + name);
      return;
    }
    shown = bodySkin->craftSkin;
  }
  craftSkin = shown;
  price = RW::GetSkinPrice(craftSkin);
  SetText(textPrice, priceText + kColon + std::to_string(price));
  const int level = RW::GetSkinLevel(craftSkin);
  SetText(textLevel, Level + kColon + std::to_string(level));
  // With a price of 20000 and level 2 the next level costs 20000 + 5000 * 2 = 30000. LevelUp
  // charges this stored value, so it must be recomputed after each level change.
  levelPrice = price + kLevelPriceStep * level;
  SetText(textLevelPrice, level >= kMaxSkinLevel ? "MAX" : priceText + kColon + std::to_string(levelPrice));
  const int slots = RW::GetSkinCave(craftSkin);
  SetText(textWeaponCave, Slots + kColon + std::to_string(slots));
  if (skin != CraftSkin::Del) return;

  // craftContent cannot be null here: with Del, a missing content object has already returned
  // above.
  for (int i = 0; i < craftContent->childCount(); ++i) {
    SceneObject* body = craftContent->GetChild(i);
    body->SetActive(body->name().find(name) != std::string::npos);
  }
  SceneObject* mainButton = btnPurchaseOrEquip ? btnPurchaseOrEquip->gameObject() : nullptr;
  if (Worn(idx)) {
    widgets::SetChildText(mainButton, "Text", btnOnText);
    Show(textPrice, false);
    // The worn body can be neither bought nor worn again. `purchase` is left as it was, which the
    // disabled button never reads.
    if (btnPurchaseOrEquip) btnPurchaseOrEquip->SetInteractable(false);
    // Only the worn body sets the craft's slot limit; paging past other bodies must not change it.
    RW::SetWeaponCaveLimt(slots);
    return;
  }
  if (btnPurchaseOrEquip) btnPurchaseOrEquip->SetInteractable(true);
  // Must follow the choice of craftSkin above, as ownership is looked up for the body now shown.
  purchase = !RW::GetBelongState(craftSkin);
  widgets::SetChildText(mainButton, "Text", purchase ? btnBuyText : btnGetOnText);
  Show(textPrice, purchase);
}

// `buy` matters for the main button alone. The other branches do not return, but fall through to
// the check that ends the call for any other button.
void PlayerInfoFrame::OnClick(SceneObject* button, bool buy) {
  if (Is(btnClose, button)) {
    Log::Info("关闭");
    gameObject()->SetActive(false);
    if (UICanvas* hangar = UICanvas::Instance()) hangar->ChangeButton4Craft();
  }
  if (Is(btnLevelUp, button)) {
    Log::Info("升级");
    LevelUp();
  }
  if (Is(btnLeft, button)) {
    Log::Info("左切换");
    // Paging wraps round: left from 3 gives 2, below the first body, so 5 is shown.
    curSelectedNum = curSelectedNum - 1 < kFirstBodyNumber ? kLastBodyNumber : curSelectedNum - 1;
    ChangeCraftBody(curSelectedNum, CraftSkin::Del);
  }
  if (Is(btnRight, button)) {
    Log::Info("右切换");
    // The other way, right from 5 gives 6, past the last body, so 3 is shown.
    curSelectedNum = curSelectedNum + 1 > kLastBodyNumber ? kFirstBodyNumber : curSelectedNum + 1;
    ChangeCraftBody(curSelectedNum, CraftSkin::Del);
  }
  if (!Is(btnPurchaseOrEquip, button)) return;
  if (buy) {
    Log::Info("获取");
    // An owned body is never paid for again, and a body without a price record is not sold.
    if (RW::GetBelongState(craftSkin) || price < 0) return;
    const int coins = RW::GetCurCoin();
    // Exactly enough is enough: 3000 coins buy a body priced 3000 and leave 0.
    if (coins < price) {
      Log::Error("金币不足！！！");
      TipCoinsMissing();
      return;
    }
    SetBalance(coins - price);
    RW::SetBelongState(craftSkin, true);
    // Now that the body is owned, this turns `purchase` off and hides the price, so the next press
    // wears it.
    ChangeCraftBody(curSelectedNum, CraftSkin::Del);
    Log::Info("获取成功！！！");
    return;
  }
  Log::Info("装备");
  Player* craft = Player::instance.get();
  SceneObject* body = craftContent ? craftContent->Find(BodyName(curSelectedNum)) : nullptr;
  const PlayerSkin* bodySkin = body ? body->GetComponent<PlayerSkin>() : nullptr;
  // Only an owned body that is not already worn goes on the craft.
  if (!craft || !bodySkin || !RW::GetBelongState(bodySkin->craftSkin) || Worn(curSelectedNum)) return;
  WearCraftBody(*craft, *body);
  // Showing the body again stores its slots as the craft's limit once it counts as worn. The
  // weapon count after it reads that limit, and the skin saved below is the one set here.
  ChangeCraftBody(curSelectedNum, CraftSkin::Del);
  ShowWeaponCount();
  Log::Info("装备成功！！！");
  RW::SetEquipSkin(craftSkin);
}

void PlayerInfoFrame::LevelUp() {
  if (!RW::GetBelongState(craftSkin)) return;
  const int coins = RW::GetCurCoin();
  const int level = RW::GetSkinLevel(craftSkin);
  const int slots = RW::GetSkinCave(craftSkin);
  // Taken before the refresh below, which raises levelPrice to the cost of the following level.
  const int cost = levelPrice;
  if (coins < cost) {
    TipCoinsMissing();
    return;
  }
  if (level >= kMaxSkinLevel) {
    if (UICanvas* hangar = UICanvas::Instance()) hangar->Tips(UICanvas::LevelMax);
    return;
  }
  RW::SetSkinLevel(craftSkin, level + 1);
  // Each level adds one slot: a body at level 2 with 4 slots goes to level 3 with 5.
  RW::SetSkinCave(craftSkin, slots + 1);
  SetBalance(coins - cost);
  // If the levelled body is the worn one, this also raises the craft's limit, so it must come
  // before ShowWeaponCount.
  ChangeCraftBody(curSelectedNum, CraftSkin::Del);
  Log::Info("升级成功");
  ShowWeaponCount();
}

void PlayerInfoFrame::LangugeInit() {
  // Both tables are filled by position, so a new label must go into the struct and both lists at
  // the same place.
  struct Labels {
    const char *upgrade, *level, *slots, *buy, *getOn, *on, *price;
  };
  static constexpr Labels kChinese{"战机升级", "等级", "装备槽", "获取", "装备", "装备中", "价格"};
  static constexpr Labels kEnglish{"Craft Upgrade", "Level", "Slots", "Purchase", "Get Equipped", "Equipping", "Price"};
  const std::string language = StoredSettings::GetString(StoredKeys::kLanguage);
  const Labels* labels = language == StoredKeys::kChinese   ? &kChinese
                         : language == StoredKeys::kEnglish ? &kEnglish
                                                            : nullptr;
  if (!labels) return;
  Upgrade = labels->upgrade;
  Level = labels->level;
  Slots = labels->slots;
  btnBuyText = labels->buy;
  btnGetOnText = labels->getOn;
  btnOnText = labels->on;
  priceText = labels->price;
  // Only the title is written here; the other labels reach the screen with the next
  // ChangeCraftBody.
  SetText(textTitle, Upgrade);
}

}  // namespace ng
