/*
 * Taps three tabs that share a toggle group and checks which are on, the order of their change
 * reports and the tint of their check marks. The set-up puts the group on the canvas and joins the
 * tabs to it, but the first tab is only turned on once a frame has run. Tests therefore run one
 * frame before they rely on that state.
 */
#include "platform/ui/toggle.h"

#include <string>
#include <vector>

#include "ui_fixture.h"

namespace ng::test {
namespace {

class ToggleTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas();
    group = canvas->AddComponent<ToggleGroup>();
    for (int i = 0; i < 3; ++i) {
      SceneObject* o = Widget(canvas, "Tab" + std::to_string(i), {-300.0f + 300 * i, 0}, {200, 100});
      Toggle* t = o->AddComponent<Toggle>();
      SceneObject* check = o->CreateChild<RectTransform>("Check");
      t->graphic = check->AddComponent<Image>();
      t->SetGroup(group);
      // Logs the tab index and its new state, so "0-" means tab 0 went off; the order of entries
      // is part of what is checked.
      t->onValueChanged.AddListener([this, i](bool on) { heard.push_back(std::to_string(i) + (on ? "+" : "-")); });
      tabs.push_back(t);
    }
  }
  // Must use the same spacing as SetUp: tab 2 is at canvas x 300, screen x 840.
  void TapTab(int i) { Tap(ScreenOf({-300.0f + 300 * i, 0})); }

  SceneObject* canvas = nullptr;
  ToggleGroup* group = nullptr;
  std::vector<Toggle*> tabs;
  std::vector<std::string> heard;
};

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
  Frames(1);  // the group's Start turns the first one on
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_EQ(heard, (std::vector<std::string>{"0+"}));

  heard.clear();
  TapTab(1);
  EXPECT_FALSE(tabs[0]->isOn());
  EXPECT_TRUE(tabs[1]->isOn());
  // The old tab reports off before the new one reports on.
  EXPECT_EQ(heard, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{tabs[1]}));
  EXPECT_EQ(tabs[0]->graphic->tint().a, 0);
  EXPECT_EQ(tabs[1]->graphic->tint().a, 1);

  // The one that is on stays on, and says so again.
  heard.clear();
  TapTab(1);
  EXPECT_TRUE(tabs[1]->isOn());
  EXPECT_EQ(heard, (std::vector<std::string>{"1+"}));

  // Quiet changes still keep the group exclusive.
  heard.clear();
  tabs[2]->SetIsOnWithoutNotify(true);
  EXPECT_FALSE(tabs[1]->isOn());
  EXPECT_TRUE(heard.empty());

  // With this set, tapping the tab that is on turns it off instead of reporting it on again.
  group->allowSwitchOff = true;
  TapTab(2);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(heard, (std::vector<std::string>{"2-"}));
}

TEST_F(ToggleTest, MembersLeaveWhenDisabledAndTogglesWorkAlone) {
  Frames(1);
  tabs[0]->gameObject()->SetActive(false);
  // Tab 0 is out of the group while inactive, so turning tab 1 on does not switch it off.
  tabs[1]->SetIsOn(true);
  tabs[0]->gameObject()->SetActive(true);  // back in, on: it wins, the other goes off
  EXPECT_TRUE(tabs[0]->isOn());
  EXPECT_FALSE(tabs[1]->isOn());

  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());

  tabs[2]->SetGroup(nullptr);
  // Starting from off, three taps go on, off, on.
  TapTab(2);
  TapTab(2);
  TapTab(2);
  EXPECT_TRUE(tabs[2]->isOn());
  tabs[2]->SetInteractable(false);
  TapTab(2);
  EXPECT_TRUE(tabs[2]->isOn());
}

}  // namespace
}  // namespace ng::test
