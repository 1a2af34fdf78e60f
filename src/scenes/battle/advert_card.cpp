/*
 * Builds the advert card's widget tree in the active scene and runs it until it has reported a
 * result. ShowAdvertCard creates the tree, hands the request and widget references to an
 * AdvertCard component, and draws the first frame. From then on Update adds to elapsed_, which
 * drives both the animation and the countdown. The buttons end the card through Close, while
 * OnDestroy covers a card removed any other way; reported_ is shared by both so that the request
 * hears one result.
 */
#include "scenes/battle/advert_card.h"

#include <cmath>
#include <utility>

#include "data/stored_keys.h"
#include "platform/core/objects.h"
#include "platform/core/scene.h"
#include "platform/time/clock.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::battle {
namespace {

constexpr int kEnemies = 4;
constexpr float kEnemyGap = 170;
constexpr Vector2 kStageSize{820, 760};
constexpr Color kBoltBlue{0.6f, 0.75f, 1, 1};

bool English() { return StoredKeys::Language() == StoredKeys::kEnglish; }

// Null for a null object or one whose transform is not a RectTransform, which turns Place into a
// no-op for it.
RectTransform* Rect(SceneObject* o) { return o ? dynamic_cast<RectTransform*>(o->transform()) : nullptr; }

void Place(SceneObject* o, Vector2 at) {
  if (RectTransform* rect = Rect(o)) rect->SetAnchoredPosition(at);
}

// The promoted weapon at work: a craft under a row of enemies, one bolt up
// to the row and bolts chaining along it.
void BuildStage(SceneObject* frame, SceneObject*& stage) {
  stage = AddWidget(frame, "Stage", At({0, 90}, kStageSize));
  AddImage(stage, "advert_stage");
  AddImage(AddWidget(stage, "Rise", At({0, 0}, {60, 400})), "advert_bolt", kBoltBlue);
  for (int i = 0; i < kEnemies; ++i) {
    const std::string n = std::to_string(i);
    // A chain spans the gap between two neighbours, so the last enemy gets none: four enemies,
    // Chain0 to Chain2.
    if (i + 1 < kEnemies)
      AddImage(AddWidget(stage, "Chain" + n, At({0, 0}, {kEnemyGap, 60})), "advert_chain", kBoltBlue);
    AddImage(AddWidget(stage, "Enemy" + n, At({0, 0}, {120, 120})), "advert_enemy");
  }
  AddImage(AddWidget(stage, "Craft", At({0, -260}, {170, 170})), "advert_craft");
}

}  // namespace

void AdvertCard::Update() {
  if (reported_) return;
  // Unscaled time keeps the countdown running while the game's time scale is zero.
  elapsed_ += Time::unscaledDeltaTime();
  Refresh();
}

void AdvertCard::Refresh() {
  Animate();
  ShowCountdown();
}

// Looks the pieces up by name, so the names here must match those given in BuildStage.
void AdvertCard::Animate() {
  if (!stage) return;
  // The row sways one way, the craft follows a little behind it.
  const float rowX = 150 * std::sin(elapsed_ * 1.3f);
  // The same sway 0.35 radians late, about 0.27 s at 1.3 radians per second.
  const float craftX = 150 * std::sin(elapsed_ * 1.3f - 0.35f);
  const float rowY = 230;
  Place(stage->Find("Craft"), {craftX, -260});
  // Centres the row on rowX: the three gaps span 510, so the enemies stand at -255, -85, 85 and
  // 255 from it.
  const float left = rowX - kEnemyGap * (kEnemies - 1) / 2;
  for (int i = 0; i < kEnemies; ++i) {
    const std::string n = std::to_string(i);
    const float x = left + kEnemyGap * static_cast<float>(i);
    Place(stage->Find("Enemy" + n), {x, rowY + 18 * std::sin(elapsed_ * 3 + static_cast<float>(i))});
    Place(stage->Find("Chain" + n), {x + kEnemyGap / 2, rowY});
  }
  // The bolt rises from the craft to the row; it strikes in bursts.
  SceneObject* rise = stage->Find("Rise");
  // Height 15, midway between -200 and the row at 230.
  Place(rise, {craftX, (rowY - 200) / 2});
  // On for the first 0.5 s of every 0.8 s, then off for 0.3 s.
  const bool striking = std::fmod(elapsed_, 0.8f) < 0.5f;
  rise->SetActive(striking);
  for (int i = 0; i + 1 < kEnemies; ++i) stage->Find("Chain" + std::to_string(i))->SetActive(striking);
}

void AdvertCard::ShowCountdown() {
  // The same limit as in Close, so the close button appears just when closing counts as watched.
  const bool over = elapsed_ >= kAdvertSeconds;
  if (skipButton) skipButton->SetActive(!over);
  if (closeButton) closeButton->SetActive(over);
  if (!countdown) return;
  if (over) {
    countdown->text = request.rewarded ? (English() ? "Reward ready: close to collect" : "奖励已就绪，关闭即可领取")
                                       : (English() ? "You can close the advert" : "可以关闭广告了");
    return;
  }
  // Rounded up, so 4.2 s left reads 5 and the last second reads 1; zero is never shown.
  const std::string left = std::to_string(static_cast<int>(std::ceil(kAdvertSeconds - elapsed_)));
  countdown->text = request.rewarded ? (English() ? "Reward in " + left + " s" : left + " 秒后获得奖励")
                                     : (English() ? "Close in " + left + " s" : left + " 秒后可关闭");
}

void AdvertCard::Close(bool watchedToEnd) {
  if (reported_) return;
  // Set before the callback and Destroy, so that neither a nested Close nor OnDestroy reports
  // again.
  reported_ = true;
  if (request.finished) request.finished(watchedToEnd && elapsed_ >= kAdvertSeconds);
  Destroy(gameObject());
}

void AdvertCard::OnDestroy() {
  // Gone with its scene before the player closed it: nothing was earned.
  if (reported_) return;
  reported_ = true;
  if (request.finished) request.finished(false);
}

// On false no card exists and the request's callback is not called; on true the result comes later
// through that callback.
bool ShowAdvertCard(services::AdvertCardRequest request) {
  Scene* scene = SceneManager::activeScene();
  if (!scene) return false;
  SceneObject* root = scene->CreateObject<RectTransform>(kAdvertCardName);
  auto* canvas = root->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = 300;  // over the notices
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->referenceResolution = {1080, 1920};
  scaler->matchWidthOrHeight = 0;
  // Takes every press meant for the screen below.
  AddImage(root, "", {0.01f, 0.02f, 0.06f, 0.96f});

  const bool en = English();
  SceneObject* frame = AddWidget(root, "Frame", At({0, 0}, {960, 1560}));
  AddImage(frame, "popup");
  AddText(frame, "Tag", en ? "AD" : "广告", TopLeft({50, -40}, {140, 60}), 30)->color = {0.6f, 0.7f, 0.8f, 1};
  AddImage(AddWidget(frame, "Icon", At({-250, 555}, {140, 140})), "icon_weapon_light_link", kBoltBlue);
  AddText(frame, "Title", en ? "LIGHT LINK" : "闪电链", At({80, 560}, {560, 120}), 76)->color = kBoltBlue;
  SceneObject* stage = nullptr;
  BuildStage(frame, stage);
  AddText(frame, "Tagline",
          en ? "One bolt chains through the whole row.\nMount it in the hangar!" : "一道闪电，连锁击穿整排敌机！\n快到机库装上它。",
          At({0, -420}, {860, 170}), 40);

  auto* card = root->AddComponent<AdvertCard>();
  // The request is moved from here on, so the code below reads card->request.
  card->request = std::move(request);
  card->stage = stage;
  card->countdown = AddText(frame, "Countdown", "", At({0, -590}, {800, 80}), 42);
  card->countdown->color = kCoinGold;
  // The button handlers hold this reference and test it before use, rather than keeping a raw
  // pointer to the card.
  const Ref<AdvertCard> self(card);
  card->skipButton = AddButton(frame, "SkipButton",
                               card->request.rewarded ? (en ? "Skip (no reward)" : "跳过（无奖励）") : (en ? "Skip" : "跳过"),
                               {{1, 1}, {1, 1}, {-60, -60}, {380, 90}, {1, 1}}, [self] {
                                 if (self) self->Close(false);
                               })->gameObject();
  card->closeButton =
      AddButton(frame, "CloseButton", "×", {{1, 1}, {1, 1}, {-50, -50}, {130, 130}, {1, 1}}, [self] {
        if (self) self->Close(true);
      })->gameObject();
  if (Text* cross = card->closeButton->Find("Text")->GetComponent<Text>()) cross->fontSize = 72;
  // Places the enemies and chains, all built at the stage's centre, and hides the close button
  // before the first Update.
  card->Refresh();
  return true;
}

}  // namespace ng::scenes::battle
