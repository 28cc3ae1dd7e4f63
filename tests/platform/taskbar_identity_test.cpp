// The real taskbar call, run where it exists (the Windows build; under Wine in scripts/test-windows).
// Wine's call is a stub that takes any identity and cannot be read back: there the test proves only
// that the call is made and linked.
// The exact identity text is checked by the start-up test (tests/shell/startup_test.cpp).

#include "taskbar_identity.h"

#include <gtest/gtest.h>

using orvanta::platform::detail::set_process_app_id_status;

TEST(TaskbarIdentity, TheSystemTakesTheIdentity)
{
#ifdef _WIN32
    EXPECT_EQ(set_process_app_id_status(u"Dovrelo.Orvanta.1.0.0"), 0L);  // S_OK
    // A second call replaces the first, with non-ASCII text in it.
    EXPECT_EQ(set_process_app_id_status(u"Dovrelo.Orvanta.\u010Dtest"), 0L);
#else
    GTEST_SKIP() << "no taskbar identity outside Windows (the call does nothing here)";
#endif
}
