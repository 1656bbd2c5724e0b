// The checker's steps: a check, the throttled poll, the title screen's texts
// and the entry rule. A failing plug-in never stops the game: it shows
// "failed", which lets the player in at once and offers a retry.
#include "updates/game_updates.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lomberhal {

GameUpdates::GameUpdates(std::unique_ptr<UpdateBridge> bridge) : bridge(std::move(bridge)) {
  row = &FindUpdatePhase(phase);
  RefreshStatus();
}

GameUpdates::~GameUpdates() { Disconnect(); }

void GameUpdates::Start(double now) {
  since = now;
  Check(now);
}

void GameUpdates::Check(double now) {
  SetPhase("checking", now);
  SetProgress(-1.0);
  if (!bridge) {
    // Nothing to ask on this build: the garage is simply ready.
    SetPhase(kNoPlugin, now);
    return;
  }
  try {
    Connect();
    if (!updater) throw UpdatePluginError("the update plug-in cannot be reached");
    updater->check();
  } catch (const UpdatePluginError&) {
    Disconnect();
    Fail(now);
  }
}

void GameUpdates::Connect() {
  if (updater || !bridge) return;
  updater = bridge->Connect();
}

void GameUpdates::Disconnect() { updater.reset(); }

void GameUpdates::SetPhase(std::string_view next, double now) {
  if (next == phase) return;
  phase.assign(next);
  since = now;
  row = &FindUpdatePhase(phase);
  RefreshStatus();
}

void GameUpdates::Fail(double now) { SetPhase("failed", now); }

void GameUpdates::Poll(double now, bool focused) {
  if (!onTitle || !updater || now < nextPoll) return;
  nextPoll = now + kPollInterval;
  try {
    if (focused) updater->advance();
    SetPhase(updater->phase(), now);
    std::string version = updater->versionName();
    if (version != available) {
      available.assign(version);
      RefreshStatus();
    }
    if (row->download) {
      const int percent = updater->percent();
      SetProgress(percent < 0 ? -1.0 : percent / 100.0);
    } else {
      SetProgress(-1.0);
    }
  } catch (const UpdatePluginError&) {
    Disconnect();
    Fail(now);
  }
}

void GameUpdates::SetProgress(double value) {
  // A plug-in reporting more than 100 % must not push the bar past its track.
  const double next = value < 0 ? -1.0 : std::min(value, 1.0);
  if (next == progress) return;
  progress = next;
  RefreshStatus();
}

void GameUpdates::RefreshStatus() {
  status.assign(row->lead);
  if (row->version) status.append(available);
  status.append(row->tail);
  if (!row->download) return;
  if (progress < 0) {
    status.append("…");
    return;
  }
  // Rounded to the nearest whole percent, halves to even.
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, std::lrint(progress * 100.0)).ptr;
  status.append(" · ");
  status.append(digits, end);
  status.push_back('%');
}

std::string_view GameUpdates::PlayLabel(double now) const { return CanEnter(now) ? row->play : row->waiting; }

std::optional<std::string_view> GameUpdates::ExtraAction() const {
  if (row->extra.empty()) return std::nullopt;
  return row->extra;
}

bool GameUpdates::CanEnter(double now) const { return row->entryWait == 0.0 || now - since > row->entryWait; }

bool GameUpdates::EnterGame(double now) {
  if (!onTitle || !CanEnter(now)) return false;
  onTitle = false;
  return true;
}

void GameUpdates::TakeAction(double now) {
  if (!onTitle) return;
  if (updater && row->step == UpdateStep::Plugin) {
    try {
      updater->action();
    } catch (const UpdatePluginError&) {
      // The binding still works; only this step failed.
      Fail(now);
    }
    return;
  }
  if (row->step == UpdateStep::Retry) Check(now);
}

}  // namespace lomberhal
