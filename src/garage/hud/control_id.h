// The name every tap target of the overlay carries, so that a tool or a test
// finds a button by what it is, never by where the layout happens to put it.
// A button is named by its label unless it says otherwise; the app's
// buttons at a content row by that row; the phone's own keys by kind.
#pragma once

#include <cstdint>
#include <string_view>

namespace lomberhal {

enum class Control : std::uint8_t {
  None = 0,   // not named yet: a button takes its label's name
  Labelled,   // key: LabelKey of the button's label
  Row,        // an app's full-width button; key: its content row
  PairLeft,   // the left one of a pair; key: its content row
  PairRight,  // the right one of a pair; key: its content row
  PreviousPage,
  NextPage,
  ListRow,  // key: the row of the mail, calls or requests list on its page
  AppBack,  // "Terug" in an open app's title bar
  HomeHandle,
  HomeClose,     // the home screen's key that puts the phone away
  Launcher,      // key: the launcher index (GarageHud::Launch)
  SwitcherApp,   // key: the launcher index of the app in the switcher
  AgendaCard,    // the beer-mat card on the home screen
  PhoneKey,      // the miniature phone on the street
  HintBar,       // the street's task line, which opens the agenda
  ZoneHint,      // the bubble over the work spot
  CallLater,     // the opening call's left button
  CallAnswer,    // the opening call's right button: answer, then agree
  CallCard,      // the ringing call's card, which holds every other tap
  CoasterPage,   // key: the beer mat's page tab
  BuyArticle,    // key: the article's kind in the stock page
  BuySpecialty,  // key: the specialty item's kind
  SendQuote,     // the quote sheet's send button, whatever it reads
  ChartDay,      // key: the day of the season chart's column
  ChartPage,     // the season and result panels' pager to and from the chart
  KeyHelp,       // the key help over the game: a tap anywhere closes it
  DayReport,     // the morning's report of the closed day, which holds every other tap
};

struct ControlId {
  Control kind = Control::None;
  std::uint32_t key = 0;
  constexpr bool operator==(const ControlId&) const = default;
};

// FNV-1a over the label's bytes: the same label, the same name.
constexpr std::uint32_t LabelKey(std::string_view label) {
  std::uint32_t h = 2166136261u;
  for (const char c : label) {
    h ^= static_cast<unsigned char>(c);
    h *= 16777619u;
  }
  return h;
}

constexpr ControlId Labelled(std::string_view label) { return {Control::Labelled, LabelKey(label)}; }
constexpr ControlId Numbered(Control kind, int key) { return {kind, static_cast<std::uint32_t>(key)}; }
constexpr ControlId Named(Control kind) { return {kind, 0}; }

}  // namespace lomberhal
