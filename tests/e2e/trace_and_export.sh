# A user opens a calibrated chart project, traces its curve with Ctrl+T, exports with Ctrl+E into
# a path typed into the save dialog, saves and quits. The CSV file has the series' header and one
# row per traced point, each within a pixel's worth of axis units of the curve drawn in the image.
source "$(dirname "$0")/common.bash" "$@"

# A 400 × 300 white chart with grey axes and one red curve, 3 pixels thick:
# y = 50 + 30 sin(x / 2) for x in 0.3 .. 9.7; X 0..10 over u 40..360, Y 0..100 over v 260..20.
# The centres of the drawn pixels, in axis units, go to curve.txt for the check below.
/usr/bin/python3 - "$work/chart.png" "$work/curve.txt" <<'PY'
import math, struct, sys, zlib
w, h = 400, 300
px = [[(255, 255, 255)] * w for _ in range(h)]
for u in range(40, 361):
    px[260][u] = (128, 128, 128)
for v in range(20, 261):
    px[v][40] = (128, 128, 128)
centres = []
for u in range(50, 351):
    x = (u + 0.5 - 40) / 32.0
    y = 50 + 30 * math.sin(x / 2)
    row = int(round(260 - y * 2.4 - 0.5))
    for r in (row - 1, row, row + 1):
        px[r][u] = (0xd0, 0x20, 0x20)
        centres.append(((u + 0.5 - 40) / 32.0, (260 - (r + 0.5)) / 2.4))
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
raw = b''.join(b'\x00' + bytes(c for p in line for c in p) for line in px)
with open(sys.argv[1], 'wb') as f:
    f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw)) + chunk(b'IEND', b''))
with open(sys.argv[2], 'w') as f:
    for x, y in centres:
        f.write('%r %r\n' % (x, y))
PY

cat > "$work/plot.vemk" <<'JSON'
{
  "image_path": "chart.png",
  "calibration": {
    "x1": {"px": [40.0, 260.0], "value": "0"},
    "x2": {"px": [360.0, 260.0], "value": "10"},
    "y1": {"px": [40.0, 260.0], "value": "0"},
    "y2": {"px": [40.0, 20.0], "value": "100"}
  },
  "x_log": false,
  "y_log": false,
  "series": [{"name": "Kriva", "color": "#1f77b4", "points": []}],
  "active": 0,
  "export": {"decimals": 4, "delimiter": 0, "decimal": 1},
  "trace": {"color": "#d02020", "tolerance": 60, "algorithm": 0, "dx": 4, "dy": 6, "roi": null},
  "format": 1,
  "app_version": "1.0.0"
}
JSON

start_app "$app" "$work/plot.vemk"
keys_to "plot.vemk — Orvanta 1.0.0" key --clearmodifiers ctrl+t
# The traced points mark the document modified.
keys_to "plot.vemk* — Orvanta 1.0.0" key --clearmodifiers ctrl+e

target=$work/out/traced.csv
mkdir -p "$work/out"
keys_to "Izvezi CSV" key --clearmodifiers ctrl+a
keys_to "Izvezi CSV" type --delay 5 "$target"
keys_to "Izvezi CSV" key --clearmodifiers Return

deadline=$((SECONDS + 30))
until [ -s "$target" ]; do
  [ $SECONDS -lt $deadline ] || fail "no file at $target after the export"
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended during the export"
  sleep 0.2
done

# Saved, so that the quit asks nothing.
keys_to "plot.vemk* — Orvanta 1.0.0" key --clearmodifiers ctrl+s
window=$(wait_for_title "plot.vemk — Orvanta 1.0.0")
quit_and_expect_clean_exit "$window"

/usr/bin/python3 - "$target" "$work/curve.txt" <<'PY' || fail "the exported file does not hold the traced curve"
import sys
data = open(sys.argv[1], 'rb').read()
assert data.startswith(b'\xef\xbb\xbf'), 'no byte-order mark'
lines = data[3:].split(b'\r\n')
assert lines[-1] == b'', 'the last line does not end with CR LF'
lines = lines[:-1]
assert lines[0] == 'Kriva X;Kriva Y'.encode(), 'header %r' % lines[0]
rows = [tuple(float(v) for v in line.decode().split(';')) for line in lines[1:]]
# The curve spans u 50..350; a trace strip every 4 pixels gives some 75 points.
assert 60 <= len(rows) <= 80, '%d rows' % len(rows)
assert all(a[0] < b[0] for a, b in zip(rows, rows[1:])), 'x not increasing'
curve = [tuple(map(float, line.split())) for line in open(sys.argv[2])]
one_x, one_y = 1 / 32.0, 1 / 2.4  # one pixel in axis units
for x, y in rows:
    assert any(abs(x - cx) <= one_x and abs(y - cy) <= one_y for cx, cy in curve), \
        'point (%r, %r) is not on the drawn curve' % (x, y)
print('%d rows on the curve' % len(rows))
PY
echo "ok"
