// The three windows at display scales other than the design's: the properties that
// scaling can break, checked on the layout as it is, at 120, 144 and 192 dpi.
#include <functional>
#include <vector>

#include "FormMainFixture.h"
#include "app/FormAbout.h"
#include "widgets/Painter.h"
#include "widgets/RecordingCanvas.h"

namespace tintara {
namespace {

using headless::HeadlessBackend;

TEST(DisplayScale, OneRoundingRuleAndItsInversesKeepEveryEdgeAndPixelTogether) {
  EXPECT_EQ(DisplayScale(144).ToDevice(Rect{0, 0, 600, 202}), (Rect{0, 0, 900, 303}));
  // MulDiv's rounding: to nearest, halves away from zero.
  EXPECT_EQ(DisplayScale(144).ToDevice(1), 2);
  EXPECT_EQ(DisplayScale(144).ToDevice(-1), -2);
  EXPECT_EQ(DisplayScale(120).ToDevice(3), 4);
  for (const int dpi : {72, 96, 120, 144, 168, 192, 240}) {
    SCOPED_TRACE(dpi);
    const DisplayScale scale(dpi);
    for (int d = -40; d < 700; ++d) {
      // A device pixel belongs to exactly one design pixel's span.
      const int v = scale.ToDesign(d);
      ASSERT_LE(scale.ToDevice(v), d);
      ASSERT_GT(scale.ToDevice(v + 1), d);
    }
    for (int at = 0; at < 200; ++at) {
      for (int length = 0; length < 60; ++length) {
        // Wherever a covering length is placed, its device length is enough.
        const int design = scale.ToDesignCovering(length);
        ASSERT_GE(scale.ToDevice(at + design) - scale.ToDevice(at), length) << at << " " << length;
      }
    }
  }
}

class ScaledFormsTest : public FormMainTest, public ::testing::WithParamInterface<int> {
 protected:
  ScaledFormsTest() {
    // Texts measure in proportion to the font's pixel height, as real ones roughly do.
    backend.textMeasurer = HeadlessBackend::DefaultTextExtent;
    backend.dpi = GetParam();
    desktop.desktopBounds = {0, 0, 1280, 1024};
    desktop.primaryScreenWidth = 1280;
  }

  DisplayScale Scale() const { return DisplayScale(GetParam()); }

  static void ForEachControl(Control& root, const std::function<void(Control&)>& visit) {
    for (Control* child : root.Children()) {
      visit(*child);
      ForEachControl(*child, visit);
    }
  }

  // The properties every form keeps at its scale.
  void CheckLayout(Form& shown) {
    SCOPED_TRACE(shown.Name());
    const DisplayScale scale = Scale();
    const Size window = backend.WindowOf(shown)->Bounds().Extent();
    EXPECT_EQ(window, shown.DeviceExtent());
    // The design covers the window, and is the smallest that does where the window's
    // size was given in device pixels (the band across the screen).
    const Rect client = scale.ToDevice(shown.ClientRect());
    EXPECT_GE(client.width, window.width);
    EXPECT_GE(client.height, window.height);
    EXPECT_LT(scale.ToDevice(shown.Width() - 1), window.width);
    EXPECT_LT(scale.ToDevice(shown.Height() - 1), window.height);
    std::vector<Control*> controls;
    ForEachControl(shown, [&](Control& c) {
      if (c.Showing()) controls.push_back(&c);
    });
    for (Control* c : controls) {
      SCOPED_TRACE(c->Name());
      const Rect design = c->BoundsOnForm();
      const Rect device = scale.ToDevice(design);
      // Inside its parent, but for a picture drawn at its own size and cut off there.
      const Rect parent = scale.ToDevice(c->Parent()->BoundsOnForm());
      const bool cutOff = c->Kind() == ControlKind::Image &&
                          static_cast<const Image&>(*c).Fit() == ImageFit::TopLeft;
      if (!cutOff) {
        EXPECT_EQ(Intersection(device, parent), device);
      }
      // A label's box holds its text at the scale.
      if (c->Kind() == ControlKind::Label) {
        const auto& label = static_cast<const Label&>(*c);
        const Size text =
            HeadlessBackend::DefaultTextExtent(label.Caption(), scale.ToDevice(label.GetFont()));
        EXPECT_GE(device.width, text.width);
        EXPECT_GE(device.height, text.height);
      }
      // The pixels that hit the control are the pixels it paints: the corners of its
      // device rectangle land inside it, the pixels just beyond land outside.
      const auto lands = [&](int x, int y) { return design.Contains(scale.ToDesign(Point{x, y})); };
      EXPECT_TRUE(lands(device.left, device.top) && lands(device.Right() - 1, device.Bottom() - 1));
      EXPECT_FALSE(lands(device.left - 1, device.top) || lands(device.left, device.top - 1) ||
                   lands(device.Right(), device.Bottom() - 1) ||
                   lands(device.Right() - 1, device.Bottom()));
      // Pieces that meet in the layout meet on the screen, and none overlaps that did
      // not.
      for (Control* other : controls) {
        const Rect otherDesign = other->BoundsOnForm();
        const Rect otherDevice = scale.ToDevice(otherDesign);
        EXPECT_EQ(Intersection(design, otherDesign).Empty(),
                  Intersection(device, otherDevice).Empty())
            << other->Name();
        if (design.Right() == otherDesign.left) {
          EXPECT_EQ(device.Right(), otherDevice.left);
        }
        if (design.Bottom() == otherDesign.top) {
          EXPECT_EQ(device.Bottom(), otherDevice.top);
        }
      }
      // Docked pieces reach the window's edges.
      if (c->GetAlign() != Align::None && c->Parent() == &shown) {
        EXPECT_EQ(device.left, 0);
        EXPECT_EQ(device.Right(), client.Right());
        if (c->GetAlign() == Align::Bottom) {
          EXPECT_EQ(device.Bottom(), client.Bottom());
        }
      }
    }
    // Everything painted lies in the window, fonts at the scale.
    RecordingCanvas canvas({0, 0, window.width, window.height});
    PaintForm(shown, canvas, {0, 0, window.width, window.height});
    for (const CanvasCall& call : canvas.calls) {
      EXPECT_EQ(Intersection(call.clip, client), call.clip);
      if (call.op == CanvasCall::Op::WriteText) {
        EXPECT_GT(call.font.heightPx, 11);
      }
    }
  }

  // The outline fits the window as it is now: square bottom corners, rounded top ones.
  void CheckOutline(const Form& shown) {
    const Size w = backend.WindowOf(shown)->Bounds().Extent();
    const WindowHandle h = shown.Handle();
    EXPECT_FALSE(desktop.WindowContains(h, {0, 0}));
    EXPECT_FALSE(desktop.WindowContains(h, {w.width - 1, 0}));
    EXPECT_TRUE(desktop.WindowContains(h, {w.width / 2, 0}));
    for (int x = 0; x < w.width; ++x) ASSERT_TRUE(desktop.WindowContains(h, {x, w.height - 1}));
    for (int y = Scale().ToDevice(3); y < w.height; ++y) {
      ASSERT_TRUE(desktop.WindowContains(h, {0, y}));
      ASSERT_TRUE(desktop.WindowContains(h, {w.width - 1, y}));
    }
    EXPECT_FALSE(desktop.WindowContains(h, {w.width, w.height - 1}));
  }
};

TEST_P(ScaledFormsTest, EveryWindowKeepsItsLayoutPropertiesAndItsOutlineFitsIt) {
  TForm_Main& f = Create();
  TForm_About about(app);
  f.SetAboutWindow(&about);
  app.ShowMainFormIfWanted();
  about.Show();
  details->Show();
  CheckLayout(f);
  CheckLayout(*details);
  CheckLayout(about);
  CheckOutline(f);
  CheckOutline(*details);
  // The main window centred on the screen; the details window over it at the size the
  // main window has; the band across the screen in its pixels.
  const Rect main = backend.WindowOf(f)->Bounds();
  EXPECT_EQ(main.TopLeft(), CenteredOnDesktop(main.Extent(), desktop.desktopBounds));
  const Rect over = backend.WindowOf(*details)->Bounds();
  EXPECT_EQ(over.TopLeft(), CenteredOver(over.Extent(), main, desktop.desktopBounds));
  const Rect band = backend.WindowOf(about)->Bounds();
  EXPECT_EQ(band.width, 1280);
  EXPECT_EQ(band.height, Scale().ToDevice(210));
}

TEST_P(ScaledFormsTest, TheCapturedIconIsPickedAndSavedAsAtTheDesignScale) {
  // The same icons at 96 dpi and at this scale: the same colours written, the same
  // file bytes saved; on the screen the icon keeps its own pixels, centred in its area,
  // each pixel doubled at twice the design's DPI.
  std::vector<std::vector<ColorizationParams>> writes;
  std::vector<std::vector<std::uint8_t>> files;
  for (const int dpi : {96, GetParam()}) {
    backend.dpi = dpi;
    TForm_Main& f = Create();
    MemoryIcon icon = MemoryIcon::Solid(20, 20, 0xFF00FF00);
    icon.pixels[10 * 20 + 10] = 0xFFFF0000;
    BringWindowWithIcon(icon);
    backend.Advance(100);
    backend.saveDialogUser = [](const SaveDialogRequest&) {
      return std::optional<std::u16string>(u"C:\\icon");
    };
    headless::PressOn(f.Image_Icon);
    files.push_back(desktop.files.at(u"C:\\icon.ico"));
    writes.push_back(desktop.library.writes);
    RecordingCanvas canvas({0, 0, 2000, 2000});
    PaintForm(f, canvas, {0, 0, 2000, 2000});
    const auto icons = canvas.Calls(CanvasCall::Op::DrawBorrowedIcon);
    ASSERT_EQ(icons.size(), 1u);
    const Rect area = f.Scale().ToDevice(f.Image_Icon.BoundsOnForm());
    const int side = dpi < 192 ? 20 : 40;
    EXPECT_EQ(icons[0].rect.TopLeft(),
              (Point{area.left + (area.width - side) / 2, area.top + (area.height - side) / 2}));
    EXPECT_EQ(icons[0].rect.width, dpi < 192 ? 0 : side);
    if (details) form->AttachDetails(nullptr);
    details.reset();
    form.reset();
    desktop.library.writes.clear();
    desktop.files.clear();
  }
  EXPECT_EQ(files[0], files[1]);
  EXPECT_EQ(writes[0].size(), 1u);
  EXPECT_EQ(writes[0], writes[1]);
}

TEST_P(ScaledFormsTest, MovedToAnotherScaleAWindowTakesTheSuggestionAndLaysOutAgain) {
  backend.dpi = 96;
  TForm_Main& f = Create();
  app.ShowMainFormIfWanted();
  headless::MovePointerTo(f.Label_Color_Mode);
  backend.Advance(800);
  ASSERT_TRUE(backend.hintWindow.has_value());

  const DisplayScale scale = Scale();
  const Rect suggested{40, 50, scale.ToDevice(600), scale.ToDevice(202)};
  f.DpiChanged(GetParam(), suggested);
  EXPECT_EQ(backend.WindowOf(f)->Bounds(), suggested);
  EXPECT_EQ(f.Dpi(), GetParam());
  backend.Advance(300);
  EXPECT_FALSE(backend.hintWindow.has_value()) << "the hint of the old scale closes";
  CheckLayout(f);
  CheckOutline(f);
  EXPECT_EQ(f.Label_Color_Mode.Bounds().Right(), 448);

  // Back under the pointer, the hint opens at the new scale where the pointer is.
  const Point at = headless::CenterOf(f.Label_Color_Mode);
  headless::MovePointer(f, at);
  backend.Advance(800);
  ASSERT_TRUE(backend.hintWindow.has_value());
  EXPECT_EQ(backend.hintWindow->dpi, GetParam());
  EXPECT_EQ(backend.hintWindow->position,
            (Point{40 + scale.ToDevice(at.x), 50 + scale.ToDevice(at.y)}));
}

TEST_P(ScaledFormsTest, TheDottedSplitterIsDrawnAsDotsOfTheScaledLength) {
  TForm_Main& f = Create();
  const DisplayScale scale = Scale();
  const Rect line = scale.ToDevice(f.Shape_Splitter.BoundsOnForm());
  RecordingCanvas canvas({0, 0, 2000, 2000});
  PaintForm(f, canvas, line);
  int dots = 0;
  int lastRight = line.left;
  for (const CanvasCall& call : canvas.Calls(CanvasCall::Op::FillRect)) {
    if (call.color != 0xC0C0C0 || call.rect.top != line.top) continue;
    ++dots;
    EXPECT_EQ(call.rect.height, line.height);
    EXPECT_GE(call.rect.width, scale.ToDevice(3) - 1);
    EXPECT_GT(call.rect.left, dots == 1 ? line.left - 1 : lastRight) << "a gap between dots";
    lastRight = call.rect.Right();
  }
  EXPECT_EQ(dots, (550 + 5) / 6);
  EXPECT_LE(lastRight, line.Right());
}

INSTANTIATE_TEST_SUITE_P(AtDisplayScales, ScaledFormsTest, ::testing::Values(120, 144, 192));

}  // namespace
}  // namespace tintara
