// The leaderboard panel, laid out for a 1080 × 1920 reference canvas: two
// tabs over one list area; each tab carries its own scrolling board, and the
// tab switched on is drawn last, so its board covers the other's.
#include "scenes/start/rank_panel.h"

#include <string>

#include "online/rank.h"
#include "online/rank_board.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "scenes/art/ui_palette.h"
#include "scenes/battle/widgets.h"

namespace ng::scenes::start {
namespace {

using namespace battle;
using namespace art::ui_palette;

constexpr int kTemplateRows = 10;
constexpr float kRowPitch = 124;
constexpr Vector2 kRowSize{820, 110};
// The list area in the popup's units, and the two tabs above it.
constexpr Vector2 kBoardCentre{0, -70}, kBoardSize{880, 1300};
constexpr Vector2 kTabSize{380, 110};
constexpr float kTabY = 660;
constexpr Color kBoardGlass{0.05f, 0.09f, 0.2f, 1};
constexpr Color kRowGlass{0.1f, 0.18f, 0.34f, 1};
constexpr Color kTabIdle{0.12f, 0.2f, 0.36f, 1};
constexpr Color kSilver{0.8f, 0.84f, 0.9f, 1};
constexpr Color kBronze{0.85f, 0.55f, 0.3f, 1};

Color MedalColour(int rank) {
  switch (rank) {
    case 1: return kGold;
    case 2: return kSilver;
    case 3: return kBronze;
    default: return kCyan;
  }
}

// Row `rank` (from 1), hung from the top of the board.
void AddRow(SceneObject* board, int rank) {
  const Layout row{{0.5f, 1}, {0.5f, 1}, {0, -kRowPitch / 2 - 10 - kRowPitch * static_cast<float>(rank - 1)}, kRowSize,
                   {0.5f, 0.5f}};
  SceneObject* o = AddWidget(board, std::to_string(rank), row);
  AddImage(o, "tile_frame", kRowGlass)->raycastTarget = false;
  SceneObject* medal = AddWidget(o, "Medal", At({-345, 0}, {110, 84}));
  AddImage(medal, "button", MedalColour(rank))->raycastTarget = false;
  AddText(medal, "Text", std::to_string(rank), Stretch(), 40);
  SceneObject* user = AddWidget(o, "UserImage", At({60, 0}, {660, 100}));
  Text* name = AddText(user, "NameText", "", At({-90, 0}, {460, 90}), 38);
  name->alignment = TextAnchor::MiddleLeft;
  Text* score = AddText(user, "ScoreText", "", At({230, 0}, {200, 90}), 38);
  score->alignment = TextAnchor::MiddleRight;
  score->color = kGold;
}

// A tab with its label, its lit state and the board it carries.
Toggle* AddTab(SceneObject* group, const char* name, float x) {
  SceneObject* tab = AddWidget(group, name, At({x, kTabY}, kTabSize));
  Image* idle = AddImage(tab, "button", kTabIdle);
  auto* toggle = tab->AddComponent<Toggle>();
  toggle->targetGraphic = idle;
  SceneObject* lit = AddWidget(tab, "Checkmark", Stretch());
  Image* litImage = AddImage(lit, "button", kCyan);
  litImage->raycastTarget = false;
  toggle->graphic = litImage;
  AddText(tab, "Text", "", Stretch(), 44)->color = kWhite;
  toggle->SetGroup(group->GetComponent<ToggleGroup>());

  // The board sits over the list area whichever tab carries it.
  SceneObject* board = AddWidget(tab, "Board", At(kBoardCentre - Vector2{x, kTabY}, kBoardSize));
  // Opaque, so the board in front hides the one behind.
  AddImage(board, "", kBoardGlass);
  board->AddComponent<RectMask2D>();
  SceneObject* content = AddWidget(board, "Content", {{0, 1}, {1, 1}, {0, 0}, {0, kBoardSize.y}, {0.5f, 1}});
  for (int rank = 1; rank <= kTemplateRows; ++rank) AddRow(content, rank);
  auto* scroll = board->AddComponent<ScrollRect>();
  scroll->content = static_cast<RectTransform*>(content->transform());
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  // Both languages: the scene is built once, the language can change later.
  Text* warn = AddText(board, "WarnText", "暂无排行数据\nNo rankings yet", At({0, 0}, {800, 200}), 44);
  warn->color = kCyan;
  warn->gameObject()->SetActive(false);
  content->AddComponent<RankBoard>()->warnText = warn;
  return toggle;
}

}  // namespace

SceneObject* BuildRankPanel(SceneObject* startScreen) {
  SceneObject* rank = AddWidget(startScreen, "Rank", Stretch());
  AddImage(rank, "panel", {0, 0, 0, 0.8f});
  SceneObject* popup = AddWidget(rank, "PopupPanel", At({0, 0}, {960, 1560}));
  AddImage(popup, "popup");
  SceneObject* group = AddWidget(popup, "ToggleGroup", Stretch());
  group->AddComponent<ToggleGroup>();
  AddTab(group, "Toggle_Endless", 200)->SetIsOnWithoutNotify(false);
  // Normal is shown first: on, and last so its board covers the Endless one.
  AddTab(group, "Toggle_Common", -200)->SetIsOnWithoutNotify(true);
  AddButton(popup, "CloseButton", "×", {{1, 1}, {1, 1}, {10, 10}, {100, 100}, {1, 1}}, [ref = Ref<SceneObject>(rank)] {
    if (ref) ref->SetActive(false);
  });
  rank->AddComponent<Rank>();
  rank->SetActive(false);
  return rank;
}

}  // namespace ng::scenes::start
