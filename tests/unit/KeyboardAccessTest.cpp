// The windows from the keyboard and for screen readers: the focus order and its wrap,
// Space and Enter as a click, the focus cues that wait for the keyboard, the keys of the
// About band and the details window, and what a screen reader is told.
#include <vector>

#include "FormMainFixture.h"
#include "app/FormAbout.h"
#include "widgets/Accessibility.h"

namespace tintara {
namespace {

using headless::PressOn;

ShiftState WithShift() {
  ShiftState shift;
  shift.shift = true;
  return shift;
}

TEST_F(FormMainTest, TabVisitsWhatActsInReadingOrderAndWrapsBothWays) {
  TForm_Main& f = Create();
  f.Show();
  EXPECT_EQ(f.ActiveControl(), nullptr);
  std::vector<const Control*> visited;
  for (int i = 0; i < 9; ++i) {
    EXPECT_TRUE(f.KeyDown(Key::Tab, {}));
    visited.push_back(f.ActiveControl());
  }
  EXPECT_EQ(visited,
            (std::vector<const Control*>{
                &f.Image_Tittle, &f.Label_About, &f.Label_Minimize, &f.Label_Close, &f.Image_Icon,
                &f.Shape_Color, &f.Label_Color_Mode, &f.CheckBox_Autostart, &f.Image_Tittle}));
  f.KeyDown(Key::Tab, WithShift());
  EXPECT_EQ(f.ActiveControl(), &f.CheckBox_Autostart);
  // A control that cannot take the focus now is passed over.
  f.Label_Color_Mode.SetEnabled(false);
  f.KeyDown(Key::Tab, WithShift());
  EXPECT_EQ(f.ActiveControl(), &f.Shape_Color);
  // Screen readers heard of every move, the window having the focus.
  const headless::HeadlessWindow& window = *backend.WindowOf(f);
  ASSERT_EQ(window.focusEvents.size(), 11u);
  EXPECT_EQ(window.focusEvents.front(), &f.Image_Tittle);
  // Ctrl+Tab is not the form's.
  ShiftState ctrl;
  ctrl.ctrl = true;
  EXPECT_FALSE(f.KeyDown(Key::Tab, ctrl));
}

TEST_F(FormMainTest, SpaceAndEnterActAsAClickOnTheFocusedControl) {
  TForm_Main& f = Create();
  f.Show();
  EXPECT_FALSE(f.KeyDown(Key::Space, {})) << "nothing has the focus yet";
  f.SetActiveControl(&f.Label_Color_Mode);
  f.KeyDown(Key::Space, {});
  EXPECT_EQ(f.Label_Color_Mode.Caption(), u"(most used color)");
  f.KeyDown(Key::Enter, {});
  EXPECT_EQ(f.Label_Color_Mode.Caption(), u"(use center color)");
  // The swatch acts on a press, as with the mouse.
  f.SetActiveControl(&f.Shape_Color);
  f.KeyDown(Key::Enter, {});
  EXPECT_EQ(backend.colorDialogs.size(), 1u);
  f.SetActiveControl(&f.CheckBox_Autostart);
  f.KeyDown(Key::Space, {});
  EXPECT_TRUE(f.CheckBox_Autostart.Checked());
  f.KeyDown(Key::Enter, {});
  EXPECT_FALSE(f.CheckBox_Autostart.Checked());
  // "_" by the keyboard: the window goes to the notification area.
  f.SetActiveControl(&f.Label_Minimize);
  f.KeyDown(Key::Enter, {});
  EXPECT_FALSE(backend.WindowOf(f)->IsVisible());
  EXPECT_NE(backend.ShownIcon(f.TrayIcon), nullptr);
}

TEST_F(FormMainTest, TheFocusRectangleWaitsForTheKeyboardAndTheFocusedWindow) {
  TForm_Main& f = Create();
  f.Show();
  // The mouse gives the icon the focus, and nothing shows it.
  PressOn(f.Image_Icon, MouseButton::Right);
  EXPECT_EQ(f.ActiveControl(), &f.Image_Icon);
  EXPECT_FALSE(f.FocusCuesShown());
  EXPECT_EQ(f.FocusCueRect(), std::nullopt);
  headless::HeadlessWindow& window = *backend.WindowOf(f);
  window.invalidated.clear();
  f.KeyDown(Key::Tab, {});
  EXPECT_TRUE(f.FocusCuesShown());
  // Around the swatch (464 + 9, 68 + 10, 16 x 16), a pixel out, painted again.
  const Rect around{472, 77, 18, 18};
  EXPECT_EQ(f.FocusCueRect(), around);
  EXPECT_NE(std::find(window.invalidated.begin(), window.invalidated.end(), around),
            window.invalidated.end());
  // A native control draws its own; an inactive window shows none.
  f.SetActiveControl(&f.CheckBox_Autostart);
  EXPECT_EQ(f.FocusCueRect(), std::nullopt);
  f.SetActiveControl(&f.Label_Close);
  f.WindowFocusChanged(false);
  EXPECT_EQ(f.FocusCueRect(), std::nullopt);
  f.WindowFocusChanged(true);
  EXPECT_EQ(f.FocusCueRect(), (Rect{578, 8, 11, 18}));
}

TEST_F(FormMainTest, EscAndEnterCloseTheAboutBandAsAClickAboveItsStripDoes) {
  TForm_Main& f = Create();
  TForm_About about(app);
  f.SetAboutWindow(&about);
  f.Show();
  std::vector<bool> closedBySpace;
  backend.modalUser = [&](Form& shown) {
    shown.KeyDown(Key::Space, {});
    closedBySpace.push_back(shown.ModalLoopDone());
    shown.KeyDown(closedBySpace.size() == 1 ? Key::Escape : Key::Enter, {});
    EXPECT_TRUE(shown.ModalLoopDone());
  };
  f.SetActiveControl(&f.Label_About);
  f.KeyDown(Key::Enter, {});
  f.KeyDown(Key::Space, {});
  EXPECT_EQ(backend.modalForms, (std::vector<const Form*>{&about, &about}));
  EXPECT_EQ(closedBySpace, (std::vector<bool>{false, false}));
  EXPECT_FALSE(about.Visible());
  // Back in the main window the focus is where it was.
  EXPECT_EQ(f.ActiveControl(), &f.Label_About);
}

TEST_F(FormMainTest, TheDetailsWindowTabsBetweenTheLogAndItsXAndEscHidesIt) {
  Create();
  TForm_Details& d = *details;
  d.Show();
  EXPECT_EQ(d.ActiveControl(), &d.Memo_Log);
  d.KeyDown(Key::Tab, {});
  EXPECT_EQ(d.ActiveControl(), &d.Label_Close);
  d.KeyDown(Key::Tab, {});
  EXPECT_EQ(d.ActiveControl(), &d.Memo_Log);
  d.KeyDown(Key::Escape, {});
  EXPECT_FALSE(d.Visible());
  d.Show();
  d.SetActiveControl(&d.Label_Close);
  d.KeyDown(Key::Enter, {});
  EXPECT_FALSE(d.Visible());
}

TEST_F(FormMainTest, ScreenReadersHearTheActionsTheModeAndTheLog) {
  TForm_Main& f = Create();
  f.Show();
  EXPECT_EQ(DescribeAccessible(f.Shape_Color).defaultAction, u"Click");
  EXPECT_EQ(DescribeAccessible(f.CheckBox_Autostart).defaultAction, u"Check");
  EXPECT_TRUE(DescribeAccessible(f.Label_Tittle).defaultAction.empty()) << "it does nothing";
  // The mode text is named by what it shows, and a new mode is announced.
  headless::HeadlessWindow& window = *backend.WindowOf(f);
  window.nameChanges.clear();
  f.PerformClick(f.Label_Color_Mode);
  EXPECT_EQ(DescribeAccessible(f.Label_Color_Mode).name, u"(most used color)");
  EXPECT_EQ(window.nameChanges, (std::vector<const Control*>{&f.Label_Color_Mode}));
  // The details window's log is a read-only text whose value is its lines.
  details->Memo_Log.Append(u"one");
  details->Memo_Log.Append(u"two");
  EXPECT_TRUE(DescribeAccessible(details->Memo_Log).readOnly);
  EXPECT_EQ(AccessibleValue(details->Memo_Log), u"one\r\ntwo");
}

}  // namespace
}  // namespace tintara
