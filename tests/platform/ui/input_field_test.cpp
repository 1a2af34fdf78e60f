#include "platform/ui/input_field.h"

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace ng::test {
namespace {

class InputFieldTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    canvas = MakeCanvas();
    SceneObject* o = Widget(canvas, "Name", {0, 0}, {600, 100});
    field = o->AddComponent<InputField>();
    field->textComponent = o->CreateChild<RectTransform>("Text")->AddComponent<Text>();
    field->placeholder = o->CreateChild<RectTransform>("Placeholder")->AddComponent<Text>();
    field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
  }
  // The App outlives these members, and a focused field ends its edit as it is torn down.
  void TearDown() override {
    field->onValueChanged.RemoveAllListeners();
    field->onEndEdit.RemoveAllListeners();
    UiTest::TearDown();
  }
  SceneObject* canvas = nullptr;
  InputField* field = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TypesChineseWithinTheCharacterLimit) {
  field->SetCharacterLimit(5);
  field->InsertText("ignored");  // not focused
  EXPECT_EQ(field->text(), "");

  field->ActivateInputField();
  field->InsertText("你好");
  field->InsertText("世界和平");  // only three fit
  EXPECT_EQ(field->text(), "你好世界和");
  field->InsertText("x");
  field->Backspace();
  EXPECT_EQ(field->text(), "你好世界");
  field->InsertText("a\n\xff" "b");  // controls and invalid bytes are dropped
  EXPECT_EQ(field->text(), "你好世界a");
  for (int i = 0; i < 6; ++i) field->Backspace();
  EXPECT_EQ(field->text(), "");
  EXPECT_EQ(changes, (std::vector<std::string>{"你好", "你好世界和", "你好世界", "你好世界a", "你好世界", "你好世",
                                               "你好", "你", ""}));

  // Set from code: cut to the limit, mirrored into the label, placeholder hidden.
  field->SetText("一二三四五六");
  EXPECT_EQ(field->text(), "一二三四五");
  EXPECT_EQ(field->textComponent->text, "一二三四五");
  EXPECT_FALSE(field->placeholder->enabled());
  field->SetCharacterLimit(2);
  EXPECT_EQ(field->text(), "一二");
  EXPECT_TRUE(ends.empty());
}

TEST_F(InputFieldTest, FocusAndKeysGoThroughTheEventSystem) {
  Tap(ScreenOf({0, 0}));
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(events().wantsTextInput());
  events().InjectText("张三丰");
  events().InjectKey(UiKey::Backspace);
  events().InjectKey(UiKey::Return);
  Frames(1);
  EXPECT_EQ(field->text(), "张三");
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{"张三"}));

  // Escape restores the text from when focus began.
  Tap(ScreenOf({0, 0}));
  events().InjectText("李");
  events().InjectKey(UiKey::Escape);
  Frames(1);
  EXPECT_EQ(field->text(), "张三");
  EXPECT_EQ(ends.back(), "张三");

  // Pressing elsewhere ends the edit; typing then goes nowhere.
  Tap(ScreenOf({0, 0}));
  Tap(ScreenOf({0, 600}));
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ends.size(), 3u);
  events().InjectText("王");
  Frames(1);
  EXPECT_EQ(field->text(), "张三");

  field->SetInteractable(false);
  Tap(ScreenOf({0, 0}));
  EXPECT_FALSE(field->isFocused());
}

}  // namespace
}  // namespace ng::test
