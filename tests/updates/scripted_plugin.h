// A stand-in for the game's update plug-in: the test sets what it answers and
// which call fails, and reads how often each call came and how many bindings
// were made and released.
#pragma once

#include <memory>
#include <string>

#include "updates/update_plugin.h"

namespace lomberhal::testing {

enum class PluginCall { None, Connect, Check, Advance, Action, Phase, VersionName, Percent };

struct PluginScript {
  std::string phase = "checking";
  std::string version = "2.4.1";
  int percent = -1;
  PluginCall failing = PluginCall::None;  // this call throws until cleared
  bool unreachable = false;               // the bridge finds no plug-in and says so with null

  int connects = 0, releases = 0;
  int checks = 0, advances = 0, actions = 0, phases = 0, versions = 0, percents = 0;

  void Call(PluginCall call, int& count) {
    ++count;
    if (call == failing) throw UpdatePluginError("plug-in refused");
  }
};

class ScriptedPlugin final : public UpdatePlugin {
 public:
  explicit ScriptedPlugin(PluginScript& script) : s(script) {}
  ~ScriptedPlugin() override { ++s.releases; }
  void check() override { s.Call(PluginCall::Check, s.checks); }
  void advance() override { s.Call(PluginCall::Advance, s.advances); }
  void action() override { s.Call(PluginCall::Action, s.actions); }
  std::string phase() override {
    s.Call(PluginCall::Phase, s.phases);
    return s.phase;
  }
  std::string versionName() override {
    s.Call(PluginCall::VersionName, s.versions);
    return s.version;
  }
  int percent() override {
    s.Call(PluginCall::Percent, s.percents);
    return s.percent;
  }

 private:
  PluginScript& s;
};

class ScriptedBridge final : public UpdateBridge {
 public:
  explicit ScriptedBridge(PluginScript& script) : s(script) {}
  std::unique_ptr<UpdatePlugin> Connect() override {
    s.Call(PluginCall::Connect, s.connects);
    if (s.unreachable) return nullptr;
    return std::make_unique<ScriptedPlugin>(s);
  }

 private:
  PluginScript& s;
};

}  // namespace lomberhal::testing
