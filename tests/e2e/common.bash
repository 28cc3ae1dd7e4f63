# Shared by the end-to-end checks (sourced, not run by CTest): the program under a private X
# server with private settings, fixtures made at run time, and waiting for windows.
#   source common.bash <bin dir>

set -euo pipefail

bin_dir=$(cd "$1" && pwd)
app=$bin_dir/orvanta
if [ ! -x "$app" ]; then
  echo "FAIL: no program at $app" >&2
  exit 1
fi

work=$(mktemp -d)
app_pid=
xvfb_pid=
cleanup() {
  if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Never run on the developer's own screen: always a private X server. Xvfb picks a free display
# number itself and writes it to the pipe only once it accepts connections, so neither the checks
# that CTest runs in parallel nor any other X server started meanwhile can take it first.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp -noreset \
  >"$work/xvfb.log" 2>&1 3>"$work/display" &
xvfb_pid=$!
display=
read -r -t 60 display <"$work/display" || true
if [ -z "$display" ]; then
  echo "FAIL: the X server did not start; its output:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=:$display

# Settings and caches go to the scratch folder, never to the user's.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

fail() {
  echo "FAIL: $*" >&2
  if [ -f "$work/stderr" ]; then
    echo "--- program's standard error:" >&2
    cat "$work/stderr" >&2
  fi
  exit 1
}

# A small white RGB PNG with a diagonal line, written with the standard library only.
make_png() {
  python3 - "$1" <<'PY'
import struct, sys, zlib
w, h = 160, 100
rows = []
for y in range(h):
    row = bytearray(b'\xff' * (w * 3))
    x = int(y * (w - 1) / (h - 1))
    row[x * 3:x * 3 + 3] = b'\xd0\x20\x20'
    rows.append(b'\x00' + bytes(row))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
with open(sys.argv[1], 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(b''.join(rows))) + chunk(b'IEND', b''))
PY
}

# Starts the program in the background with the given arguments; its standard error is kept.
start_app() {
  "$@" 2>"$work/stderr" &
  app_pid=$!
}

# Prints the id of the window whose whole title is $1, waiting up to 30 s.
wait_for_title() {
  local pattern deadline id
  pattern="^$(printf '%s' "$1" | sed 's/[][\.*^$(){}+?|]/\\&/g')\$"
  deadline=$((SECONDS + 30))
  while [ $SECONDS -lt $deadline ]; do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing \"$1\""
    sleep 0.2
  done
  fail "no window titled \"$1\" appeared; windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
}

# Sends the xdotool command in the rest of the arguments to the window whose whole title is $1,
# focused first (there is no window manager to do it).
keys_to() {
  local id
  id=$(wait_for_title "$1")
  xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
  shift
  xdotool "$@"
}

# Quits through the window's own shortcut (Ctrl+Q) and checks for a clean exit with status 0.
quit_and_expect_clean_exit() {
  local window=$1 deadline status
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  xdotool key --clearmodifiers ctrl+q
  deadline=$((SECONDS + 20))
  while kill -0 "$app_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "the program did not end after Ctrl+Q"
    sleep 0.2
  done
  status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
