# Started with an image, the program shows it in its title and quits cleanly on Ctrl+Q.
source "$(dirname "$0")/common.bash" "$@"

make_png "$work/chart.png"
start_app "$app" "$work/chart.png"
window=$(wait_for_title "chart.png — Orvanta 1.0.0")
quit_and_expect_clean_exit "$window"
echo "ok"
