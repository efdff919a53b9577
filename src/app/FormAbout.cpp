#include "app/FormAbout.h"

#include "widgets/WindowStyles.h"

namespace tintara {

namespace {

constexpr int kCycleSteps = 199;

}  // namespace

TGradientRotation RotationAfterSteps(TGradientRotation rotation, std::int64_t steps) {
  if (steps <= 0) return rotation;
  // The first step, as the timer takes it, brings any rotation into the cycle.
  int first = rotation - 1;
  if (first < -99) first = 99;
  // Position in the cycle counted from -99 upwards; each step goes one down.
  std::int64_t index = (first + 99 - (steps - 1) % kCycleSteps) % kCycleSteps;
  if (index < 0) index += kCycleSteps;
  return static_cast<TGradientRotation>(index - 99);
}

TForm_About::TForm_About(Application& application)
    : Form(application),
      Gradient_BG(application.Desktop(), TGradient::DesignedLater{}),
      Timer_Gradient(application) {
  BuildLayout();
  BindEvents();
  CreateHandle();
  // Made hidden: the animation sleeps until the band first shows, and nothing wakes the
  // program meanwhile.
  Timer_Gradient.Suspend();
}

TForm_About::~TForm_About() {
  // The window goes while the controls it shows are all still there.
  DestroyHandle();
}

void TForm_About::CreateParams(tintara::CreateParams& params) const {
  Form::CreateParams(params);
  // No caption, frame or system menu; partly transparent as a whole.
  params.style = styles::kWsPopup;
  params.opacity = kOpacity;
  // Owned by the main window: above it, and no taskbar button of its own.
  const Form* mainForm = App().MainForm();
  if (mainForm != nullptr && mainForm != this) params.owner = mainForm->Handle();
}

void TForm_About::FormCreate(Control& /*sender*/) {
  // A picture-less image over everything above the strip takes every click there, on
  // the labels and the icon too.
  Image_Over.SetAlign(Align::Client);
  Image_Over.BringToFront();
}

void TForm_About::FormShow(Control& /*sender*/) {
  // As wide as the primary screen at every showing, in the screen's own pixels, and
  // as high as designed at the window's scale; the first showing then centres the band
  // on the desktop.
  SetDeviceClientSize({Desktop().PrimaryScreenWidth(), Scale().ToDevice(Height())});
  // The steps slept through are taken at once, so the band opens at the phase its 30 ms
  // steps since the start give; from here it rolls on as the timer ticks.
  const std::int64_t missed = Timer_Gradient.Resume();
  if (missed > 0) Gradient_BG.SetRotation(RotationAfterSteps(Gradient_BG.Rotation(), missed));
}

void TForm_About::FormHide(Control& /*sender*/) {
  // Hidden, the animation is seen by nobody: 33 wake-ups a second all day for nothing.
  Timer_Gradient.Suspend();
}

void TForm_About::Image_OverClick(Control& /*sender*/) {
  Close();
}

void TForm_About::Image_TittleBarClick(Control& /*sender*/) {
  Close();
}

void TForm_About::FormKeyDown(Control& /*sender*/, Key& key, ShiftState /*shift*/) {
  if (key != Key::Escape && key != Key::Enter) return;
  key = Key::None;
  Close();
}

void TForm_About::Timer_GradientTimer(Timer& /*sender*/) {
  // One step of a 199-step cycle: 0, -1, ..., -99, 99, 98, ..., 1, 0. The -100 passed
  // on the way is replaced before anything is painted.
  Gradient_BG.SetRotation(static_cast<TGradientRotation>(Gradient_BG.Rotation() - 1));
  if (Gradient_BG.Rotation() < -99) Gradient_BG.SetRotation(99);
}

}  // namespace tintara
