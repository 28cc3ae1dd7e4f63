#pragma once
// The only place that holds the application's name, version and author.

#include "version_config.h"

namespace orvanta {

inline constexpr const char* APP_NAME = "Orvanta";
inline constexpr const char* APP_VERSION = "1.0.0";
// Fixed when the application is built: cmake -DORVANTA_AUTHOR="…"
inline constexpr const char* AUTHOR = ORVANTA_AUTHOR_TEXT;

}  // namespace orvanta
