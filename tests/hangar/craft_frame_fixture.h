// The battle scene of the flow tests with the hangar's craft frame: its five
// buttons, the three bodies "Plane_NO3" to "Plane_NO5" (skins One to Three),
// its labels, the mounted/slots count and the hangar's weapon-mode and
// craft-mode buttons, in English. The craft wears body 3.
#pragma once

#include <string>

#include "data/stored_keys.h"
#include "flow/battle_flow_fixture.h"
#include "hangar/craft_bodies.h"
#include "hangar/player_info_frame.h"
#include "hangar/player_skin.h"

namespace ng::test {

class CraftFrameTest : public BattleFlowTest {
 protected:
  using RW = ConfigDataReaderWriter;
  Ref<PlayerInfoFrame> frame;
  Ref<SceneObject> content;

  // Opens the scene with the frame hidden, as the hangar starts.
  void OpenWithFrame(std::string_view language = StoredKeys::kEnglish) {
    StoredSettings::SetString(StoredKeys::kLanguage, language);
    SceneManager::Register(1, "battle", [this](Scene& s) {
      Build(s);
      AddFrame();
    });
    SceneManager::LoadScene(1);
    for (int i = 0; i < 100000 && !(canvas && canvas->hasStarted); ++i) Frames(1);
    ASSERT_TRUE(canvas && canvas->hasStarted);
    Frames(1);
    RW::SetEquipSkin(CraftSkin::One);
    WearCraftBody(*craft, *content->GetChild(0));
  }

  // Shows the frame (its first showing sets it up).
  void ShowFrame() {
    frame->gameObject()->SetActive(true);
    Frames(1);
  }

  void Press(const Ref<Button>& button) { button->onClick.Invoke(); }
  std::string MainButtonText() const { return frame->btnPurchaseOrEquip->gameObject()->Find("Text")->GetComponent<Text>()->text; }
  // The number of the one body the frame shows, 0 if not exactly one.
  int ShownBody() const {
    int shown = 0;
    for (int i = 0; i < content->childCount(); ++i)
      if (content->GetChild(i)->activeSelf()) shown = shown ? -1 : i + 3;
    return shown < 0 ? 0 : shown;
  }
  static void SetPrice(CraftSkin skin, int price) {
    RW::ConfigCraft->ConfigList[static_cast<size_t>(skin)].price = price;
  }
  // Coins in the document, the stored mirror and the HUD agree on `coins`.
  void ExpectBalance(int coins) const {
    EXPECT_EQ(RW::GetCurCoin(), coins);
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), coins);
    EXPECT_EQ(gc->coinsText->text, std::to_string(coins));
  }

 private:
  void AddFrame() {
    SceneObject* root = canvas->gameObject();
    // The hangar's weapon-mode and craft-mode buttons.
    SceneObject* sell = Child(root->Find("Weapons"), "WeaponSell");
    SceneObject* level = Child(root->Find("Weapons"), "WeaponLevel");
    canvas->SellButton = AddButton(sell, "SellButton")->gameObject();
    canvas->btnBuyCraft = AddButton(sell, "btnBuyCraft")->gameObject();
    canvas->LevelButton = AddButton(level, "LevelButton")->gameObject();
    canvas->btnLevelCraft = AddButton(level, "btnLevelCraft")->gameObject();
    canvas->PriceText = AddText(level, "PriceText")->gameObject();
    canvas->textLevelPriceCraft = AddText(level, "textLevelPriceCraft")->gameObject();
    canvas->weaponOnAndLimt = AddText(root, "WeaponOnAndLimt");
    SceneObject* info = Child(root, "PlayerInfoFrame");
    SceneObject* box = Child(info, "Frame");
    for (const char* name : {"btnLeft", "btnRight", "btnPurchaseOrEquip"}) AddButton(box, name);
    AddButton(Child(info, "PopupPanel"), "CloseButton");
    SceneObject* bodies = Child(box, "CraftContent");
    for (int i = 0; i < 3; ++i) {
      SceneObject* body = bodies->CreateChild("Plane_NO" + std::to_string(i + 3));
      body->AddComponent<PlayerSkin>()->craftSkin = static_cast<CraftSkin>(i);
    }
    content = bodies;
    PlayerInfoFrame* f = info->AddComponent<PlayerInfoFrame>();
    f->textTitle = AddText(info, "Title");
    f->textLevel = AddText(box, "Level");
    f->textWeaponCave = AddText(box, "Slots");
    f->textPrice = AddText(box, "Price");
    f->textLevelPrice = AddText(box, "LevelPrice");
    f->craftContent = bodies;
    frame = f;
    info->SetActive(false);
  }
};

}  // namespace ng::test
