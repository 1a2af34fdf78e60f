// Random finger sequences on the real hangar. After every gesture the
// documents must agree with what the craft carries, every coin that moved
// must be explained by a purchase, upgrade, sale or skin at its price, and
// no weapon may be left floating; after a reload from disk the hangar must
// come back exactly as it was left.
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/autoplay/hangar_snapshot.h"
#include "app/autoplay/pointer_script.h"
#include "combat/weapon.h"
#include "e2e/battle_scene_fixture.h"
#include "e2e/upgrade_price_rule.h"
#include "hangar/my_drag.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"

namespace ng::test {
namespace {

using RW = ConfigDataReaderWriter;
using app::HangarSnapshot;
using app::PointerScript;

// Buttons a player may press in the hangar; play, back and the gate arrows
// leave it and are not part of the walk.
const char* const kButtons[] = {
    "Weapons/WeaponSell/SellButton",          "Weapons/WeaponLevel/LevelButton",
    "Weapons/WeaponSell/btnBuyCraft",         "Weapons/WeaponLevel/btnLevelCraft",
    "SellTip/OKButton",                       "SellTip/CancleButton",
    "PlayerInfoFrame/Frame/btnLeft",          "PlayerInfoFrame/Frame/btnRight",
    "PlayerInfoFrame/Frame/btnPurchaseOrEquip", "PlayerInfoFrame/PopupPanel/CloseButton",
    "Tips/Frame/Close",                       "Bkg",
    "Weapons/AdjustFrame/btnUp",              "Weapons/AdjustFrame/btnDown",
    "Weapons/AdjustFrame/btnLeft",            "Weapons/AdjustFrame/btnRight",
};

struct MountedObject {
  WeaponType kind;
  int flag;
  int level;
  Vector3 localPosition;
};

std::vector<SceneObject*> WeaponObjects() {
  std::vector<SceneObject*> out;
  ForEachSceneObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.GetComponent<Weapon>() && o.GetComponent<MyDrag>()) out.push_back(&o);
  });
  return out;
}

std::vector<MountedObject> Mounted() {
  std::vector<MountedObject> out;
  SceneObject* craft = Player::instance->gameObject();
  for (SceneObject* o : WeaponObjects()) {
    if (o->parent() != craft) continue;
    const Weapon* w = o->GetComponent<Weapon>();
    out.push_back({w->weaponType, w->dicFlag, w->level, o->transform()->localPosition()});
  }
  std::sort(out.begin(), out.end(), [](const MountedObject& a, const MountedObject& b) {
    return std::tie(a.kind, a.flag) < std::tie(b.kind, b.flag);
  });
  return out;
}

bool Near(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f && std::fabs(a.z - b.z) < 1e-3f;
}

std::string Describe(const std::vector<app::ShopAction>& actions) {
  std::string out;
  for (const auto& a : actions) out += a.action + " " + a.item + " L" + std::to_string(a.level) + " for " +
                                       std::to_string(a.price) + "; ";
  return out;
}

class HangarPropertyTest : public BattleSceneTest, public ::testing::WithParamInterface<int> {
 protected:
  std::mt19937 rng{static_cast<unsigned>(GetParam())};
  PointerScript fingers;
  int lastGesture = -1;

  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  float UniformF(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }

  Vector2 ScreenOf(Vector3 world) {
    const Vector3 s = Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  Vector2 RandomScreenPoint() {
    return {UniformF(0, static_cast<float>(Screen::width())), UniformF(0, static_cast<float>(Screen::height()))};
  }
  // A point on or near the craft frame: sometimes just outside it.
  Vector2 NearTheFrame() {
    const Vector3 c = UpGradeController::Instance()->playerFrame->transform()->position();
    return ScreenOf({c.x + UniformF(-4.2f, 4.2f), c.y + UniformF(-2.9f, 2.9f), c.z});
  }
  SceneObject* RandomOf(const std::vector<SceneObject*>& v) {
    return v.empty() ? nullptr : v[static_cast<size_t>(Uniform(0, static_cast<int>(v.size()) - 1))];
  }

  // A tap on the hangar button at `path` as it stands when the tap comes
  // (earlier taps of the same gesture may open or close it); twice for a
  // double press.
  void TapButton(const char* path, bool twice = false) {
    fingers.Then([this, path, twice](PointerScript& f) {
      SceneObject* button = UICanvas::Instance()->gameObject()->Find(path);
      auto* rect = button && button->activeInHierarchy() ? dynamic_cast<RectTransform*>(button->transform()) : nullptr;
      if (!rect) return;
      const Vector2 at = RectTransformUtility::ScreenRect(*rect).center();
      f.Tap(at);
      if (twice) f.Tap(at);
    });
  }

  // One random gesture, queued.
  void QueueGesture() {
    std::vector<SceneObject*> weapons = WeaponObjects();
    std::vector<SceneObject*> mounted, panel;
    for (SceneObject* o : weapons) (o->parent() == Player::instance->gameObject() ? mounted : panel).push_back(o);
    lastGesture = Uniform(0, 11);
    switch (lastGesture) {
      case 0:
        fingers.Drag(RandomScreenPoint(), RandomScreenPoint(), Uniform(1, 12));
        break;
      case 1:
      case 2:
        if (SceneObject* w = RandomOf(panel)) fingers.Drag(ScreenOf(w->transform()->position()), NearTheFrame(), 10);
        break;
      case 3:
        if (SceneObject* w = RandomOf(mounted)) fingers.Drag(ScreenOf(w->transform()->position()), NearTheFrame(), 8);
        break;
      case 4:
        if (SceneObject* w = RandomOf(mounted)) fingers.Tap(ScreenOf(w->transform()->position()), Uniform(1, 80));
        break;
      case 5:
        TapButton(kButtons[Uniform(0, std::size(kButtons) - 1)]);
        break;
      case 6:
        // Select a weapon and upgrade it, sometimes pressing twice.
        if (SceneObject* w = RandomOf(mounted)) {
          fingers.Tap(ScreenOf(w->transform()->position()));
          TapButton("Weapons/WeaponLevel/LevelButton", Uniform(0, 3) == 0);
        }
        break;
      case 9:
        // Select a weapon, ask to sell it, confirm or not.
        if (SceneObject* w = RandomOf(mounted)) {
          fingers.Tap(ScreenOf(w->transform()->position()));
          TapButton("Weapons/WeaponSell/SellButton");
          TapButton(Uniform(0, 2) ? "SellTip/OKButton" : "SellTip/CancleButton");
        }
        break;
      case 10:
        TapButton("Tips/Frame/Close");
        break;
      case 11:
        // The craft frame: open it, page, press its main button, close it.
        if (Player::instance->planeNo2) {
          fingers.Tap(ScreenOf(Player::instance->planeNo2->transform()->position()));
          TapButton("Weapons/WeaponSell/btnBuyCraft");
          for (int i = Uniform(0, 3); i > 0; --i) TapButton("PlayerInfoFrame/Frame/btnRight");
          TapButton("PlayerInfoFrame/Frame/btnPurchaseOrEquip", Uniform(0, 3) == 0);
          if (Uniform(0, 1)) TapButton("Weapons/WeaponLevel/btnLevelCraft");
          TapButton("PlayerInfoFrame/PopupPanel/CloseButton");
        }
        break;
      case 7:
        if (Player::instance->planeNo2) fingers.Tap(ScreenOf(Player::instance->planeNo2->transform()->position()));
        break;
      case 8:
        // Focus lost mid-drag: the release never comes.
        if (SceneObject* w = RandomOf(Uniform(0, 1) ? panel : mounted))
          fingers.DragAndLose(ScreenOf(w->transform()->position()), NearTheFrame(), Uniform(1, 6));
        break;
    }
  }

  // Plays the queued gesture; every frame's coins are checked against what
  // that frame did. Returns false on the first fault.
  bool Play(HangarSnapshot& last, std::map<std::string, int>& done) {
    for (int settle = 4; fingers.busy() || settle-- > 0;) {
      fingers.BeforeFrame();
      Frames(1);
      const HangarSnapshot now = HangarSnapshot::Take();
      CheckCoins(last, now);
      if (HasFailure()) return false;
      for (const app::ShopAction& a : app::Changes(last, now)) ++done[a.action];
      last = now;
    }
    return true;
  }

  // What must hold from one frame to the next: at most one thing bought,
  // upgraded, sold or changed, at its price.
  void CheckCoins(const HangarSnapshot& before, const HangarSnapshot& after) {
    ASSERT_GE(after.coins, 0);
    EXPECT_EQ(StoredSettings::GetInt(StoredKeys::kCollectedStars), after.coins);
    const std::vector<app::ShopAction> changes = app::Changes(before, after);
    SCOPED_TRACE(Describe(changes));
    ASSERT_LE(changes.size(), 1u) << "one frame did several things";
    if (!changes.empty()) {
      const app::ShopAction& a = changes[0];
      const auto kind = [&] {
        for (int k = 0; k < 10; ++k)
          if (ToString(static_cast<WeaponType>(k)) == a.item) return static_cast<WeaponType>(k);
        return WeaponType::ShortLazer;
      }();
      if (a.action == "buy") {
        EXPECT_EQ(a.price, RW::GetWeaponStartPurchasePrice(kind));
        EXPECT_LT(before.weapons.size(), static_cast<size_t>(before.slots)) << "bought into a full craft";
      } else if (a.action == "upgrade") {
        // A double press may take two levels at once; each is charged its price.
        int from = a.level;
        for (const app::MountedWeapon& w : before.weapons)
          for (const app::MountedWeapon& v : after.weapons)
            if (w.kind == kind && v.kind == kind && w.flag == v.flag && w.level < v.level) from = w.level;
        int expected = 0;
        for (int level = from; level < a.level; ++level) expected += RulePrice(kind, level);
        EXPECT_EQ(a.price, expected);

      } else if (a.action == "sell") {
        const int s = RW::GetStartSellPrice(kind);
        EXPECT_EQ(-a.price, a.level <= 1 ? s : static_cast<int>(static_cast<float>(s) * 1.5f));
      } else if (a.action == "buySkin" || a.action == "levelSkin" || a.action == "wearSkin") {
        EXPECT_GE(a.price, 0);
      } else {
        ADD_FAILURE() << "coins moved with nothing to show for it";
      }
    }
  }

  // What must hold between gestures: the documents agree with the craft, and
  // nothing floats.
  void CheckAgreement(const HangarSnapshot& after) {
    const std::vector<MountedObject> mounted = Mounted();
    ASSERT_EQ(mounted.size(), after.weapons.size());
    for (size_t i = 0; i < mounted.size(); ++i) {
      const MountedObject& m = mounted[i];
      EXPECT_EQ(m.kind, after.weapons[i].kind);
      EXPECT_EQ(m.flag, after.weapons[i].flag);
      EXPECT_EQ(m.level, after.weapons[i].level);
      const int idx = RW::GetWeaponItemIdx(m.kind, m.flag);
      EXPECT_TRUE(Near(m.localPosition, RW::GetWeaponPos(m.kind, idx)))
          << ToString(m.kind) << " " << m.flag << " is not where its item says";
    }
    int panelCopies = 0;
    for (SceneObject* o : WeaponObjects()) {
      if (o->parent() == Player::instance->gameObject()) continue;
      ++panelCopies;
      EXPECT_TRUE(Near(o->transform()->localPosition(), {0, 72, -8})) << o->name() << " floats outside its slot";
    }
    EXPECT_EQ(panelCopies, static_cast<int>(WeaponController::Instance()->weaponparent.size()));
  }
};

TEST_P(HangarPropertyTest, RandomFingersKeepTheHangarConsistentAndItSurvivesAReload) {
  ASSERT_TRUE(RunUntil(HangarOpen, 10));
  Frames(10);
  // Poorer and richer players see different refusals.
  const int start = GetParam() % 2 == 0 ? 2000 : 60000;
  RW::SetCurCoin(start);
  StoredSettings::SetInt(StoredKeys::kCollectedStars, start);
  HangarSnapshot before = HangarSnapshot::Take();
  int spent = 0;
  std::map<std::string, int> done;  // what the walk got the hangar to do
  constexpr int kSteps = 700;
  for (int step = 0; step < kSteps; ++step) {
    SCOPED_TRACE("step " + std::to_string(step) + ", gesture " + std::to_string(lastGesture));
    const int coinsBefore = before.coins;
    QueueGesture();
    if (!Play(before, done)) return;
    CheckAgreement(before);
    if (HasFailure()) return;
    spent += coinsBefore - before.coins;
  }
  EXPECT_EQ(before.coins, start - spent);
  // A walk that never reached the economy would prove nothing.
  std::string summary;
  for (const auto& [action, count] : done) summary += action + " " + std::to_string(count) + ", ";
  RecordProperty("hangarActions", summary);
  std::printf("hangar walk %d: %s\n", GetParam(), summary.c_str());
  EXPECT_GE(done["buy"], 1) << summary;
  EXPECT_GE(done["sell"] + done["upgrade"], 1) << summary;

  const std::vector<MountedObject> mounted = Mounted();
  SceneManager::LoadScene(scenes::kBattleSceneIndex);
  Frames(2);
  ASSERT_TRUE(RunUntil(HangarOpen, 10));
  Frames(10);
  const HangarSnapshot reloaded = HangarSnapshot::Take();
  EXPECT_TRUE(app::Changes(before, reloaded).empty()) << Describe(app::Changes(before, reloaded));
  EXPECT_EQ(reloaded.coins, before.coins);
  const std::vector<MountedObject> again = Mounted();
  ASSERT_EQ(again.size(), mounted.size());
  for (size_t i = 0; i < again.size(); ++i) {
    EXPECT_EQ(again[i].kind, mounted[i].kind);
    EXPECT_EQ(again[i].flag, mounted[i].flag);
    EXPECT_EQ(again[i].level, mounted[i].level);
    EXPECT_TRUE(Near(again[i].localPosition, mounted[i].localPosition));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, HangarPropertyTest, ::testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace ng::test
