// A library with one pointer of thread-local storage. Loaded with dlopen, its block is allocated
// on first use, through __tls_get_addr and malloc, like that of any image-format library a
// toolkit plugin brings in.
thread_local void* slot = nullptr;

extern "C" __attribute__((visibility("default"))) void** thread_local_slot()
{
    return &slot;
}
