// The About window on the memory desktop: its click catcher, its width at each showing,
// the animation step and the modal showing from the main window's "?".
#include <gtest/gtest.h>

#include "FormMainFixture.h"
#include "app/FormAbout.h"

namespace tintara {
namespace {

using headless::PressOn;

// Splits a TColor into an RGBQUAD so it can be compared with a pattern pixel: bits 16 to 23 fill
// the first field, bits 8 to 15 the second, the low byte the third, and the reserved byte is zero;
// 0xF0F0F0 gives 0xF0 in all three.
tagRGBQUAD Quad(TColor c) {
  return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
          static_cast<std::uint8_t>(c), 0};
}

class FormAboutTest : public FormMainTest {
 protected:
  // Index 15 of the memory desktop's system colours gets a known value, so the gradient's far band
  // can be checked against Quad(kButtonFace).
  FormAboutTest() { desktop.systemColors[15] = kButtonFace; }

  static constexpr TColor kButtonFace = 0xF0F0F0;
};

TEST_F(FormAboutTest, AClickAnywhereAboveTheBottomStripLandsOnTheClickCatcher) {
  Form mainForm(app);
  mainForm.CreateHandle();
  TForm_About about(app);
  // Children() runs from bottom to top, so the catcher being last is what makes every point it
  // covers resolve to it.
  ASSERT_EQ(about.Children().back(), &about.Image_Over) << "on top of every control";
  EXPECT_EQ(about.Image_Over.Bounds(), (Rect{0, 0, 559, 204}));
  EXPECT_EQ(about.Gradient_BG.Bounds(), (Rect{0, 0, 559, 204}));
  EXPECT_EQ(about.Shape_Bottom.Bounds(), (Rect{0, 204, 559, 6}));
  const std::vector<const Control*> below = {&about.Label_Tittle, &about.Label9,
                                             &about.Image_TittleIcon, &about.Gradient_BG};
  for (const Control* over : below) {
    EXPECT_EQ(about.ControlAt(headless::CenterOf(*over)), &about.Image_Over) << over->Name();
  }
  // The strip starts at row 204: row 207 lies on it, and row 203 is still the catcher's bottom
  // row.
  EXPECT_EQ(about.ControlAt({300, 207}), &about.Shape_Bottom);
  EXPECT_EQ(about.ControlAt({300, 203}), &about.Image_Over);
  EXPECT_EQ(about.App().MainForm(), &mainForm);
}

TEST_F(FormAboutTest, EveryShowingMakesItAsWideAsThePrimaryScreenOnlyTheFirstCentresIt) {
  Form mainForm(app);
  mainForm.CreateHandle();
  TForm_About about(app);
  desktop.primaryScreenWidth = 1366;
  desktop.desktopBounds = {0, 0, 1366, 768};
  about.Show();
  // The first showing centres it vertically, (768 - 210) / 2 = 279, and across, (1366 - 1366) / 2
  // = 0.
  EXPECT_EQ(backend.WindowOf(about)->Bounds(), (Rect{0, 279, 1366, 210}));
  EXPECT_EQ(about.Gradient_BG.Bounds(), (Rect{0, 0, 1366, 204}));
  EXPECT_EQ(about.Shape_Bottom.Bounds(), (Rect{0, 204, 1366, 6}));
  EXPECT_EQ(about.Label5.Left(), 289) << "labels keep their place";
  about.Hide();

  desktop.primaryScreenWidth = 1920;
  desktop.desktopBounds = {0, 0, 3286, 1080};
  // After the move, the second showing keeps {5, 6} and only widens to 1920, the primary screen's
  // width rather than the 3286-wide desktop.
  about.MoveTo({5, 6});
  about.Show();
  EXPECT_EQ(backend.WindowOf(about)->Bounds(), (Rect{5, 6, 1920, 210}));
}

TEST_F(FormAboutTest, TheTimerRollsTheBandsThroughA199StepCycleWhileShown) {
  Form mainForm(app);
  mainForm.CreateHandle();
  TForm_About about(app);
  about.Show();
  TGradient& g = about.Gradient_BG;
  const PatternBitmap& pattern = g.Pattern();
  ASSERT_EQ(pattern.Width(), 1);
  ASSERT_EQ(pattern.Height(), 256);
  EXPECT_EQ(pattern.Pixels().capacity(), 256u) << "the defaults' 362 x 362 was never built";
  EXPECT_EQ(pattern.Pixel(0, 0), Quad(TForm_About::kLightBlue));
  EXPECT_EQ(pattern.Pixel(0, 255), Quad(kButtonFace));

  // Each step takes 30 ms. The rotation runs 0, -1 and on to -99, jumps to 99, then counts down to
  // 0, which is 99 + 1 + 99 = 199 steps per cycle.
  backend.Advance(30 * 99);
  EXPECT_EQ(g.Rotation(), -99);
  EXPECT_EQ(pattern.Pixel(0, 0), Quad(kButtonFace));
  EXPECT_EQ(pattern.Pixel(0, 252), Quad(TForm_About::kLightBlue)) << "the light band, low down";
  backend.Advance(30);
  EXPECT_EQ(g.Rotation(), 99);
  EXPECT_EQ(pattern.Pixel(0, 0), Quad(TForm_About::kLightBlue));
  EXPECT_EQ(pattern.Pixel(0, 3), Quad(kButtonFace)) << "the button-face band, high up";
  backend.Advance(30 * 98);
  EXPECT_EQ(g.Rotation(), 1);
  backend.Advance(30);
  EXPECT_EQ(g.Rotation(), 0);
  EXPECT_EQ(pattern.Pixel(0, 255), Quad(kButtonFace));
}

TEST_F(FormAboutTest, HiddenNoTimerRunsAndTheBandOpensAtThePhaseOfItsStepsSinceTheStart) {
  Form mainForm(app);
  mainForm.CreateHandle();
  TForm_About about(app);
  TGradient& g = about.Gradient_BG;
  const std::int64_t start = backend.Now();
  const auto openAt = [&](std::int64_t ms) { backend.Advance(start + ms - backend.Now()); };

  // This is 29 ms short of step 100, so exactly 99 whole steps have passed when the window is
  // shown.
  openAt(30 * 99 + 29);
  EXPECT_EQ(backend.RunningTimers(), 0u);
  EXPECT_EQ(g.Rotation(), 0) << "nothing stepped while hidden";
  about.Show();
  EXPECT_EQ(g.Rotation(), -99) << "99 whole steps since the start";
  EXPECT_EQ(g.Pattern().Pixel(0, 252), Quad(TForm_About::kLightBlue));
  openAt(30 * 100 + 29);
  EXPECT_EQ(g.Rotation(), 99) << "and it rolls on while shown";
  about.Hide();
  EXPECT_EQ(backend.RunningTimers(), 0u);

  // Hidden across fifty-odd cycles: opened where an unbroken run would be.
  openAt(30 * 199 * 51);
  // 199 × 51 steps is a whole number of cycles, so the phase is back at 0.
  about.Show();
  EXPECT_EQ(g.Rotation(), 0);
  openAt(30 * (199 * 51 + 1));
  EXPECT_EQ(g.Rotation(), -1);
  about.Hide();
  // 199 × 60 + 150 steps leaves 150 steps into a cycle. Past step 99 the rotation is 199 minus the
  // step, so 49, and the extra 7 ms is less than one step.
  openAt(30 * (199 * 60 + 150) + 7);
  about.Show();
  EXPECT_EQ(g.Rotation(), 49);
}

TEST_F(FormAboutTest, TheQuestionMarkShowsItModallyUntilAClickAboveTheStrip) {
  TForm_Main& main = Create();
  TForm_About about(app);
  main.SetAboutWindow(&about);
  std::vector<TGradientRotation> seen;
  backend.modalUser = [&](Form& shown) {
    EXPECT_EQ(&shown, &about);
    EXPECT_TRUE(backend.WindowOf(about)->IsVisible());
    backend.Advance(300);  // the animation goes on inside the modal loop
    seen.push_back(about.Gradient_BG.Rotation());
    PressOn(about.Shape_Bottom);
    EXPECT_FALSE(about.ModalLoopDone()) << "the strip does not close it";
    PressOn(about.Label7);
    EXPECT_TRUE(about.ModalLoopDone());
  };
  PressOn(main.Label_About);
  EXPECT_FALSE(about.Visible());
  EXPECT_FALSE(backend.WindowOf(about)->IsVisible());
  PressOn(main.Label_About);
  EXPECT_EQ(backend.modalForms, (std::vector<const Form*>{&about, &about}));
  // 300 ms is 10 steps, giving -10. The second showing opens 600 ms after the clock's start, so 20
  // steps and -20, not a fresh -10.
  EXPECT_EQ(seen, (std::vector<TGradientRotation>{-10, -20}));
  EXPECT_FALSE(app.Terminated());
}

}  // namespace
}  // namespace tintara
