#include "calibration.h"

namespace orvanta {

std::optional<double> parse_number(std::string_view) { return std::nullopt; }

Result<Calibration> compute_calibration(const CalibrationRequest&)
{
    return failure("missing_point", "Nedostaje tačka X1, X2.", {{"points", "X1, X2"}});
}

PixelsToDataResult pixels_to_data(const PixelsToDataRequest&) { return {}; }

Result<DataToPixelsResult> data_to_pixels(const DataToPixelsRequest&) { return DataToPixelsResult{}; }

}  // namespace orvanta
