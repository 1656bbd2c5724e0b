// The garage overlay: the canvas (the safe area scaled so that its shorter
// side spans 400 units), the paint pass that draws the whole overlay from
// the state on every repaint, the tap targets it registers while drawing,
// the drawing primitives and shared widgets, the palette and the tables. It
// reads the shift through ShiftView and acts through ShiftCommands
// (shift_view.h); every tap target carries a ControlId (control_id.h).
//
// kit/ ..... the canvas, the primitives and the glass they draw on
//   canvas and taps ....... hud_canvas.cpp     (Layout, Point, Paint, Clear, HasButton, Tap, Fire, FindControl)
//   primitives, widgets ... hud_primitives.cpp (Fill, Text, Round, Surface, Icon, Gear, Button,
//                                               Stat, Tab, BookingBlock, the notice banner)
//   tables ................ hud_tables.cpp
//   fitted texts .......... text_fit.cpp       (FitText, FitLabel)
//   the clock's mark ...... clock_mark.cpp     (ClockMark: paused, 3×)
//   the text size ......... type_size.cpp      (TypeGrowth, GrownSize, FittingSize, GrowthOf, the text roles)
//   the drawing seam ...... hud_drawing.h, gui_drawing.*, garage_glass.*, glass_pixels.*,
//                           dry_drawing.h (the text size's measuring pass)
// phone/ ... the phone shell
//   navigation ............ phone_navigation.cpp (Go, Launch, opening, back, the home handle, the agenda)
//   device ................ phone_screen.cpp   (PhoneScreen, Display, Hardware, StatusBar, NavigationBar)
//   home screen ........... phone_home.cpp     (Home, Launcher, AppIcon, Badge, the badge counts)
//   app switcher .......... phone_switcher.cpp (AppSwitcher)
//   app pieces ............ phone_app_pieces.cpp (AppContents, Caption, Copy, ActionY, Act, Pair, Pager, Change),
//                           fitted_copy.cpp
//   reading a decision .... phone_reading.cpp  (ReadingDecision)
//   phone key ............. phone_key.cpp      (PhoneKey, OpenPhone, OpenAgenda)
//   the apps' table ....... app_table_office.cpp, app_table_company.cpp
// apps/ .... the phone's apps
//   mail, calls, requests . mail_inbox.cpp     (MessagesApp), requests_thread.cpp (Request), office_cache.cpp
//   documents ............. documents_sheets.cpp (OpenDocument, DocumentsApp, QuoteSheet, InvoiceSheet,
//                                               Amounts, AmountLine), documents_planner.cpp (PlannerSheet)
//   phone coaster ......... coaster_phone.cpp  (Coaster)
//   company apps .......... rental_menu.cpp, inventory_app.cpp, license_app.cpp, bank_app.cpp,
//                           business_app.cpp, settings_app.cpp, settings_page_two.cpp, manual_app.cpp
//   their rules ........... office_rules.*, rental_offers.*, company_offers.*
// panels/ .. the full-screen panels and the call over them
//   day panels ............ day_panels.cpp     (Panel: the frame, season, close day, result, restart)
//   a panel's keys ........ panel_focus.cpp    (PanelKey, PanelBack, FocusedTarget: Return, arrows, the ring)
//   season chart .......... season_chart.cpp   (SeasonChart, ChartPager: the second page of season and result)
//   the house ............. agenda_cache.cpp   (RefreshAgenda, CurrentAgenda, OpenAgendaEntry),
//                           agenda_table.cpp   (TableAgenda), home_office_panel.cpp (HomeOffice),
//                           kitchen_panel.cpp  (HomeKitchen)
//   the opening call ...... incoming_call.cpp  (IncomingOpeningCall)
//   mixing desk ........... mixer.cpp          (Mixer, MixerCues)
//   tool board, care ...... workshop_panels.cpp (RepairBench, WorkshopCare)
//   return counter ........ inspection_panel.cpp (Inspection, Instrument), deposit_slip.cpp,
//                           inspection_instrument.*
// street/ .. what is drawn over the world
//   title screen .......... title_screen.cpp
//   street overlay ........ street_hud.cpp     (Street, status card, hint bar, guide marker, BoardMarker)
//   task line ............. task_line.*
//   zone hint ............. zone_hint.cpp      (ZoneHint, ZoneTarget, HintOffset)
//   morning report ........ day_report.cpp     (DayReport)
//   driving view .......... driving.cpp        (Driving)
//   key help .............. key_help.cpp       (KeyHelp, ToggleKeyHelp, CloseKeyHelp, KeyHelpView)
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/text_style.h"
#include "garage/hud/control_id.h"
#include "garage/hud/kit/hud_drawing.h"
#include "garage/hud/panels/season_chart.h"
#include "garage/hud/shift_view.h"
#include "garage/hud/street/task_line.h"
#include "help/key_help.h"
#include "model/booking.h"

namespace lomberhal::engine {
class SceneObject;
}

namespace lomberhal {

class Season;

// The player's text size (percent) as a factor on the type, given what the
// canvas already grew by (its scale over the plain one).
float TypeGrowth(int textSize, float canvasZoom);

// The phone's apps; 7 to 12 live inside the rental app.
enum class App : std::int32_t {
  Home = 0,
  Mail = 1,
  Calls = 2,
  Rental = 3,
  Bank = 4,
  Help = 5,
  Settings = 6,
  Quotes = 7,
  Planner = 8,
  Invoices = 9,
  License = 10,
  Requests = 11,
  Inventory = 12,
  Business = 13,
};

// The sheet of an opened message.
enum class RequestView : std::int32_t { Brief = 0, Quote = 1, Invoice = 2 };

// Where the phone is and what it shows: the app, its page and the booking
// opened, the content area the app draws in, and the beer-mat agenda as last
// made. The controller's tests and the career player read it.
struct PhoneState {
  App app = App::Home;
  RequestView requestView = RequestView::Brief;
  int page = 0;
  std::int32_t opened = 0;
  int slotOffset = 0;
  bool pickupRequests = false;
  float px = 0, py = 0, pw = 0;
  bool phoneWide = false;
  bool teamPage = false;
  int coasterPage = 0;
  std::vector<AgendaEntry> agendaRows;
  int agendaDay = 0;
  float agendaMinute = 0;
  engine::Rect homeHandle{};
};

class GarageHud : public PhoneState {
 public:
  // A tap target's action. Actions keep only a pointer and an index or two,
  // so that they stay inside the function object and a paint allocates
  // nothing: make them with Act.
  using Action = std::function<void()>;
  template <class F>
  static Action Act(F f) {
    // Counted in the capture's own pieces, so that the rule holds where a
    // pointer has 4 bytes as well as 8 (both fit std::function's own buffer).
    static_assert(sizeof(F) <= sizeof(void*) + 2 * sizeof(std::int32_t) && std::is_trivially_copyable_v<F>,
                  "a HUD action captures a pointer and an index or two");
    return Action(f);
  }

  struct Target {
    engine::Rect rect;
    Action invoke;
    ControlId id;  // what the target is, for tools and tests to find it by
    // The label it showed (LabelKey; 0 without one): a button replaced in
    // place keeps its name and its rectangle but not its label.
    std::uint32_t face = 0;
    bool primary = false;  // the panel's Return presses it until the focus moves
  };

  // ---- Static tables and palette (hud_tables.cpp) ----------------------------
  static const std::array<App, 6> shortcuts;
  static const std::array<std::string_view, 6> names;
  static const std::array<Glyph, 6> symbols;
  static const std::array<engine::Color, 6> iconColors;
  static constexpr engine::Color AppScreen = engine::Color::FromBytes(16, 31, 40);
  static constexpr engine::Color Ink = engine::Color::FromBytes(19, 41, 45);
  static constexpr engine::Color Cream = engine::Color::FromBytes(244, 250, 248);
  static constexpr engine::Color Mint = engine::Color::FromBytes(170, 229, 211);
  static constexpr engine::Color Gold = engine::Color::FromBytes(255, 209, 137);
  static constexpr engine::Color Coral = engine::Color::FromBytes(255, 171, 147);
  static const std::array<std::string_view, 3> tests;
  static const std::array<std::string_view, 3> instructions;
  static const std::array<std::string_view, 3> healthy;
  static const std::array<std::string_view, 3> damaged;
  static const std::array<std::string_view, 14> appTitles;
  // How long after a tap that acted a tap on anything but the same control
  // (and after one that changed the screen, any tap) is ignored.
  static constexpr double DoubleTapGuard = 0.35;

  // Loads the pictures, keeps the shift's view and commands (which outlive
  // the HUD) and its font, runs Layout. The drawing belongs to the HUD from
  // here on.
  GarageHud(const ShiftView& view, ShiftCommands& commands, std::unique_ptr<HudDrawing> drawing);
  ~GarageHud();
  GarageHud(const GarageHud&) = delete;
  GarageHud& operator=(const GarageHud&) = delete;

  // ---- Canvas, paint pass and taps (hud_canvas.cpp) ---------------------------
  void Layout();
  // A screen point (pixels, y up from the bottom edge) in canvas units.
  glm::vec2 Point(glm::vec2 screen) const;
  void Paint();
  void Clear();
  bool HasButton(glm::vec2 p) const;
  // Fires the last-registered target holding both points; false when none
  // fired (or the double-tap guard swallowed the tap).
  bool Tap(glm::vec2 start, glm::vec2 end);
  // Fires one target as a tap on it would, through the same guard.
  bool Fire(const Target& target);

  // ---- Keys on a full-screen panel (panel_focus.cpp) ----------------------------
  enum class PanelKeyPress { Previous, Next, Press };
  // Moves the focus between the panel's enabled buttons or presses the
  // focused one; false when nothing moved or fired.
  bool PanelKey(PanelKeyPress key);
  // Escape: what the panel's "Terug" does, else back to the street.
  void PanelBack();
  // The button Return would press on the panel shown, or none.
  const Target* FocusedTarget() const;
  bool FocusShown() const { return focus.shown; }
  void Dispose();
  // A decision view is open: the clock waits and leaving records no away time.
  bool ReadingDecision() const;

  // ---- Primitives (hud_primitives.cpp), canvas units ---------------------------
  void Fill(float x, float y, float width, float height, engine::Color color);
  void Text(std::string_view value, float x, float y, float width, float height, int size,
            engine::Color color, bool bold, engine::Anchor align);
  void Round(float x, float y, float width, float height, engine::Color color, float radius);
  void Surface(float x, float y, float width, float height, Finish finish);
  void Icon(Glyph icon, float x, float y, float size, engine::Color tint);
  void Gear(int index, float x, float y, float size);
  // Named by its label unless `id` names it otherwise.
  void Button(std::string_view label, float x, float y, float width, float height, Action action,
              bool enabled, bool primary, std::optional<Glyph> icon = std::nullopt, ControlId id = {});
  // A tap target with no picture of its own (a list row drawn by its app).
  void Hit(engine::Rect rect, Action action, ControlId id);

  // ---- Shared widgets ---------------------------------------------------------
  void Stat(float x, float y, float width, std::string_view label, std::string_view value);
  void Tab(std::string_view label, float x, float y, float width, Action select, bool chosen);
  // Why the job cannot be booked now; empty when it can.
  std::string BookingBlock(Booking* job) const;

  // ---- Screens ---------------------------------------------------------------
  void TitleScreen();  // title_screen.cpp

  // ---- Key help (key_help.cpp) ------------------------------------------------------
  // The keys of the view shown, over the game: F1 turns it on and off, and
  // Escape or a tap anywhere closes it.
  void ToggleKeyHelp();
  void CloseKeyHelp();
  bool KeyHelpShown() const { return keyHelp; }
  // Which of the game's key views the screen shown is.
  help::KeyView KeyHelpView() const;

  // ==== Phone shell ====
  // ---- Navigation (phone_navigation.cpp) ---------------------------------------
  // Where the world's keys and spots lead: the phone on its home screen, in
  // an app, one level back, and the beer-mat agenda.
  void OpenPhone();
  void OpenRequests(bool pickup);
  void OpenInventory();
  void PhoneBack();
  void ActivateHomeHandle();
  // True only while the phone is shown and p lies on its home handle.
  bool IsHomeHandle(glm::vec2 p) const;
  void OpenAgenda();
  // Straight into an app, from its start.
  void Go(App next);
  // A launcher icon: 0 to 5 the shortcuts, 6 the season panel, 7 Bedrijf.
  void Launch(int index);
  // The launcher icon of the app shown: 2 (Verhuur) inside the rental app,
  // 7 for Bedrijf, -1 on the home screen.
  int CurrentShortcut() const;
  // A new season: the phone forgets where it was (a booking number left
  // open would name another booking of the new season).
  void ResetNavigation();

  // ---- The device (phone_screen.cpp, phone_home.cpp, phone_switcher.cpp) -------
  // Phone units from here on: (0, 0) is the phone's top-left corner.
  void PhoneScreen();
  void Home(bool wide, float width, float height);
  void AppSwitcher(bool wide, float width, float height);
  void StatusBar(float width, bool wide);
  void NavigationBar(float width, float height);
  void Display(engine::Rect device, bool wide, bool showWallpaper);
  // The handset's frame over everything, turned on its side in landscape.
  void Hardware(engine::Rect device, bool wide);
  void Launcher(int index, float cx, float cy, float cell, float side);
  void AppIcon(int index, float x, float y, float side);
  void Badge(float x, float y, int count);
  // Requests still open for an answer (today's or a later work day), by
  // mail or by phone: the Mail and Telefoon badges.
  int OpenRequestCount(bool byMail) const;
  // Requests that came in today: the phone key's badge.
  int NewRequestCount() const;
  // Where the phone lies on the canvas: its offset and its scale.
  struct PhonePlacement {
    glm::vec2 offset{0.0f};
    float scale = 1.0f;
    glm::vec2 size{0.0f};  // phone units
    bool wide = false;
  };
  PhonePlacement PlacePhone() const;
  static constexpr glm::vec2 PortraitPhone{342, 692};
  static constexpr glm::vec2 LandscapePhone{798, 396};

  // ---- Shared app pieces (phone_app_pieces.cpp) --------------------------------
  // Every app draws in the content area (px, py, pw) in phone units; y
  // arguments below are measured from py. Rows at 300 or more are an app's
  // foot, which the tall portrait phone pushes down.
  void AppContents();
  // A caption spans the content's width unless something sits at its right.
  void Caption(std::string_view text, float y, float width = 0.0f);
  void Copy(std::string_view text, float y, float height);
  float ActionY(float y) const;
  void Act(std::string_view title, float y, Action action, bool enabled, bool primary);
  void Pair(std::string_view left, std::string_view right, float y, Action a, Action b, bool ena, bool enb);
  // Back and forth through `pages` pages of `page`, at content row `at`.
  void Pager(int pages, float at);
  // Saves when a season operation reports success; returns what it got.
  bool Change(bool changed);
  // The season the apps show; a button changes it through Edit.
  const Season& S() const;
  Season& Edit();
  // A reused text buffer of the phone, emptied: format into these. The
  // shell itself uses 0 to 3 (status bar, day, clock, beer-mat card); an
  // app's screen may use 4 to 7.
  std::string& PhoneLine(std::size_t i);

  // The screens of the apps are rows of a table of free functions
  // (phone/phone_apps.h). An app without a screen shows its title bar only.
  // A copy paragraph that steps its size down instead of being cut off
  // (fitted_copy.cpp): the narrow tall phone wraps long texts into more lines.
  void FittedCopy(std::string_view text, float y, float height);
  void ResetApp();  // page, message, slots and sheet back to their start
  // A reused text buffer of the office screens, emptied.
  std::string& OfficeLine(std::size_t i);
  // A list of the office apps, remade only when the season moved on.
  const std::vector<Booking*>& OfficeList(App list, bool pickup);
  // The app shown, bounded: a value outside the phone's apps is the home screen.
  App ShownApp() const;
  // ==== end of the phone shell ====
  // ==== Company apps ====
  // The rental software (apps/rental_menu.cpp, inventory_app.cpp,
  // license_app.cpp) and the company's own apps (bank_app.cpp,
  // business_app.cpp, settings_app.cpp, manual_app.cpp) are rows of the
  // app table. Their rules are plain functions of the season
  // (rental_offers.h, company_offers.h).
  // The in-game software vendor's web address, over the rental menu and the licence.
  static constexpr std::string_view VendorLabel = "VERHUURWERF.NL";
  // ==== end of the company apps ====
  // ==== Street overlay and day panels ====
  // The walking overlay: status card, hint bar, guide marker, board marker,
  // the phone key and the zone hint.
  void Street();
  // The clock's state as a small mark (clock_mark.cpp): "PAUZE" or "3×",
  // nothing at the normal rate; its width in canvas units, 0 when none.
  std::string_view ClockMarkText() const;
  float ClockMarkWidth() const;
  void ClockMark(float x, float y, float height);
  // What the day the clock closed did, over the morning, until put away
  // (day_report.cpp).
  void DayReport();
  // The pulsing "!" over the tool board while equipment is broken.
  void BoardMarker();
  // The miniature phone at (x, y); a tap opens the phone.
  void PhoneKey(float x, float y);
  // The panel frame and the panel the controller shows in it.
  void Panel();
  // A row's top in a day panel: `offset` below the card's top `v` on the
  // plain card, lower by the card's stretch past its header.
  float PanelY(float v, float offset) const;
  float panelStretch = 1.0f;  // how much taller than plain the day panel's card is
  // The speech bubble over the work spot the player stands at; hintWidth is
  // the width of the hint bar, which it keeps clear of, and cardsBottom
  // where the cards above the street end.
  void ZoneHint(float hintWidth, float cardsBottom = 101.0f);
  engine::SceneObject* ZoneTarget() const;
  glm::vec3 HintOffset() const;
  // A world point in canvas units; none when it lies behind the camera.
  std::optional<glm::vec2> ToCanvas(glm::vec3 world) const;
  // A text as Text draws it, at a smaller size when it would not fit its
  // rectangle at `size` (down to 60 % of it): a narrow screen cuts nothing off.
  void FitText(std::string_view value, float x, float y, float width, float height, int size,
               engine::Color color, bool bold, engine::Anchor align);
  // A label as FitText sets it, but kept to one line when a size down to 60 % allows.
  void FitLabel(std::string_view value, float x, float y, float width, float height, int size,
                engine::Color color, bool bold, engine::Anchor align);
  // The width a text in a box this wide is wrapped at on screen (FitText and
  // FitLabel choose their size by it).
  float SetWidth(float width) const;
  // The task line as the street shows it now (cached until its inputs change).
  const TaskLine& CurrentTaskLine();
  // ==== end of the street overlay ====

  // ==== Office work on the phone: mail, calls, requests, documents, coaster ====
  // The thread of one booking (mail: a mail thread, else a call).
  void Request(Booking& job, bool mail);
  // Opens a document app (Quotes, Planner, Invoices) on the page of a booking.
  void OpenDocument(App section, const Booking* job);
  void QuoteSheet(Booking& job, bool inMessage);
  void InvoiceSheet(Booking& job);
  void PlannerSheet(Booking& job);
  // The priced lines of a quote or an invoice.
  void Amounts(const Booking& job, bool invoice);
  void AmountLine(std::string_view label, std::int32_t amount, float y);
  // The paper appointment inside a thread when the software is not licensed.
  void Coaster(Booking& job);
  // ==== end of the office work ====

  // ==== The house: the beer-mat agenda, the desk, the kitchen; the opening call ====
  // The agenda as the beer mat shows it: made again after every save (the
  // controller marks it stale) and when the day or the clock's minute moved.
  void RefreshAgenda();
  const std::vector<AgendaEntry>& CurrentAgenda();
  // Takes the player to the work a row asks for.
  void OpenAgendaEntry(const AgendaEntry& entry);
  // The panels of the house, in the panel frame's content area.
  void TableAgenda(float l, float y, float width, float bottom);
  void HomeOffice(float l, float y, float width, float bottom);
  void HomeKitchen(float l, float y, float width, float bottom);
  // The neighbour's call over everything, modal while it rings.
  void IncomingOpeningCall();
  // How many times the agenda was made (a test counts the rebuilds).
  int AgendaBuilds() const { return agenda.builds; }
  // ==== end of the house ====

  // ==== Driving and the mixer ====
  // The road with its lanes, barriers and the van, the route card and the
  // lane and cruise buttons, for the production being driven.
  void Driving(const Booking& job);
  // The mixing desk inside the panel frame: content from (x, y), width wide,
  // the channel buttons on the bottom row.
  void Mixer(float x, float y, float width, float bottom);
  // The three cues of a show and the mixer channels that fire them.
  struct CueSheet {
    std::array<std::string_view, 3> cues;
    std::array<std::string_view, 3> channels;
  };
  static const CueSheet& MixerCues(const Booking& job);
  // ==== end of driving and the mixer ====

  // ==== Workshop and return counter ====
  // The tool board: repairs, the day's care and the cable work (workshop_panels.cpp).
  void RepairBench(float l, float y, float width, float bottom);
  // The care screen while a unit from the shelf is in hand (workshop_panels.cpp).
  void WorkshopCare(float l, float y, float width, float bottom);
  // The case-by-case test at the counter (inspection_panel.cpp).
  void Inspection(float l, float y, float width, float bottom);
  // The deposit settlement after the last case (deposit_slip.cpp).
  void DepositSlip(Booking& b, float l, float y, float width, float bottom);
  // The test instrument's animated read-out (inspection_panel.cpp).
  void Instrument(int item, bool defect, float x, float y, float width);
  // ==== end of the workshop and return counter ====

  // ---- For the controller's and the tests' eyes --------------------------------
  float W() const { return w; }
  float H() const { return h; }
  float Scale() const { return scale; }
  // How much larger than the layout's sizes the player's text size sets the
  // type (1 at 100 %, and where the canvas itself grew).
  float TypeScale() const { return typeGrowth; }
  float Ox() const { return ox; }
  float Oy() const { return oy; }
  const std::vector<Target>& Targets() const { return targets; }
  // The target of that name a tap would reach (the last registered), or none.
  const Target* FindControl(ControlId id) const;
  // Where the last paint drew the guide marker's middle; none when it drew none.
  std::optional<glm::vec2> GuideMarkerAt() const { return guideMarker; }
  std::size_t StyleCount() const { return styles.size(); }
  HudDrawing& Drawing() { return *glass; }
  // The style a text of this size, weight and anchor is drawn with.
  static int StyleKey(int size, bool bold, engine::Anchor align);

 private:
  void KeyHelp();
  bool keyHelp = false;
  std::vector<const help::KeyRow*> keyRows;  // sized once: painting never grows it
  void NoticeBanner();
  // The banner's card with one line, its top at `top`.
  void BannerLine(std::string_view text, float top);
  engine::TextStyle& StyleFor(int size, bool bold, engine::Anchor align);
  // The size a text of this plain size is set in at the player's text size.
  int GrownSize(std::string_view value, float width, float height, int size, bool bold, engine::Anchor align);
  // The largest size up to `most` times the plain one that fits the box.
  int FittingSize(std::string_view value, float width, float height, int size, bool bold, engine::Anchor align,
                  float most);
  // That size as a factor on the plain one.
  float GrowthOf(std::string_view value, float width, float height, int size, bool bold, engine::Anchor align);
  // While it lives, texts grow by at most `growth`: the rows of a table take
  // the one size that every row still fits at.
  class SharedGrowth {
   public:
    SharedGrowth(GarageHud& hud, float growth) : hud(hud), saved(hud.typeGrowth) {
      hud.typeGrowth = std::min(saved, growth);
    }
    ~SharedGrowth() { hud.typeGrowth = saved; }
    SharedGrowth(const SharedGrowth&) = delete;
    SharedGrowth& operator=(const SharedGrowth&) = delete;

   private:
    GarageHud& hud;
    float saved;
  };
  double Now() const;

  const ShiftView& view;
  ShiftCommands& cmd;
  const engine::Font* font = nullptr;
  std::unique_ptr<HudDrawing> glass;  // the drawing and the glass textures it owns
  std::unique_ptr<HudDrawing> dry;    // measures only: the text size's dry pass
  void PaintScreens();
  // The kinds of text (plain size, weight, box) and the growth every text of
  // the kind took in the last dry pass; kept between paints, so that a
  // steady paint adds none.
  void BeginTextRoles();
  static std::uint64_t TextRole(int size, bool bold, float width, float height);
  std::unordered_map<std::uint64_t, float> textRoles;
  bool sizingRoles = false;
  struct Pictures {
    const engine::Texture* wallpaper = nullptr;
    const engine::Texture* frame = nullptr;
    const engine::Texture* gear = nullptr;
    const engine::Texture* titleWorkshop = nullptr;
    bool titleLooked = false;  // "TitleWorkshop" is looked up on first use
  } pictures;
  std::map<int, engine::TextStyle> styles;
  std::vector<Target> targets;
  float w = 0, h = 0, scale = 0, ox = 0, oy = 0;
  float typeGrowth = 1.0f;  // the text size's part that the canvas did not take
  bool laidOut = false;
  std::uint64_t clears = 0;    // every Clear; a tap that clears changed the screen
  // The last tap that acted: until when a further one is held back, and
  // what it pressed (only that same control may step again meanwhile).
  struct TapGuard {
    double until = -1.0;
    engine::Rect rect{};
    ControlId id{};
    std::uint32_t face = 0;
    bool changedScreen = false;
  } tapGuard;
  // The panel's keyboard focus: which button, among the targets the panel
  // registered in the last paint.
  void FocusPanel(std::size_t first);
  struct Focus {
    ShiftPanel panel = ShiftPanel::Street;
    bool chosen = false;  // moved by the keys; else the primary button
    ControlId id{};
    std::uint32_t face = 0;
    bool shown = false;   // the ring shows once a key was used on the panel
    std::size_t first = 0, end = 0;
    std::uint64_t clears = 0;
  } focus;
  std::vector<std::size_t> focusOrder;  // reused by the arrow keys
  bool disposed = false;
  // The reused text buffers: a paint formats into these and allocates nothing.
  struct TextBuffers {
    std::string version;                // "Versie " + the version, made once
    std::array<std::string, 8> phone;   // status, clock, day, card and badge texts
    std::array<std::string, 6> panel;   // status and panel texts
    std::array<std::string, 20> office;
    std::array<std::string, 10> house;
    std::array<std::string, 3> show;    // route card and mixer texts
    std::array<std::string, 8> counter;
    std::array<std::string, 18> report;  // the morning's report of the closed day
  } texts;

  // ==== Phone shell (state) ====
  void MapPhoneTargets(std::size_t first, const PhonePlacement& at);
  void TurnPage(int by);  // the pager's step: a new page chooses no appointment yet
  // The quote on the current page of the quotes list; null when it is empty.
  const Booking* QuotePageJob() const;
  mutable std::vector<const Booking*> quoteOrder;  // reused by QuotePageJob
  // ==== end of the phone shell (state) ====

  // ==== Street overlay and day panels (state) ====
  // Both give back the bottom of their card.
  float StatusCard(float width);
  float HintBar(float width, float top, const TaskLine& line);
  // Draws a text set from x, anchored middle left, and gives back where its
  // letters end.
  float TextRun(std::string_view value, float x, float y, float width, float height, int size,
                engine::Color color, bool bold);
  void GuideMarker(const TaskLine& line);
  bool OnPlayer(glm::vec2 marker) const;
  bool AtGuidedSpot(int target, const engine::SceneObject* anchor) const;
  std::optional<glm::vec2> guideMarker;  // where the last paint drew the guide marker
  engine::SceneObject* GuideAnchor(int target, float& raise) const;
  // A pixel of the scene camera (with its depth) in canvas units.
  glm::vec2 CanvasOf(glm::vec3 cameraPixel) const;
  void SeasonPanel(float l, float v, float c, float b);
  void CloseDayPanel(float l, float v, float c, float b);
  void ResultPanel(float l, float v, float c, float b);
  void RestartPanel(float l, float v, float c, float b);
  // A reused text buffer, emptied: the panels format into these.
  std::string& Line(std::size_t i);
  SeasonChartView seasonChart;  // the chart page of the overview and the result
  struct TaskCache {
    TaskLine line;          // the cached task line and guide target
    TaskLineInputs inputs;  // what it was made from
    bool made = false;
    std::string hint;       // the task line with its deadline
  } task;
  struct ZoneBubble {
    engine::TextStyle text;  // the zone hint's style, made on first use
    bool styled = false;
    std::string label;       // the zone hint's text
    float width = 0.0f;      // its measured width
    int asked = 0;           // the size the text size asked for when it was measured
    engine::SceneObject* point = nullptr;  // the point the hint stood over
  } zone;
  // ==== end of the street overlay (state) ====

  // ==== Office work (state) ====
  // Why a booking cannot be booked (or moved on) now, kept until the season moves.
  const std::string& CachedBlock(Booking& job, bool booking);
  std::uint64_t OfficeKey() const;
  struct OfficeCache {
    std::vector<Booking*> list;
    std::uint64_t listKey = 0;
    App listApp = App::Home;
    bool listPickup = false;
    bool listMade = false;
    std::string block;
    std::uint64_t blockKey = 0;
    std::int32_t blockId = 0;
    bool blockBooking = false;
    bool blockMade = false;
  } office;
  // ==== end of the office work (state) ====

  // ==== The house (state) ====
  // A row's button, as painted: the row is looked up again, and its booking
  // must still be the season's.
  void OpenAgendaRow(std::size_t row);
  void TurnCoasterPage(int to);
  std::string& HouseLine(std::size_t i);  // a reused text buffer, emptied
  struct AgendaCache {
    bool stale = true;
    int builds = 0;
  } agenda;
  // ==== end of the house (state) ====

  // ==== Driving and the mixer (state) ====
  // ==== end of driving and the mixer (state) ====

  // ==== Workshop and return counter (state) ====
  // A reused text buffer of the counter's panels, emptied.
  std::string& CounterLine(std::size_t i);
  // ==== end of the workshop and return counter (state) ====
};

}  // namespace lomberhal
