// The update checker on the title screen: what each phase of the plug-in
// shows and when it lets the player in, the throttled poll, failures of the
// plug-in, the retry and a build without the plug-in.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "updates/game_updates.h"
#include "updates/scripted_plugin.h"

namespace lomberhal {
namespace {

using testing::PluginCall;
using testing::PluginScript;
using testing::ScriptedBridge;

// Drives a GameUpdates through a ScriptedBridge and passes every time in as plain seconds, so
// waits of 8 or 45 seconds are tested without a real clock. A test sets fields of a PluginScript,
// the checker picks them up at its next due Poll, and the test then reads the checker's answers
// and the script's call counters. Start has to come first, because it binds the plug-in and puts
// the checker in its first phase. Tests that loop over cases build a new script and checker for
// each one, so that no timer, binding or count carries over.
class TitleChecker : public ::testing::Test {
 protected:
  // Start and the first poll share one time: a poll is due at once after Start, and the next one
  // 0.2 s later.
  GameUpdates& Started(double now = 0.5) {
    updates.Start(now);
    updates.Poll(now, true);
    return updates;
  }
  // The plug-in moves to a phase, seen at the next poll.
  void Report(const std::string& phase, double now) {
    // The time must lie at least 0.2 s after the previous poll. An earlier one is throttled away
    // and the checker keeps its old phase.
    script.phase = phase;
    updates.Poll(now, true);
  }

  // Declared before the checker so that it is destroyed after it: a bound checker still records a
  // release in the script while it is being destroyed.
  PluginScript script;
  GameUpdates updates{std::make_unique<ScriptedBridge>(script)};
};

struct PhaseCase {
  const char* phase;
  int percent;
  const char* status;
  // Compared only in rows with a wait above zero; the others allow entry at once.
  const char* waitingLabel;  // play label before entry is allowed
  const char* playLabel;
  std::optional<std::string_view> extra;
  double wait;  // seconds in the phase before entry; 0: at once
  // A fraction from 0 to 1, or -1 when there is no percentage to show.
  double progress;
};

// Download has three rows because 0 and -1 differ: 0 is a known percentage and shows "0%", while
// -1 drops the number from the text. The installing row carries 50 to show that a percentage
// outside a download is ignored. The last two rows hold names the checker does not know, which get
// the fallback text.
const PhaseCase kPhases[] = {
    {"checking", -1, "Even kijken of er een update is…", "Spelen", "Spelen", std::nullopt, 8, -1},
    {"download", 37, "Update 2.4.1 downloaden · 37%", "Spelen", "Speel zonder update", std::nullopt, 45,
     0.37},
    {"download", -1, "Update 2.4.1 downloaden…", "Spelen", "Speel zonder update", std::nullopt, 45, -1},
    {"download", 0, "Update 2.4.1 downloaden · 0%", "Spelen", "Speel zonder update", std::nullopt, 45, 0},
    {"installing", 50, "Update 2.4.1 installeren…", "Spelen", "Spelen", std::nullopt, 45, -1},
    {"ready", -1, "Update 2.4.1 installeren…", "Spelen", "Spelen", std::nullopt, 45, -1},
    {"verifying", -1, "De download en de ondertekening controleren…", "Spelen", "Spelen", std::nullopt, 45,
     -1},
    {"permission", -1, "Sta Android toe om deze game bij te werken.", "Speel zonder update",
     "Speel zonder update", "Toestaan", 0, -1},
    {"confirmation", -1, "Bevestig de update in het Android-venster.", "Speel zonder update",
     "Speel zonder update", "Bevestigen", 0, -1},
    {"store", -1, "Versie 2.4.1 is beschikbaar in de store.", "Speel zonder update", "Speel zonder update",
     "Open store", 0, -1},
    {"unpublished", -1, "Voor deze editie staat nog geen update online.", "Spelen", "Spelen", std::nullopt, 0,
     -1},
    {"installed", -1, "Update geïnstalleerd. Open de game opnieuw.", "Spelen", "Spelen", std::nullopt, 0, -1},
    {"cancelled", -1, "Installatie uitgesteld. Je kunt verder spelen.", "Spelen", "Spelen", "Opnieuw", 0, -1},
    {"current", -1, "Je hebt de nieuwste versie.", "Spelen", "Spelen", std::nullopt, 0, -1},
    {"failed", -1, "Bijwerken is niet gelukt. Je kunt opnieuw proberen.", "Spelen", "Spelen", "Opnieuw", 0,
     -1},
    {"offline", -1, "Updateserver onbereikbaar. Je kunt gewoon spelen.", "Spelen", "Spelen", "Opnieuw", 0,
     -1},
    {"rollback", -1, "De garage is klaar.", "Spelen", "Spelen", std::nullopt, 0, -1},
    {"", -1, "De garage is klaar.", "Spelen", "Spelen", std::nullopt, 0, -1},
};

TEST_F(TitleChecker, EveryPhaseShowsItsTextsButtonsAndEntryTimer) {
  for (const PhaseCase& c : kPhases) {
    SCOPED_TRACE(std::string("phase \"") + c.phase + "\" at " + std::to_string(c.percent) + "%");
    PluginScript s;
    s.percent = c.percent;
    GameUpdates checker(std::make_unique<ScriptedBridge>(s));
    checker.Start(0.5);
    checker.Poll(0.5, true);
    s.phase = c.phase;
    // This is well past the poll throttle but before 8.5, when the check that began at 0.5 would
    // let the player in.
    checker.Poll(3.0, true);

    // A script left at "checking" reports no change, so the timer still runs from Start; every
    // other row restarts it at 3.0.
    const double changed = std::string(c.phase) == "checking" ? 0.5 : 3.0;
    EXPECT_EQ(checker.Phase(), c.phase);
    EXPECT_DOUBLE_EQ(checker.Since(), changed);
    EXPECT_EQ(checker.Available(), "2.4.1");
    EXPECT_EQ(checker.StatusText(), c.status);
    EXPECT_EQ(checker.ExtraAction(), c.extra);
    EXPECT_DOUBLE_EQ(checker.Progress(), c.progress);
    if (c.wait > 0) {
      // The limit itself is still too early. For a download seen at 3.0 the wait of 45 ends at
      // 48.0: entry is refused at 48.0 and allowed at 48.01.
      EXPECT_FALSE(checker.CanEnter(changed + c.wait));
      EXPECT_EQ(checker.PlayLabel(changed + c.wait), c.waitingLabel);
      EXPECT_FALSE(checker.EnterGame(changed + c.wait));
      EXPECT_TRUE(checker.OnTitle());
    }
    EXPECT_TRUE(checker.CanEnter(changed + c.wait + 0.01));
    EXPECT_EQ(checker.PlayLabel(changed + c.wait + 0.01), c.playLabel);
    EXPECT_TRUE(checker.CanEnter(changed + c.wait + 1000));
  }
}

// There is no Poll here, so the binding, the check and the "checking" phase all come from Start
// itself.
TEST_F(TitleChecker, StartChecksAtOnceAndWaitsEightSecondsForAnAnswer) {
  updates.Start(1.5);
  EXPECT_EQ(script.connects, 1);
  EXPECT_EQ(script.checks, 1);
  EXPECT_TRUE(updates.Bound());
  EXPECT_EQ(updates.Phase(), "checking");
  EXPECT_DOUBLE_EQ(updates.Since(), 1.5);
  EXPECT_DOUBLE_EQ(updates.Progress(), -1.0);

  // Return before eight seconds does nothing; after, it enters once.
  EXPECT_FALSE(updates.EnterGame(9.5));
  EXPECT_TRUE(updates.OnTitle());
  EXPECT_TRUE(updates.EnterGame(9.51));
  EXPECT_FALSE(updates.OnTitle());
  EXPECT_FALSE(updates.EnterGame(20.0));
}

TEST_F(TitleChecker, PollsFiveTimesASecondAndAdvancesOnlyWithFocus) {
  updates.Start(0.0);
  const double frames[] = {0.0, 0.1, 0.19, 0.2, 0.35, 0.4, 0.41};
  for (double t : frames) updates.Poll(t, true);
  EXPECT_EQ(script.phases, 3);  // at 0.0, 0.2 and 0.4
  EXPECT_EQ(script.versions, 3);
  EXPECT_EQ(script.advances, 3);
  EXPECT_DOUBLE_EQ(updates.NextPoll(), 0.4 + GameUpdates::kPollInterval);

  // Without focus the phase is still read, but the plug-in is not told to advance.
  updates.Poll(0.65, false);
  EXPECT_EQ(script.phases, 4);
  EXPECT_EQ(script.advances, 3);
}

TEST_F(TitleChecker, AsksThePercentOnlyWhileDownloading) {
  Started();
  script.percent = 12;
  Report("verifying", 1.0);
  // The script already holds 12, but the polls in "checking" and "verifying" do not ask for it.
  EXPECT_EQ(script.percents, 0);
  Report("download", 2.0);
  EXPECT_EQ(script.percents, 1);
  EXPECT_DOUBLE_EQ(updates.Progress(), 0.12);
  Report("installing", 3.0);
  EXPECT_EQ(script.percents, 1);
  // Leaving the download clears the 0.12, so the bar does not linger in the next phase.
  EXPECT_DOUBLE_EQ(updates.Progress(), -1.0);
}

// Values above 100 are cut to 100 in both the bar and the text, so 250 gives 1.0 and "100%". Every
// negative value counts as unknown, not just -1. The closing 7 shows that neither case sticks.
TEST_F(TitleChecker, DownloadPercentAboveHundredKeepsTheBarOnItsTrack) {
  Started();
  const struct {
    int percent;
    double progress;
    const char* status;
  } cases[] = {
      {99, 0.99, "Update 2.4.1 downloaden · 99%"},  {100, 1.0, "Update 2.4.1 downloaden · 100%"},
      {101, 1.0, "Update 2.4.1 downloaden · 100%"}, {250, 1.0, "Update 2.4.1 downloaden · 100%"},
      {-1, -1.0, "Update 2.4.1 downloaden…"},       {-40, -1.0, "Update 2.4.1 downloaden…"},
      {7, 0.07, "Update 2.4.1 downloaden · 7%"},
  };
  double t = 1.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    script.percent = c.percent;
    // Steps of 0.25 s stay clear of the 0.2 s throttle, so each percentage is really read.
    Report("download", t += 0.25);
    EXPECT_DOUBLE_EQ(updates.Progress(), c.progress);
    EXPECT_LE(updates.Progress(), 1.0);
    EXPECT_EQ(updates.StatusText(), c.status);
  }
}

// The check from 0.0 would allow entry after 8.0, but the download seen at 7.0 moves that to after
// 52.0, and verifying at 40.0 moves it again to after 85.0. The timer measures time in the current
// phase, not since Start.
TEST_F(TitleChecker, APhaseChangeRestartsTheEntryTimer) {
  Started(0.0);
  Report("download", 7.0);  // a moment before the check would have let the player in
  EXPECT_FALSE(updates.CanEnter(8.5));
  EXPECT_EQ(updates.PlayLabel(8.5), "Spelen");
  Report("verifying", 40.0);
  EXPECT_FALSE(updates.CanEnter(52.5));  // 45 s since the download began, 12.5 s since verifying
  EXPECT_TRUE(updates.CanEnter(85.01));
  // The same phase reported again keeps its timer.
  Report("verifying", 60.0);
  EXPECT_DOUBLE_EQ(updates.Since(), 40.0);
}

TEST_F(TitleChecker, VersionNameChangesTheStatusLine) {
  Started();
  Report("store", 1.0);
  EXPECT_EQ(updates.StatusText(), "Versie 2.4.1 is beschikbaar in de store.");
  script.version = "2.5";
  // The phase stays "store", so this shows that the version is read again at each poll and not
  // just on a phase change.
  updates.Poll(1.2, true);
  EXPECT_EQ(updates.Available(), "2.5");
  EXPECT_EQ(updates.StatusText(), "Versie 2.5 is beschikbaar in de store.");
}

TEST_F(TitleChecker, PollingStopsOnceThePlayerEnters) {
  Started();
  Report("current", 1.0);
  ASSERT_TRUE(updates.EnterGame(1.0));
  // Two polls so far, at 0.5 and 1.0, both with focus, which is why the advances can be compared
  // with the same number.
  const int asked = script.phases;
  for (double t = 1.2; t < 3.0; t += 0.2) updates.Poll(t, true);
  EXPECT_EQ(script.phases, asked);
  EXPECT_EQ(script.advances, asked);
  // The extra button is gone with the title screen.
  script.phase = "failed";
  // The phase set above is not seen, as polling has stopped. The single check counted below is the
  // one from Start.
  updates.TakeAction(4.0);
  EXPECT_EQ(script.checks, 1);
}

// A failure while reaching the plug-in or asking it releases the binding and
// lets the player in at once with a retry.
TEST_F(TitleChecker, APluginFailureOutsideTheUserStepReleasesTheBinding) {
  // Connect and Check fail inside Start, the other four inside the Poll that follows.
  const PluginCall calls[] = {PluginCall::Connect, PluginCall::Check,       PluginCall::Advance,
                              PluginCall::Phase,   PluginCall::VersionName, PluginCall::Percent};
  for (PluginCall call : calls) {
    SCOPED_TRACE(static_cast<int>(call));
    PluginScript s;
    // The percentage is asked only during a download, so the Percent case needs this phase to
    // reach its failing call.
    s.phase = "download";
    s.percent = 40;
    s.failing = call;
    GameUpdates checker(std::make_unique<ScriptedBridge>(s));
    checker.Start(2.0);
    checker.Poll(2.0, true);
    EXPECT_EQ(checker.Phase(), "failed");
    EXPECT_FALSE(checker.Bound());
    // A failed Connect leaves nothing bound, so there is nothing to release.
    EXPECT_EQ(s.releases, call == PluginCall::Connect ? 0 : 1);
    EXPECT_EQ(checker.StatusText(), "Bijwerken is niet gelukt. Je kunt opnieuw proberen.");
    EXPECT_TRUE(checker.CanEnter(2.0));
    EXPECT_EQ(checker.ExtraAction(), "Opnieuw");
    EXPECT_DOUBLE_EQ(checker.Progress(), -1.0);

    // Unbound, it asks nothing more until a retry.
    const int asked = s.phases;
    checker.Poll(3.0, true);
    EXPECT_EQ(s.phases, asked);
  }
}

TEST_F(TitleChecker, ABridgeThatFindsNoPluginIsAFailureWithARetry) {
  script.unreachable = true;
  updates.Start(1.0);
  EXPECT_EQ(updates.Phase(), "failed");
  EXPECT_FALSE(updates.Bound());
  EXPECT_EQ(updates.ExtraAction(), "Opnieuw");
  script.unreachable = false;
  updates.TakeAction(2.0);
  EXPECT_TRUE(updates.Bound());
  EXPECT_EQ(updates.Phase(), "checking");
  // The first attempt ended before any check, so the one counted here belongs to the retry.
  EXPECT_EQ(script.checks, 1);
}

// For these three phases the extra button calls the plug-in's action and starts no new check. When
// that action fails, only the checker's own phase turns to "failed"; the script still reports the
// step, which is how the next poll can restore it.
TEST_F(TitleChecker, TheUserStepGoesToThePluginAndItsFailureKeepsTheBinding) {
  const char* steps[] = {"permission", "confirmation", "store"};
  for (const char* step : steps) {
    SCOPED_TRACE(step);
    PluginScript s;
    GameUpdates checker(std::make_unique<ScriptedBridge>(s));
    checker.Start(0.0);
    s.phase = step;
    checker.Poll(0.0, true);
    checker.TakeAction(1.0);
    EXPECT_EQ(s.actions, 1);
    EXPECT_EQ(s.checks, 1);
    EXPECT_EQ(checker.Phase(), step);

    s.failing = PluginCall::Action;
    checker.TakeAction(2.0);
    // The failing call is counted as well.
    EXPECT_EQ(s.actions, 2);
    EXPECT_EQ(checker.Phase(), "failed");
    EXPECT_TRUE(checker.Bound());
    EXPECT_EQ(s.releases, 0);
    // Still bound: the next poll mirrors the plug-in again.
    checker.Poll(2.2, true);
    EXPECT_EQ(checker.Phase(), step);
  }
}

TEST_F(TitleChecker, RetryAfterOfflineRestartsTheEightSecondWait) {
  Started(0.0);
  Report("offline", 3.0);
  ASSERT_TRUE(updates.CanEnter(3.0));
  updates.TakeAction(20.0);
  // No poll follows the retry, so this phase is set by TakeAction itself while the script still
  // says "offline".
  EXPECT_EQ(updates.Phase(), "checking");
  EXPECT_DOUBLE_EQ(updates.Since(), 20.0);
  EXPECT_EQ(script.checks, 2);
  EXPECT_EQ(script.connects, 1);  // still bound: no second binding
  EXPECT_FALSE(updates.CanEnter(28.0));
  EXPECT_FALSE(updates.EnterGame(28.0));
  EXPECT_TRUE(updates.CanEnter(28.01));
}

// Unlike a retry after "offline", this one has lost its binding and must connect again. The check
// that failed counts too, which makes two connects and two checks.
TEST_F(TitleChecker, RetryAfterAFailureBindsThePluginAgain) {
  script.failing = PluginCall::Check;
  updates.Start(0.0);
  ASSERT_EQ(updates.Phase(), "failed");
  script.failing = PluginCall::None;
  updates.TakeAction(5.0);
  EXPECT_EQ(script.connects, 2);
  EXPECT_EQ(script.checks, 2);
  EXPECT_TRUE(updates.Bound());
  EXPECT_EQ(updates.Phase(), "checking");
  EXPECT_DOUBLE_EQ(updates.Since(), 5.0);
  EXPECT_EQ(updates.StatusText(), "Even kijken of er een update is…");
  EXPECT_EQ(updates.ExtraAction(), std::nullopt);
  // Cancelled installs retry the same way.
  Report("cancelled", 6.0);
  updates.TakeAction(7.0);
  EXPECT_EQ(updates.Phase(), "checking");
  EXPECT_EQ(script.checks, 3);
}

// "whatever" stands for a name the checker does not know; like the others it offers no extra
// action, so pressing the button changes nothing.
TEST_F(TitleChecker, PhasesWithoutAStepIgnoreTheExtraButton) {
  Started();
  const char* phases[] = {"checking", "download", "current", "installed", "whatever"};
  double t = 1.0;
  for (const char* phase : phases) {
    Report(phase, t += 0.5);
    updates.TakeAction(t);
    EXPECT_EQ(updates.Phase(), phase);
  }
  EXPECT_EQ(script.actions, 0);
  EXPECT_EQ(script.checks, 1);
}

TEST_F(TitleChecker, TheCheckerReleasesThePluginWhenItGoes) {
  {
    // The script lives in the outer scope so that its count can be read after the checker is
    // destroyed.
    PluginScript s;
    {
      GameUpdates checker(std::make_unique<ScriptedBridge>(s));
      checker.Start(0.0);
    }
    EXPECT_EQ(s.releases, 1);
  }
  Started();
  updates.Disconnect();
  // A second call finds nothing bound and must not release again.
  updates.Disconnect();
  EXPECT_EQ(script.releases, 1);
  EXPECT_FALSE(updates.Bound());
}

TEST(DesktopChecker, WithoutThePluginTheGarageIsReadyAtOnce) {
  // Built without a bridge, so Start has nothing to bind and the phase stays kNoPlugin through
  // polls and button presses alike.
  GameUpdates updates;
  EXPECT_TRUE(updates.OnTitle());
  updates.Start(2.0);
  for (double t = 2.0; t < 3.0; t += 0.1) updates.Poll(t, true);
  EXPECT_EQ(updates.Phase(), GameUpdates::kNoPlugin);
  EXPECT_EQ(updates.StatusText(), "De garage is klaar.");
  EXPECT_EQ(updates.PlayLabel(2.0), "Spelen");
  EXPECT_EQ(updates.ExtraAction(), std::nullopt);
  EXPECT_DOUBLE_EQ(updates.Progress(), -1.0);
  EXPECT_FALSE(updates.Bound());
  EXPECT_TRUE(updates.CanEnter(2.0));
  updates.TakeAction(2.1);
  EXPECT_EQ(updates.Phase(), GameUpdates::kNoPlugin);
  EXPECT_TRUE(updates.EnterGame(2.1));
  EXPECT_FALSE(updates.OnTitle());
}

TEST(DesktopChecker, TheNoPluginPhaseIsNoneOfThePluginsOwn) {
  // It must fall to the table's last row: neither a failure nor a finished check.
  EXPECT_EQ(&FindUpdatePhase(GameUpdates::kNoPlugin), &kUpdatePhases.back());
  // The last row is left out because it is the fallback. Each other name must find its own row, so
  // a name listed twice would fail here.
  for (std::size_t i = 0; i + 1 < kUpdatePhases.size(); ++i)
    EXPECT_EQ(&FindUpdatePhase(kUpdatePhases[i].phase), &kUpdatePhases[i]);
}

}  // namespace
}  // namespace lomberhal
