#pragma once
// The identity under which the Windows taskbar groups the program's windows and shows its icon.
// Elsewhere there is no such thing, and the call does nothing.

#include <string>

namespace orvanta::platform {

// Gives the current process the taskbar identity `id`. The system's answer is not examined: a
// refused identity only costs the grouping.
void set_process_app_id(const std::u16string& id);

}  // namespace orvanta::platform
