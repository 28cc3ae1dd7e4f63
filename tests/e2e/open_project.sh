# Started with a project file, the program opens it with its image, shows the project's name in
# its title and quits cleanly on Ctrl+Q.
source "$(dirname "$0")/common.bash" "$@"

make_png "$work/chart.png"
cat > "$work/plot.vemk" <<'JSON'
{
  "image_path": "chart.png",
  "calibration": {
    "x1": {"px": [10.0, 90.0], "value": "0"},
    "x2": {"px": [150.0, 90.0], "value": "10"},
    "y1": {"px": [10.0, 90.0], "value": "0"},
    "y2": {"px": [10.0, 10.0], "value": "5"}
  },
  "x_log": false,
  "y_log": false,
  "series": [
    {"name": "Mjerenje", "color": "#d62728", "points": [[20.5, 12.5], [80.0, 50.25]]}
  ],
  "active": 0,
  "export": {"decimals": 3, "delimiter": 0, "decimal": 1},
  "trace": {"color": "#d02020", "tolerance": 60, "algorithm": 0, "dx": 4, "dy": 6, "roi": null},
  "format": 1,
  "app_version": "1.0.0"
}
JSON
start_app "$app" "$work/plot.vemk"
window=$(wait_for_title "plot.vemk — Orvanta 1.0.0")
quit_and_expect_clean_exit "$window"
echo "ok"
