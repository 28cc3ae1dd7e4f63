#pragma once
// The identity under which the Windows taskbar groups the program's windows and shows its icon.
// Elsewhere there is no such thing, and the call does nothing.

#include <string>

namespace orvanta::platform {

// Gives the current process the taskbar identity `id`. The system's answer is not examined: a
// refused identity only costs the grouping.
void set_process_app_id(const std::u16string& id);

namespace detail {

// The same call with the system's answer: 0 (S_OK) when the identity was taken, the failing
// HRESULT otherwise; 0 where there is no taskbar identity. For the tests, which run the real call.
long set_process_app_id_status(const std::u16string& id);

}  // namespace detail

}  // namespace orvanta::platform
