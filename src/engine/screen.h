// The window as the game sees it: its size in pixels, the safe area and the
// requested orientation (recorded; a desktop window does not rotate).
#pragma once

#include "engine/geometry.h"

namespace lomberhal::engine {

enum class Orientation { Automatic, Portrait, LandscapeLeft, LandscapeRight };

class Screen {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Pixels, with x, y the bottom-left corner measured from the screen's
  // bottom-left (y up); the whole screen unless a test or device narrows it.
  Rect SafeArea() const;
  // What the device keeps for itself at each edge (a notch, rounded corners,
  // a home bar), in pixels; the safe area is what lies inside.
  void SetInsets(float left, float top, float right, float bottom) {
    insets_[0] = left;
    insets_[1] = top;
    insets_[2] = right;
    insets_[3] = bottom;
  }
  void OverrideSafeArea(const Rect& r) {
    safeOverride_ = r;
    hasOverride_ = true;
  }
  void ClearSafeArea() { hasOverride_ = false; }

  void RequestOrientation(Orientation o) { requested_ = o; }
  Orientation RequestedOrientation() const { return requested_; }
  // What the device shows now: landscape-left when wider than high.
  Orientation CurrentOrientation() const {
    return width_ >= height_ ? Orientation::LandscapeLeft : Orientation::Portrait;
  }

  void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }  // the frame loop

 private:
  int width_ = 0, height_ = 0;
  Rect safeOverride_{};
  float insets_[4] = {0, 0, 0, 0};  // left, top, right, bottom
  bool hasOverride_ = false;
  Orientation requested_ = Orientation::Automatic;
};

}  // namespace lomberhal::engine
