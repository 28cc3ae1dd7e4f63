#pragma once
// Where the system limits the size of the files a process may write (RLIMIT_FSIZE, `ulimit -f`),
// a write past the limit sends SIGXFSZ, whose default action ends the process on the spot: the
// user's unsaved work would be lost and a half-written temporary file left behind. Ignored, the
// signal turns into an ordinary failed write (EFBIG, "File too large") that the file access reports
// like any other. Windows has no such signal, and the call does nothing there.

namespace orvanta::platform {

// Makes writes past the file-size limit fail instead of ending the process. Call it first in
// main(): it holds for the rest of the process, its threads included.
void ignore_file_size_signal();

}  // namespace orvanta::platform
