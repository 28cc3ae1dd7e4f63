/*
 * Sets SIGXFSZ to be ignored on hosts other than Windows, and does nothing on Windows.
 */
#include "file_size_signal.h"

#ifndef _WIN32
#include <csignal>
#endif

namespace orvanta::platform {

void ignore_file_size_signal()
{
#ifndef _WIN32
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

}  // namespace orvanta::platform
