#pragma once
// Writes digitised series side by side into one CSV file.

#include "errors.h"

#include <cstddef>
#include <string>
#include <vector>

namespace orvanta {

// The largest accepted number of decimals.
inline constexpr int MAX_DECIMALS = 15;

// One series: its X and Y columns are written independently; their lengths are not compared.
struct ExportSeries {
    std::string name;
    std::vector<double> x;
    std::vector<double> y;
};

struct ExportRequest {
    std::string path;  // UTF-8
    std::vector<ExportSeries> series;
    int decimals = 7;
    std::string delimiter = ";";  // exactly one character (UTF-8), else std::invalid_argument
    std::string decimal_separator = ",";
};

struct ExportResult {
    bool ok = true;
    std::string path;      // the request's path, unchanged
    std::size_t rows = 0;  // data lines written: the longest column; the header is not counted
};

// Failures, in the order they are tested: "decimals_range", "same_separator", "no_points",
// "write_failed". A failure while writing leaves any previous file at "path" untouched.
Result<ExportResult> export_csv(const ExportRequest& data);

}  // namespace orvanta
