/*
 * Passes the UTF-16 id to the Windows shell call and returns its HRESULT as a long; elsewhere the
 * id is ignored and 0 is returned. The public function discards that status.
 */
#include "taskbar_identity.h"

#ifdef _WIN32
#include <windows.h>
#include <shobjidl.h>
#endif

namespace orvanta::platform {

namespace detail {

long set_process_app_id_status(const std::u16string& id)
{
#ifdef _WIN32
    // On Windows, wchar_t and char16_t are both 16-bit, so the char16_t buffer can be passed as
    // PCWSTR.
    return static_cast<long>(
        SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(id.c_str())));
#else
    (void)id;
    return 0;
#endif
}

}  // namespace detail

void set_process_app_id(const std::u16string& id)
{
    (void)detail::set_process_app_id_status(id);
}

}  // namespace orvanta::platform
