/*
 * Drives a slider with simulated pointer presses and moves and checks its value, the anchors of
 * its fill and handle, and the changes it reports. The fill and handle sit in areas stretched over
 * the whole track, so an anchor fraction maps straight to a screen x. Gestures run a frame each,
 * so the value can be read right after them.
 */
#include "platform/ui/slider.h"

#include <vector>

#include "ui_fixture.h"

namespace ng::test {
namespace {

// A 600-pixel track across the screen centre: x 240..840 on the screen.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    MakeEventSystem();
    SceneObject* canvas = MakeCanvas();
    SceneObject* o = Widget(canvas, "Volume", {0, 0}, {600, 40});
    slider = o->AddComponent<Slider>();
    RectTransform* fillArea = Stretch(o, "Fill Area");
    fill = RT(fillArea->gameObject()->CreateChild<RectTransform>("Fill"));
    // No size of its own: the anchors the slider writes alone decide how much is filled.
    fill->SetSizeDelta({0, 0});
    RectTransform* slideArea = Stretch(o, "Handle Slide Area");
    handle = RT(slideArea->gameObject()->CreateChild<RectTransform>("Handle"));
    handle->gameObject()->AddComponent<Image>();
    handle->SetSizeDelta({40, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }
  static RectTransform* Stretch(SceneObject* parent, std::string name) {
    RectTransform* rt = RT(parent->CreateChild<RectTransform>(std::move(name)));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return rt;
  }
  // Fractions beyond 0..1 give points off the track; At(1.5f) is x 1140, used to check clamping.
  static Vector2 At(float fraction) { return {240 + 600 * fraction, 960}; }

  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> heard;
};

TEST_F(SliderTest, PressJumpsAndDragFollowsThePointer) {
  Down(At(0.25f));
  EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
  EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-4f);
  EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
  EXPECT_NEAR(handle->position().x, At(0.25f).x, 1e-2f);

  MoveTo(At(0.27f));  // no drag threshold for sliders
  EXPECT_NEAR(slider->value(), 0.27f, 1e-4f);
  MoveTo(At(1.5f));
  EXPECT_EQ(slider->value(), 1);
  Up(At(1.5f));
  // One report each for 0.25, 0.27 and 1; the release at the same point adds none.
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard.back(), 1);

  // Gripping the handle keeps the grip: no jump to the pointer.
  slider->SetValue(0.5f);
  // The handle is 40 wide around x 540, so x 550 lands on it. The 10-pixel offset is kept through
  // the drag: pointer x 610 means handle x 600, or 0.6.
  Down(At(0.5f) + Vector2(10, 0));
  EXPECT_NEAR(slider->value(), 0.5f, 1e-4f);
  MoveTo(At(0.6f) + Vector2(10, 0));
  Up(At(0.6f) + Vector2(10, 0));
  EXPECT_NEAR(slider->value(), 0.6f, 1e-4f);
}

TEST_F(SliderTest, RangeWholeNumbersDirectionAndInteractable) {
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  // 0.33 of 10 is 3.3, rounded to 3.
  Tap(At(0.33f));
  EXPECT_EQ(slider->value(), 3);
  EXPECT_NEAR(slider->normalizedValue(), 0.3f, 1e-5f);
  slider->SetValue(42);
  EXPECT_EQ(slider->value(), 10);
  slider->SetMaxValue(5);
  EXPECT_EQ(slider->value(), 5);

  slider->SetDirection(Slider::Direction::RightToLeft);
  // Counted from the right, 0.2 is 0.8 of the range, and 0.8 × 5 is 4. The fill now grows from the
  // right edge, so its min anchor moves.
  Tap(At(0.2f));
  EXPECT_EQ(slider->value(), 4);
  EXPECT_NEAR(fill->anchorMin().x, 0.2f, 1e-4f);

  slider->SetInteractable(false);
  Tap(At(0.9f));
  EXPECT_EQ(slider->value(), 4);
}

}  // namespace
}  // namespace ng::test
