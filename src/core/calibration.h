#pragma once
// Axis calibration from four reference points, the number reader for typed values, and the mapping
// between image pixels and axis values.

#include "errors.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvanta {

// An image position or vector in pixels: u to the right, v downwards, origin at the top-left corner.
struct PixelPoint {
    double u = 0.0;
    double v = 0.0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// N positions, one (u, v) per point.
using PixelArray = std::vector<PixelPoint>;

// Each axis with the keys of its first and second reference point; "x" is processed first.
inline constexpr std::array<std::pair<std::string_view, std::pair<std::string_view, std::string_view>>, 2>
    AXIS_KEYS{{{"x", {"x1", "x2"}}, {"y", {"y1", "y2"}}}};
inline constexpr double MIN_PIXEL_DISTANCE = 1.0;
inline constexpr double MIN_AXIS_SINE = 0.1;

struct ReferencePoint {
    PixelPoint px;
    double value = 0.0;
};

struct CalibrationRequest {
    // Keys "x1", "x2", "y1", "y2"; any of them may be absent.
    std::map<std::string, ReferencePoint> points;
    bool x_log = false;
    bool y_log = false;
};

struct AxisCalibration {
    PixelPoint origin;     // the axis's first reference point
    PixelPoint direction;  // from the first to the second reference point, not normalised
    double t1 = 0.0;       // reference values; their base-10 logarithms on a log axis
    double t2 = 0.0;
    bool log = false;
    friend bool operator==(const AxisCalibration&, const AxisCalibration&) = default;
};

// The success record of compute_calibration ("ok" is Result::ok()).
struct Calibration {
    AxisCalibration x;
    AxisCalibration y;
    friend bool operator==(const Calibration&, const Calibration&) = default;
};

struct PixelsToDataRequest {
    Calibration calibration;
    PixelArray pixels;
};

struct PixelsToDataResult {
    std::vector<double> x;
    std::vector<double> y;
};

struct DataToPixelsRequest {
    Calibration calibration;
    std::vector<double> x;  // as many values as y
    std::vector<double> y;
};

struct DataToPixelsResult {
    PixelArray pixels;
};

// Reads a typed number: blanks anywhere, a decimal comma or point, any Unicode decimal digits.
// Gives none for anything unreadable and for infinities and NaN.
std::optional<double> parse_number(std::string_view text);

// Fails with "missing_point", "bad_data", "coincide", "equal_values", "log_positive" or "parallel".
Result<Calibration> compute_calibration(const CalibrationRequest& request);

PixelsToDataResult pixels_to_data(const PixelsToDataRequest& request);

// Fails with "log_value" for the first log axis (X before Y) that holds a value <= 0.
// x and y of different lengths are the caller's error (std::invalid_argument).
Result<DataToPixelsResult> data_to_pixels(const DataToPixelsRequest& request);

}  // namespace orvanta
