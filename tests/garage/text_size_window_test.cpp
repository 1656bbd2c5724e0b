// The player's text size on the real garage in an offscreen window, tall and
// wide: every screen (the title, the street, each panel, the phone's home
// screen and apps) is drawn at 100, 125 and 150 %, every text measured with
// the real fonts as it is drawn. At the larger sizes no text runs out of its
// box or off the screen, and the type is measurably larger; the choice made
// with a finger survives a restart. Pictures go to garage_screenshots/.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "engine/mover.h"
#include "engine/runtime.h"
#include "garage/hud/control_id.h"
#include "garage_window.h"
#include "office_builders.h"
#include "offer_states.h"
#include "passing_drawing.h"
#include "store/garage_slot.h"
#include "store/player_settings.h"

namespace lomberhal::testing {
namespace {

constexpr std::array<WindowShot, 2> Shapes{{{720, 1280, "720x1280"}, {1280, 800, "1280x800"}}};

// A text as the screen got it: its box and its measured extent in window
// pixels, and its type size in pixels.
struct DrawnText {
  std::string text;
  engine::Rect box;   // window pixels
  engine::Rect ink;   // where the measured text lies, window pixels
  bool fits = true;   // the measured text keeps to its box
  float pixels = 0;   // the type's size on the screen
};

// The engine's drawing with every text written down as it is drawn and
// measured under the transform in force, the way the GUI sets it.
class MeasuringDrawing final : public PassingDrawing {
 public:
  MeasuringDrawing(engine::Runtime& rt, std::vector<DrawnText>& log)
      : PassingDrawing(rt.GetGui(), rt.GetResources()), log(log) {}

  void Label(const engine::Rect& r, std::string_view text, const engine::TextStyle& style) override {
    PassingDrawing::Label(r, text, style);
    if (text.empty()) return;
    const glm::vec2 m = Measure(text, style, r.w);
    const engine::GuiTransform t = Transform();
    const int a = static_cast<int>(style.anchor);
    const float ax = 0.5f * static_cast<float>(a % 3), ay = 0.5f * static_cast<float>(a / 3);
    const engine::Rect inkBox{r.x + ax * (r.w - m.x), r.y + ay * (r.h - m.y), m.x, m.y};
    log.push_back({std::string(text), t.Apply(r), t.Apply(inkBox), m.x <= r.w + 0.5f && m.y <= r.h + 0.5f,
                   static_cast<float>(style.fontSize) * t.scale.y});
  }

 private:
  std::vector<DrawnText>& log;
};

// The real garage, its texts measured, at the text size stored beforehand
// in its preferences (as a restart finds it).
struct MeasuredGarage {
  std::vector<DrawnText> log;
  std::unique_ptr<GarageWindow> window;

  MeasuredGarage(const std::filesystem::path& data, const WindowShot& shape, int textSize,
                 const Season* season = nullptr) {
    if (textSize != 0 || season != nullptr) {
      FilePreferences stored(data / "preferences.json");
      if (textSize != 0) {
        PlayerSettings s = ReadPlayerSettings(stored);
        s.TextSize = textSize;
        WritePlayerSettings(stored, s);
      }
      if (season != nullptr) WriteSlot(stored, *season);
      stored.Flush();
    }
    window = std::make_unique<GarageWindow>(
        data, shape.width, shape.height, engine::kFakeUtcStart, BuildGarage,
        [this](GarageShift& shift, engine::Headless& run) {
          ShiftServices services;
          services.drawing = [this, &run]() -> std::unique_ptr<HudDrawing> {
            return std::make_unique<MeasuringDrawing>(run.Engine(), log);
          };
          shift.Use(services);
        });
  }
  GarageHud& Hud() const { return *window->shift->Hud(); }
  // The texts of one fresh frame of the screen shown.
  const std::vector<DrawnText>& Frame() {
    window->run->Frames(1);
    log.clear();
    window->run->Frames(1);
    return log;
  }
};

// Every screen of the garage, reached from play with the clock paused.
struct Screen {
  const char* name;
  std::function<void(GarageWindow&)> show;
  // An overlay that shades and covers the screen under it: only the texts
  // from this one on are its own.
  const char* overlayFrom = nullptr;
  bool firstDay = false;  // only the first day shows it
};

void ShowPanel(GarageWindow& w, ShiftPanel panel) { w.shift->Show(panel); }
void ShowApp(GarageWindow& w, App app, int page = 0) {
  w.shift->Show(ShiftPanel::Street);
  GarageHud& hud = *w.shift->Hud();
  hud.OpenPhone();
  if (app != App::Home) hud.Go(app);
  hud.page = page;
}

std::vector<Screen> Screens() {
  std::vector<Screen> list{
      {"street", [](GarageWindow& w) { ShowPanel(w, ShiftPanel::Street); }},
      // At the tool board: the bubble over the spot.
      {"zone", [](GarageWindow& w) {
         ShowPanel(w, ShiftPanel::Street);
         w.shift->walker->Teleport(w.shift->stops[0]->WorldPosition() + glm::vec3(0.0f, 0.02f, 0.0f));
         w.run->Wait(0.4);
       }},
  };
  const std::pair<const char*, ShiftPanel> panels[] = {
      {"panel-repairs", ShiftPanel::Repairs},   {"panel-season", ShiftPanel::Season},
      {"panel-closeday", ShiftPanel::CloseDay}, {"panel-result", ShiftPanel::Result},
      {"panel-restart", ShiftPanel::Restart},   {"panel-inspection", ShiftPanel::Inspection},
      {"panel-mixing", ShiftPanel::Mixing},     {"panel-coaster", ShiftPanel::Coaster},
      {"panel-office", ShiftPanel::Office},     {"panel-kitchen", ShiftPanel::Kitchen},
  };
  for (const auto& entry : panels) {
    const ShiftPanel panel = entry.second;
    list.push_back({entry.first, [panel](GarageWindow& w) { ShowPanel(w, panel); }});
  }
  const std::pair<const char*, App> apps[] = {
      {"phone-home", App::Home},     {"app-mail", App::Mail},         {"app-calls", App::Calls},
      {"app-rental", App::Rental},   {"app-bank", App::Bank},         {"app-help", App::Help},
      {"app-settings", App::Settings}, {"app-quotes", App::Quotes},   {"app-planner", App::Planner},
      {"app-invoices", App::Invoices}, {"app-license", App::License}, {"app-requests", App::Requests},
      {"app-inventory", App::Inventory}, {"app-business", App::Business},
  };
  for (const auto& entry : apps) {
    const App app = entry.second;
    list.push_back({entry.first, [app](GarageWindow& w) { ShowApp(w, app); }});
  }
  list.push_back({"app-settings-2", [](GarageWindow& w) { ShowApp(w, App::Settings, 1); }});
  // The key help over the street, last: F1 shows it until pressed again.
  list.push_back({"keys", [](GarageWindow& w) {
                    ShowPanel(w, ShiftPanel::Street);
                    w.run->PressKey(engine::Key::F1);
                  },
                  "TOETSEN"});
  // The first day's opening call over the street, ringing and answered
  // (after the key help, which F1 closes again).
  list.push_back({"call", [](GarageWindow& w) {
                    w.run->PressKey(engine::Key::F1);
                    ShowPanel(w, ShiftPanel::Street);
                    Season& s = w.shift->State;
                    const auto offer = std::find_if(s.Jobs.begin(), s.Jobs.end(), [](const auto& job) {
                      return job && job->Stage == Stage::Offer && !job->IsPickup;
                    });
                    ASSERT_NE(offer, s.Jobs.end());
                    w.shift->QueueOpeningCall(offer->get());
                    w.run->Frames(2);
                    EXPECT_TRUE(s.OpeningCallRinging);
                  },
                  "INKOMENDE OPROEP", true});
  list.push_back({"call-answered", [](GarageWindow& w) { w.shift->AnswerOpeningCall(); }, "IN GESPREK", true});
  return list;
}

// The texts that run out of their box, or off the window, as one message.
std::string Escapes(const std::vector<DrawnText>& texts, const WindowShot& shape) {
  std::string out;
  for (const DrawnText& t : texts) {
    const bool onScreen = t.ink.x >= -1.0f && t.ink.y >= -1.0f && t.ink.x + t.ink.w <= shape.width + 1.0f &&
                          t.ink.y + t.ink.h <= shape.height + 1.0f;
    if (t.fits && onScreen) continue;
    out += "\"" + t.text + "\"" + (t.fits ? " off the screen" : " out of its box") + ";";
  }
  return out;
}

// The pairs of texts whose measured extents overlap, or come within 3
// pixels of each other on one line, named by their texts. A line's extent
// includes the font's leading: lines stacked close may share a fifth of
// their height without their letters touching.
std::set<std::string> Overlaps(const std::vector<DrawnText>& texts) {
  std::set<std::string> out;
  for (std::size_t i = 0; i < texts.size(); ++i)
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const engine::Rect& a = texts[i].ink;
      const engine::Rect& b = texts[j].ink;
      const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
      const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
      if (across > -3.0f && down > std::max(1.0f, 0.2f * std::min(a.h, b.h))) out.insert("\"" + texts[i].text + "\" over \"" + texts[j].text + "\"");
    }
  return out;
}

// What overlaps in `now` that did not at the plain size.
std::string NewOverlaps(const std::vector<DrawnText>& now, const std::vector<DrawnText>& plain) {
  const std::set<std::string> before = Overlaps(plain);
  std::string out;
  for (const std::string& pair : Overlaps(now))
    if (!before.contains(pair)) out += pair + "; ";
  return out;
}

float MeanPixels(const std::vector<DrawnText>& texts) {
  float sum = 0;
  for (const DrawnText& t : texts) sum += t.pixels;
  return texts.empty() ? 0.0f : sum / static_cast<float>(texts.size());
}

// A busy day: a pickup returned and under inspection at the counter, a
// repair waiting on the bench and, once in play, a show at the mixing desk.
Season BusyDay() {
  Season s = OfficeSeason(3);
  Booking* back = AddBooking(s, Stage::Inspection, true);
  back->Title = "Buurtborrel";
  back->Client = "Fenne de Wit";
  back->Place = "Rotterdam";
  back->Due = s.Day;
  back->PlannedDay = 2;
  back->Fee = 120;
  back->ReturnSlot = 30;
  back->InspectedCount = 1;
  back->DepositReceived = 80;
  back->Vehicle = CollectionVehicle::Aanhanger;
  s.Broken = {1, 0, 1};
  return s;
}

// One pass over every screen at one shape and text size: the texts each
// screen drew, by screen.
std::map<std::string, std::vector<DrawnText>> EveryScreen(const WindowShot& shape, int textSize, bool shots,
                                                          const Season* season = nullptr) {
  std::map<std::string, std::vector<DrawnText>> seen;
  TempFolder data;
  MeasuredGarage garage(data.Path(), shape, textSize, season);
  GarageWindow& w = *garage.window;
  const std::string suffix = (season != nullptr ? "-busy-text" : "-text") + std::to_string(textSize);
  seen["title"] = garage.Frame();
  if (shots) {
    EXPECT_TRUE(w.run->Screenshot(ShotPath(("title" + suffix).c_str(), shape)));
  }
  w.run->PressKey(engine::Key::Return);
  EXPECT_FALSE(w.shift->OnTitle());
  w.run->PressKey(engine::Key::Space);  // paused: every screen holds still
  Booking* show = nullptr;
  if (season != nullptr) {
    show = StartProduction(w.shift->State);
    show->Production = ProductionStep::Show;
  }
  std::vector<Screen> screens = Screens();
  // On the road to the show: the driving view, before the key help (which
  // stays open until the calls close it).
  const auto keys = std::find_if(screens.begin(), screens.end(),
                                 [](const Screen& screen) { return std::string_view(screen.name) == "keys"; });
  if (show != nullptr)
    screens.insert(keys, {"driving", [show](GarageWindow& w) {
                                         show->Production = ProductionStep::Outbound;
                                         ShowPanel(w, ShiftPanel::Street);
                                       }});
  for (const Screen& screen : screens) {
    if (screen.firstDay && season != nullptr) continue;
    screen.show(w);
    std::vector<DrawnText> texts = garage.Frame();
    if (screen.overlayFrom != nullptr) {
      const auto own = std::find_if(texts.begin(), texts.end(),
                                    [&](const DrawnText& t) { return t.text == screen.overlayFrom; });
      EXPECT_NE(own, texts.end()) << screen.name;
      texts.erase(texts.begin(), own);
    }
    seen[screen.name] = std::move(texts);
    if (shots) {
      EXPECT_TRUE(w.run->Screenshot(ShotPath((screen.name + suffix).c_str(), shape)));
    }
  }
  return seen;
}

// The texts that escape or newly overlap on one screen at a larger size.
void ExpectKeptInside(const std::vector<DrawnText>& texts, const std::vector<DrawnText>& plain,
                      const WindowShot& shape) {
  EXPECT_EQ(Escapes(texts, shape), Escapes(plain, shape)) << "a larger size lets a text escape";
  EXPECT_EQ(NewOverlaps(texts, plain), "") << "a larger size makes texts overlap";
}

TEST(TextSizeWindow, EveryScreenKeepsItsTextsInsideAndGrowsTallAndWide) {
  for (const WindowShot& shape : Shapes) {
    SCOPED_TRACE(shape.size);
    const auto plain = EveryScreen(shape, 100, true);
    const auto larger = EveryScreen(shape, 125, false);
    const auto largest = EveryScreen(shape, 150, true);
    std::vector<float> growth125, growth150;
    for (const auto& [name, texts] : largest) {
      SCOPED_TRACE(name);
      ASSERT_FALSE(texts.empty());
      const auto& before = plain.at(name);
      ExpectKeptInside(texts, before, shape);
      ExpectKeptInside(larger.at(name), before, shape);
      growth125.push_back(MeanPixels(larger.at(name)) / MeanPixels(before));
      growth150.push_back(MeanPixels(texts) / MeanPixels(before));
      std::printf("%s %s: type ×%.2f at 125 %%, ×%.2f at 150 %%\n", shape.size, name.c_str(), growth125.back(),
                  growth150.back());
      // Every screen's type grows, and the largest size is larger still.
      EXPECT_GT(growth125.back(), 1.02f);
      EXPECT_GT(growth150.back(), growth125.back());
    }
    std::sort(growth125.begin(), growth125.end());
    std::sort(growth150.begin(), growth150.end());
    EXPECT_GE(growth125[growth125.size() / 2], 1.12f) << "the median screen at 125 %";
    EXPECT_GE(growth150[growth150.size() / 2], 1.25f) << "the median screen at 150 %";
  }
}

// The panels with their work on them: the inspection at the counter, the
// mixing desk during a show, the bench with broken gear; and the drive.
TEST(TextSizeWindow, ABusyDaysScreensKeepTheirTextsInsideTallAndWide) {
  const Season busy = BusyDay();
  for (const WindowShot& shape : Shapes) {
    SCOPED_TRACE(shape.size);
    const auto plain = EveryScreen(shape, 100, true, &busy);
    const auto largest = EveryScreen(shape, 150, true, &busy);
    for (const char* name : {"panel-inspection", "panel-mixing", "panel-repairs", "driving"}) {
      SCOPED_TRACE(name);
      // The panel shows its work, not the empty state.
      EXPECT_GT(plain.at(name).size(), 6u);
      EXPECT_GT(MeanPixels(largest.at(name)), 1.05f * MeanPixels(plain.at(name)));
    }
    for (const auto& [name, texts] : largest) {
      SCOPED_TRACE(name);
      ExpectKeptInside(texts, plain.at(name), shape);
    }
  }
}

// Chosen with a finger on the second page of Instellingen, the largest size
// is in the preferences, and the next start sets the title's type larger
// from its first frame.
TEST(TextSizeWindow, TheSizeChosenByFingerSurvivesARestart) {
  const WindowShot& tall = Shapes[0];
  TempFolder fresh;
  const float plainTitle = MeanPixels(MeasuredGarage(fresh.Path(), tall, 0).Frame());
  TempFolder data;
  {
    MeasuredGarage garage(data.Path(), tall, 0);
    GarageWindow& w = *garage.window;
    EXPECT_FLOAT_EQ(garage.Hud().TypeScale(), 1.0f);
    w.run->PressKey(engine::Key::Return);
    w.run->PressKey(engine::Key::Space);
    garage.Hud().OpenPhone();
    garage.Hud().Go(App::Settings);
    w.run->Wait(0.4);
    ASSERT_TRUE(w.TapControl(Named(Control::NextPage)));
    const float plainPage = MeanPixels(garage.Frame());
    ASSERT_TRUE(w.TapControl(Numbered(Control::Row, 213)));
    ASSERT_TRUE(w.TapControl(Numbered(Control::Row, 213)));
    EXPECT_EQ(ReadPlayerSettings(*w.preferences).TextSize, 150);
    EXPECT_FLOAT_EQ(garage.Hud().TypeScale(), 1.5f);
    EXPECT_GT(MeanPixels(garage.Frame()), 1.25f * plainPage) << "the page grows at once";
  }
  MeasuredGarage again(data.Path(), tall, 0);
  ASSERT_TRUE(again.window->shift->OnTitle());
  EXPECT_FLOAT_EQ(again.Hud().TypeScale(), 1.5f);
  EXPECT_GT(MeanPixels(again.Frame()), 1.15f * plainTitle);
}

}  // namespace
}  // namespace lomberhal::testing
