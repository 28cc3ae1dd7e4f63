/*
 * Builds a two-axis calibration from four reference points and maps positions both ways between
 * image pixels and axis values. compute_calibration checks each axis in AXIS_KEYS order and stores
 * its first point, its pixel direction and its two reference values, taken as base-10 logarithms
 * on a log axis. pixels_to_data projects each pixel onto each axis direction to find how far it
 * lies between the two reference values. data_to_pixels reverses this by solving the two
 * projection equations for each point at once. Both mappings expect a Calibration that
 * compute_calibration produced.
 */
#include "calibration.h"

#include <cmath>
#include <stdexcept>

namespace orvanta {

namespace {

// Only ASCII letters are raised, so non-ASCII bytes of a key pass into the message unchanged.
std::string upper(std::string_view key)
{
    std::string out(key);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool finite(const PixelPoint& p) { return std::isfinite(p.u) && std::isfinite(p.v); }

double dot(const PixelPoint& a, const PixelPoint& b) { return a.u * b.u + a.v * b.v; }

// |sine| of the angle between two directions, each at least 1 pixel long.
double axis_sine(const PixelPoint& x, const PixelPoint& y)
{
    // For x = (10, 0) and y = (3, 4): cross = 40 and product = 50, so the sine is 0.8.
    const double lx = std::hypot(x.u, x.v);
    const double ly = std::hypot(y.u, y.v);
    const double cross = x.u * y.v - x.v * y.u;
    const double product = lx * ly;
    if (std::isfinite(cross) && std::isfinite(product)) return std::abs(cross) / product;
    // Very long directions overflow the products; unit vectors give the same angle.
    return std::abs((x.u / lx) * (y.v / ly) - (x.v / lx) * (y.u / ly));
}

}  // namespace

Result<Calibration> compute_calibration(const CalibrationRequest& request)
{
    Calibration result;
    // The first axis that fails ends the call, so an X problem is reported before anything about
    // Y.
    for (const auto& [axis, keys] : AXIS_KEYS) {
        const auto& [key1, key2] = keys;
        const auto it1 = request.points.find(std::string(key1));
        const auto it2 = request.points.find(std::string(key2));
        std::string missing;
        // Both absent keys are listed in key order, e.g. "X1, X2", and the same text goes into the
        // "points" detail.
        for (const auto& [key, found] : {std::pair{key1, it1 != request.points.end()},
                                         std::pair{key2, it2 != request.points.end()}}) {
            if (found) continue;
            if (!missing.empty()) missing += ", ";
            missing += upper(key);
        }
        if (!missing.empty())
            return failure("missing_point", "Nedostaje tačka " + missing + ".", {{"points", missing}});

        const ReferencePoint& p1 = it1->second;
        const ReferencePoint& p2 = it2->second;
        const bool log = axis == "x" ? request.x_log : request.y_log;
        const std::string name1 = upper(key1);
        const std::string name2 = upper(key2);
        const std::initializer_list<std::pair<std::string, Json>> names{{"p1", name1}, {"p2", name2}};

        const PixelPoint direction{p2.px.u - p1.px.u, p2.px.v - p1.px.v};
        // A direction, its squared length, the origin's projection on it (the offset of the mapping
        // back to pixels) or a span of values that overflows would turn every mapped value into inf
        // or nan, just as an infinite point does. The logarithms of positive doubles lie within
        // ±324, so only a linear span can overflow.
        if (!finite(p1.px) || !finite(p2.px) || !std::isfinite(p1.value) || !std::isfinite(p2.value) ||
            !finite(direction) || !std::isfinite(dot(direction, direction)) ||
            !std::isfinite(dot(p1.px, direction)) || (!log && !std::isfinite(p2.value - p1.value)))
            return failure("bad_data", "Neispravni podaci za " + name1 + "/" + name2 + ".", names);
        // The distance is checked only after every term is known to be finite, so hypot sees no
        // inf or nan.
        if (std::hypot(direction.u, direction.v) < MIN_PIXEL_DISTANCE)
            return failure("coincide", "Tačke " + name1 + " i " + name2 + " se poklapaju na slici.", names);
        const std::string equal_message = "Vrijednosti " + name1 + " i " + name2 + " moraju biti različite.";
        // Equal values are reported before the log check, so two equal non-positive values give
        // "equal_values".
        if (p1.value == p2.value) return failure("equal_values", equal_message, names);
        if (log && (p1.value <= 0 || p2.value <= 0))
            return failure("log_positive",
                           "Log skala: vrijednosti " + name1 + " i " + name2 + " moraju biti > 0.", names);

        AxisCalibration& out = axis == "x" ? result.x : result.y;
        out.origin = p1.px;
        out.direction = direction;
        out.t1 = log ? std::log10(p1.value) : p1.value;
        out.t2 = log ? std::log10(p2.value) : p2.value;
        out.log = log;
        // Two neighbouring doubles may share one logarithm; the axis would then map nothing back.
        if (out.t1 == out.t2) return failure("equal_values", equal_message, names);
    }
    if (axis_sine(result.x.direction, result.y.direction) < MIN_AXIS_SINE)
        return failure("parallel", "Ose X i Y su (skoro) paralelne — provjeri tačke.");
    return result;
}

PixelsToDataResult pixels_to_data(const PixelsToDataRequest& request)
{
    PixelsToDataResult result;
    const std::size_t n = request.pixels.size();
    result.x.resize(n);
    result.y.resize(n);
    // The same pass runs for each axis, writing result.x for the X calibration and result.y for
    // the Y calibration.
    for (const auto* axis : {&request.calibration.x, &request.calibration.y}) {
        std::vector<double>& values = axis == &request.calibration.x ? result.x : result.y;
        const PixelPoint& o = axis->origin;
        const PixelPoint& d = axis->direction;
        const double length2 = dot(d, d);
        const double span = axis->t2 - axis->t1;
        for (std::size_t i = 0; i < n; ++i) {
            const PixelPoint& p = request.pixels[i];
            // s is the pixel's projection onto the axis as a fraction of the direction's length,
            // and any offset across the axis is ignored. With origin (100, 400), direction (200,
            // 0), t1 = 0 and t2 = 10, pixel (200, 50) gives s = 0.5 and t = 5.
            const double s = dot({p.u - o.u, p.v - o.v}, d) / length2;
            const double t = axis->t1 + s * span;
            values[i] = axis->log ? std::pow(10.0, t) : t;
        }
    }
    return result;
}

Result<DataToPixelsResult> data_to_pixels(const DataToPixelsRequest& request)
{
    // Mismatched lengths throw instead of returning a failure, because they are not a data problem
    // the user can correct.
    if (request.x.size() != request.y.size())
        throw std::invalid_argument("data_to_pixels: x and y differ in length");
    const std::size_t n = request.x.size();

    // Each axis gives one row of A (d / L) and one row of right-hand sides (s + O·d / L).
    double a[2][2];
    std::vector<double> b[2];
    int row = 0;
    for (const auto& [axis, values, name] :
         {std::tuple{&request.calibration.x, &request.x, "X"}, std::tuple{&request.calibration.y, &request.y, "Y"}}) {
        // The values are copied because they are turned into right-hand sides in place.
        std::vector<double> t = *values;
        if (axis->log) {
            for (double v : t)
                if (v <= 0)
                    return failure("log_value", std::string("Log skala: vrijednost ") + name + " mora biti > 0.",
                                   {{"axis", name}});
            for (double& v : t) v = std::log10(v);
        }
        const PixelPoint& d = axis->direction;
        const double length2 = dot(d, d);
        // From s = (p − O)·d / L it follows that p·d / L = s + O·d / L. This gives the row (d.u/L,
        // d.v/L), solved for p = (u, v), with s = (t − t1) / span.
        const double offset = dot(axis->origin, d) / length2;
        const double span = axis->t2 - axis->t1;
        a[row][0] = d.u / length2;
        a[row][1] = d.v / length2;
        for (double& v : t) v = (v - axis->t1) / span + offset;
        b[row] = std::move(t);
        ++row;
    }

    // LU factorisation with partial pivoting, once for all right-hand sides.
    if (std::abs(a[1][0]) > std::abs(a[0][0])) {
        std::swap(a[0], a[1]);
        std::swap(b[0], b[1]);
    }
    // u11 approaches zero as the axes approach parallel, which compute_calibration's MIN_AXIS_SINE
    // check keeps away.
    const double l = a[1][0] / a[0][0];
    const double u11 = a[1][1] - l * a[0][1];

    DataToPixelsResult result;
    result.pixels.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        // Forward elimination gives v, then back substitution into the pivot row gives u, one
        // point at a time.
        const double y1 = b[1][i] - l * b[0][i];
        const double v = y1 / u11;
        const double u = (b[0][i] - a[0][1] * v) / a[0][0];
        result.pixels[i] = {u, v};
    }
    return result;
}

}  // namespace orvanta
