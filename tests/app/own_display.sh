# Sourced by the window tests: an Xvfb of their own, on a display number of
# the server's own choosing, so that parallel runs never meet. Sets DISPLAY
# and x_pid (for the caller's trap to end it).
#   own_display SCRATCH_DIR
own_display() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
  x_pid=$!
  for _ in $(seq 100); do [ -s "$1/display" ] && break; sleep 0.1; done
  export DISPLAY=:$(head -n1 "$1/display")
  # Until the server answers: on a loaded machine it may name its display first.
  for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
}
