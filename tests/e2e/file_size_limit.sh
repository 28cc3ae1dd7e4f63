# Started under a file-size limit (ulimit -f), the program survives a save and a CSV export that
# grow past it: each ends in the error box, the window stays, the project file on disk keeps its
# previous content, no temporary file is left, and the program still quits cleanly.
source "$(dirname "$0")/common.bash" "$@"

make_png "$work/chart.png"
# 4000 points with long fractions: some 150 KB as a project and 50 KB as CSV, both past the limit.
/usr/bin/python3 - "$work/plot.vemk" <<'PY'
import json, sys
points = [[10 + (i % 140) + i / 7001.0, 10 + (i % 80) + i / 9001.0] for i in range(4000)]
project = {
    "image_path": "chart.png",
    "calibration": {
        "x1": {"px": [10.0, 90.0], "value": "0"},
        "x2": {"px": [150.0, 90.0], "value": "10"},
        "y1": {"px": [10.0, 90.0], "value": "0"},
        "y2": {"px": [10.0, 10.0], "value": "5"},
    },
    "x_log": False,
    "y_log": False,
    "series": [{"name": "Mjerenje", "color": "#d62728", "points": points}],
    "active": 0,
    "export": {"decimals": 3, "delimiter": 0, "decimal": 1},
    "trace": {"color": "#d02020", "tolerance": 60, "algorithm": 0, "dx": 4, "dy": 6, "roi": None},
    "format": 1,
    "app_version": "1.0.0",
}
with open(sys.argv[1], "w") as f:
    json.dump(project, f, indent=2)
PY
cp "$work/plot.vemk" "$work/plot.vemk.before"
limit_kb=32
[ "$(stat -c %s "$work/plot.vemk")" -gt $((limit_kb * 1024 * 3)) ] || fail "the project fixture is too small"
mkdir -p "$work/out"

# Only the program is limited, not this script nor the X server.
start_app bash -c 'ulimit -f "$0" && exec "$@"' "$limit_kb" "$app" "$work/plot.vemk"
main_title="plot.vemk — Orvanta 1.0.0"

# The error box carries the program's bare name as its title; Return closes it.
expect_error_box() {
  local deadline
  keys_to "Orvanta" key --clearmodifiers Return
  deadline=$((SECONDS + 20))
  while xdotool search --onlyvisible --name '^Orvanta$' >/dev/null 2>&1; do
    [ $SECONDS -lt $deadline ] || fail "the error box did not close"
    sleep 0.2
  done
}

# Saving over the opened project (Ctrl+S asks no name for it).
keys_to "$main_title" key --clearmodifiers ctrl+s
expect_error_box
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after the failed save"
cmp -s "$work/plot.vemk" "$work/plot.vemk.before" || fail "the failed save changed the project file"

# Exporting into a new file, its path typed into the save dialog.
keys_to "$main_title" key --clearmodifiers ctrl+e
keys_to "Izvezi CSV" key --clearmodifiers ctrl+a
keys_to "Izvezi CSV" type --delay 5 "$work/out/points.csv"
keys_to "Izvezi CSV" key --clearmodifiers Return
expect_error_box

# Nothing but the fixtures: no export, no hidden temporary file beside either target.
extra=$(cd "$work" && find . -maxdepth 2 \( -path ./out/\* -o -name '.plot.vemk*' \) -print)
[ -z "$extra" ] || fail "files left after the failed writes: $extra"

window=$(wait_for_title "$main_title")
quit_and_expect_clean_exit "$window"
echo "ok"
