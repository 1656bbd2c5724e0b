// The phone as drawn: where it lies on canvases tall and wide, its frame
// upright or turned, the wallpaper on the home screen only, the status bar,
// the badges on the launcher and on the phone key, the app switcher's
// entries, and taps that land after the screen turned.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "phone_rig.h"

namespace lomberhal::testing {
namespace {

struct Placement {
  int width, height;  // screen pixels
  bool wide;
  float scale;        // phone units to canvas units
  float left, top;    // the phone's corner on the canvas
};
// Shorter side 400 units; at most 1.11 and 8 units of margin.
const std::array<Placement, 4> Placements{{
    {1080, 2400, false, 1.11f, (400 - 342 * 1.11f) / 2, (2400 / 2.7f - 692 * 1.11f) / 2},
    {2400, 1080, true, 384.0f / 396, (2400 / 2.7f - 798 * 384.0f / 396) / 2, 8},
    {1280, 800, true, 624.0f / 798, 0 + 8, (400 - 396 * 624.0f / 798) / 2},
    {720, 1280, false, (1280 / 1.8f - 16) / 692, (400 - 342 * (1280 / 1.8f - 16) / 692) / 2, 8},
}};

const HudOp* FramePicture(const RecordingDrawing& d) {
  for (const HudOp& op : d.ops)
    if (op.kind == HudOp::PictureOp && op.picture == &d.frame) return &op;
  return nullptr;
}
const HudOp* WallpaperPicture(const RecordingDrawing& d) {
  for (const HudOp& op : d.ops)
    if (op.kind == HudOp::PictureOp && op.picture == &d.wallpaper) return &op;
  return nullptr;
}

TEST(PhonePlacement, CentredScaledAndTurnedOnTallAndWideCanvases) {
  for (const Placement& c : Placements) {
    PhoneRig rig(c.width, c.height);
    rig.StartInPlay();
    GarageHud& hud = rig.Hud();
    hud.OpenPhone();
    rig.Paint();
    const GarageHud::PhonePlacement at = hud.PlacePhone();
    EXPECT_EQ(hud.phoneWide, c.wide) << c.width;
    EXPECT_NEAR(at.scale, c.scale, 1e-4) << c.width;
    EXPECT_NEAR(at.offset.x, c.left, 1e-3) << c.width;
    EXPECT_NEAR(at.offset.y, c.top, 1e-3) << c.width;

    // The frame covers the phone: upright, or a portrait picture turned a
    // quarter to the left about the phone's centre.
    const HudOp* frame = FramePicture(*rig.drawing);
    ASSERT_NE(frame, nullptr);
    const glm::vec2 size = c.wide ? GarageHud::LandscapePhone : GarageHud::PortraitPhone;
    if (c.wide) {
      EXPECT_EQ(frame->degrees, -90.0f);
      EXPECT_EQ(frame->rect, (engine::Rect{size.x / 2 - size.y / 2, size.y / 2 - size.x / 2, size.y, size.x}));
    } else {
      EXPECT_EQ(frame->degrees, 0.0f);
      EXPECT_EQ(frame->rect, (engine::Rect{0, 0, size.x, size.y}));
    }
    EXPECT_NEAR(frame->transform.scale.x, hud.Scale() * c.scale, 1e-4);
    EXPECT_NEAR(frame->transform.translate.x, hud.Ox() + hud.Scale() * c.left, 1e-2);
    EXPECT_NEAR(frame->transform.translate.y, hud.Oy() + hud.Scale() * c.top, 1e-2);
    // The frame is the last thing of the phone: nothing of it draws over it.
    EXPECT_EQ(&rig.drawing->ops.back(), frame) << c.width;

    // The wallpaper covers the display inside the bezel, with its corners.
    const HudOp* wall = WallpaperPicture(*rig.drawing);
    ASSERT_NE(wall, nullptr);
    const float a = size.x * (c.wide ? 0.011f : 0.032f), b = size.y * (c.wide ? 0.032f : 0.011f);
    EXPECT_NEAR(wall->rect.x, a, 1e-4);
    EXPECT_NEAR(wall->rect.y, b, 1e-4);
    EXPECT_NEAR(wall->rect.w, size.x - 2 * a, 1e-3);
    EXPECT_NEAR(wall->radius, std::min(size.x - 2 * a, size.y - 2 * b) * 0.135f, 1e-3);

    // The home handle lies on the canvas where the bar is drawn.
    const float barX = size.x / 2 - 41, barY = size.y - (c.wide ? 30 : 25);
    const engine::Rect handle = hud.homeHandle;
    EXPECT_NEAR(handle.x, c.left + (barX - 17) * c.scale, 1e-3);
    EXPECT_NEAR(handle.y, c.top + (barY - (c.wide ? 3 : 14)) * c.scale, 1e-3);
    EXPECT_NEAR(handle.w, 116 * c.scale, 1e-3);

    // In an app: no wallpaper, and the content column of the phone's shape.
    hud.Go(App::Bank);
    rig.Paint();
    EXPECT_EQ(WallpaperPicture(*rig.drawing), nullptr);
    EXPECT_EQ(hud.px, c.wide ? 245.0f : 31.0f);
    EXPECT_EQ(hud.py, c.wide ? 15.0f : 88.0f);
    EXPECT_EQ(hud.pw, c.wide ? 508.0f : 280.0f);
  }
}

TEST(PhoneStatusBar, TheCarrierAtHomeAndTheSeasonClockInAnApp) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  g.State.WorkMinutes = 135.7f;
  hud.OpenPhone();
  rig.Paint();
  ASSERT_NE(rig.drawing->FindText("LOMB"), nullptr);
  EXPECT_EQ(rig.drawing->FindText("LOMB")->rect.x, 52.0f);
  ASSERT_NE(rig.drawing->FindText("10:15"), nullptr) << "the big clock";
  EXPECT_EQ(rig.drawing->FindText("10:15")->style.fontSize, 66);
  EXPECT_NE(rig.drawing->FindText("WERKDAG 03"), nullptr);
  hud.Go(App::Mail);
  rig.Paint();
  EXPECT_EQ(rig.drawing->FindText("LOMB"), nullptr);
  ASSERT_NE(rig.drawing->FindText("10:15"), nullptr);
  EXPECT_EQ(rig.drawing->FindText("10:15")->style.fontSize, 11);
  // A damaged clock reads as the morning.
  g.State.WorkMinutes = std::numeric_limits<float>::quiet_NaN();
  rig.Paint();
  EXPECT_NE(rig.drawing->FindText("08:00"), nullptr);
}

// The badge texts drawn, in drawing order.
std::vector<std::string> Badges(const RecordingDrawing& d) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i + 1 < d.ops.size(); ++i) {
    const HudOp& disc = d.ops[i];
    if (disc.kind == HudOp::RoundOp && disc.rect.w == 18 && disc.rect.h == 18 && disc.radius == 9 &&
        d.ops[i + 1].kind == HudOp::TextOp)
      out.push_back(d.ops[i + 1].text);
  }
  return out;
}

TEST(PhoneBadges, MailAndTelefoonCountOpenRequestsAndTheKeyCountsTodaysOnly) {
  PhoneRig rig;
  GarageShift& g = rig.StartInPlay();
  Season& s = g.State;
  AddRequest(s, 1, 3);     // mail, today
  AddRequest(s, 3, 3);     // mail, today
  AddRequest(s, 2, 3);     // call, today
  AddRequest(s, 5, 2, 4);  // mail from yesterday, its work day still ahead
  AddRequest(s, 7, 2);     // mail from yesterday for yesterday: too late
  AddRequest(s, 9, 3).Stage = Stage::Booked;  // answered
  ASSERT_TRUE(s.Jobs[0]->ByMail());
  ASSERT_FALSE(s.Jobs[2]->ByMail());
  GarageHud& hud = rig.Hud();
  EXPECT_EQ(hud.OpenRequestCount(true), 3);
  EXPECT_EQ(hud.OpenRequestCount(false), 1);
  EXPECT_EQ(hud.NewRequestCount(), 3);

  rig.Paint();  // the street with its phone key
  EXPECT_EQ(Badges(*rig.drawing), std::vector<std::string>{"3"});
  hud.OpenPhone();
  rig.Paint();  // the dock: Mail, then Telefoon
  EXPECT_EQ(Badges(*rig.drawing), (std::vector<std::string>{"3", "1"}));

  s.Jobs.clear();
  rig.Paint();
  EXPECT_TRUE(Badges(*rig.drawing).empty());
}

TEST(PhoneSwitcher, SixEntriesWideFourTallWithTheOpenAppHighlighted) {
  for (const auto& [width, height, entries] : {std::tuple{1280, 800, 6}, std::tuple{720, 1280, 4}}) {
    PhoneRig rig(width, height);
    rig.StartInPlay();
    GarageHud& hud = rig.Hud();
    hud.OpenPhone();
    hud.Go(App::Invoices);
    rig.Paint();
    int labels = 0;
    for (std::string_view name : GarageHud::names) {
      const HudOp* op = rig.drawing->FindText(name);
      if (op == nullptr) continue;
      ++labels;
      // Only the rental app's entry is bold.
      EXPECT_EQ(op->style.bold, name == "Verhuur") << name;
    }
    EXPECT_EQ(labels, entries) << width;
    // Tapping an entry opens its app.
    const float wideTop = 56 + 47 * 3 + 21;
    rig.TapPhone(height < width ? glm::vec2{120, wideTop} : glm::vec2{29 + (342 - 58) / 4.0f * 3.5f, 692 - 117 + 20});
    EXPECT_EQ(hud.app, App::Bank) << width;
  }
}

TEST(PhoneTaps, ATapLandsOnWhatThePlayerSawAfterTheScreenTurns) {
  PhoneRig rig;  // wide first
  GarageShift& g = rig.StartInPlay();
  GarageHud& hud = rig.Hud();
  hud.OpenPhone();
  rig.Paint();
  // The Mail icon of the wide dock: dock left 170, cell 111.5.
  const glm::vec2 wideMail = rig.OnCanvas({170 + 6 + 111.5f / 2, 270 + 9 + 20});
  ASSERT_TRUE(hud.HasButton(wideMail));

  // A press on Mail, then the screen turns before the release: no tap.
  const glm::vec2 a = rig.Pixels(wideMail);
  rig.input.MouseMoved(a);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, true, a);
  rig.Frame();
  ASSERT_TRUE(g.MouseDown());
  rig.Resize(720, 1280);
  rig.Frame();
  EXPECT_TRUE(hud.Targets().empty());
  EXPECT_EQ(g.TapFinger(), -1);
  rig.input.MouseButtonChanged(engine::MouseButton::Left, false, a);
  rig.Frame();
  EXPECT_EQ(hud.app, App::Home);

  // After the next paint the Mail icon of the tall dock works.
  rig.Paint();
  const float cell = (342 - 48 - 12) / 4.0f;
  const glm::vec2 tallMail = rig.OnCanvas({24 + 6 + cell / 2, 692 - 150 + 9 + 20});
  rig.Click(tallMail);
  EXPECT_EQ(hud.app, App::Mail);
  // A second tap right away, on "Terug" that appeared, is swallowed...
  rig.Paint();
  const glm::vec2 back = rig.OnCanvas({31 + 280 - 36, 88 + 22 + 17});
  rig.Click(back);
  EXPECT_EQ(hud.app, App::Mail);
  // ...and works once the player had time to see it.
  rig.clock.Advance(0.4);
  rig.Paint();
  rig.Click(back);
  EXPECT_EQ(hud.app, App::Home);
}

}  // namespace
}  // namespace lomberhal::testing
