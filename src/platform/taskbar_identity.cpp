#include "taskbar_identity.h"

#ifdef _WIN32
#include <windows.h>
#include <shobjidl.h>
#endif

namespace orvanta::platform {

void set_process_app_id(const std::u16string& id)
{
#ifdef _WIN32
    SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(id.c_str()));
#else
    (void)id;
#endif
}

}  // namespace orvanta::platform
