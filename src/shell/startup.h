#pragma once
// The pieces of the start-up sequence that do not need the event loop, so that main() stays a
// list of steps and each piece can be checked on its own.

#include <QString>
#include <QStringList>

#include <optional>

class QApplication;

namespace orvanta {

inline constexpr const char* ORGANIZATION_NAME = "Dovrelo";
// Width in pixels to which the splash image is scaled; the height keeps the aspect ratio.
inline constexpr int SPLASH_WIDTH = 620;
// Seconds from the moment the splash is on screen until the main window may be shown.
inline constexpr double SPLASH_MIN_DURATION = 1.8;
// The toolkit's default refuses anything above 128 MB, less than a 600-dpi A4 scan decoded at
// 32 bits per pixel; this admits some 64 megapixels even at 64 bits per pixel.
inline constexpr int IMAGE_ALLOCATION_LIMIT_MB = 512;
// Colour of the splash message.
inline constexpr const char* SPLASH_TEXT_COLOR = "#1b2a4a";

// "Dovrelo.Orvanta." followed by the version.
QString taskbar_identity();
// Hands taskbar_identity() to the platform (a no-op outside Windows).
void _set_windows_app_id();

// Lets image files of up to IMAGE_ALLOCATION_LIMIT_MB decoded bytes open.
void raise_image_allocation_limit();

// Application and organisation names (they scope the settings store) and the version.
void set_application_identity(QApplication& app);

// Milliseconds still to wait after `elapsed_seconds` have passed since the splash was shown:
// (SPLASH_MIN_DURATION − elapsed) × 1000 truncated toward zero, never below 0.
int splash_delay_ms(double elapsed_seconds);

// The translated splash message, filled with the version.
QString splash_message();

// The style sheet at `path` as text with LF line ends, or nothing when there is no regular file
// there. Throws std::runtime_error when the file exists but cannot be read or is not UTF-8.
std::optional<QString> read_style_sheet(const QString& path);

// The first argument after the program's own name, if any.
std::optional<QString> first_path_argument(const QStringList& arguments);

}  // namespace orvanta
