// The leak check at exit, run as the suite's sanitizer environment sets it up.
//   leak_check_exit <module> survive-dynamic-tls  exits 0: the check runs over a thread-local block
//                                                 of a loaded library that starts 16 bytes into a
//                                                 page, and a pointer kept only there is no leak
//   leak_check_exit <module> find-lost-memory     exits 0 when a check finds a block whose only
//                                                 pointer is hidden from it
// Status 77: the allocator would not place the block where the first case needs it.
#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::uintptr_t PAGE = 4096;
constexpr std::uintptr_t AT_OFFSET = 16;  // just past the allocator's chunk header
constexpr int SKIP = 77;

// The pointer is kept only in a form the check cannot recognise, so that the block can be freed
// once the check has found it and the check at exit stays clean.
constexpr std::uintptr_t HIDE = 0x5a5a5a5a5a5a5a5a;

__attribute__((noinline)) std::uintptr_t lose_memory()
{
    return reinterpret_cast<std::uintptr_t>(std::malloc(77)) ^ HIDE;
}

int find_lost_memory()
{
    const std::uintptr_t hidden = lose_memory();
    const bool found = __lsan_do_recoverable_leak_check() != 0;
    std::free(reinterpret_cast<void*>(hidden ^ HIDE));
    if (!found)
        std::fputs("the leak check did not find the lost block\n", stderr);
    return found ? 0 : 1;
}

int survive_dynamic_tls(void** (*slot)())
{
    // Small blocks of one size come in address order, 32 bytes apart: take them until the next
    // one starts at the wanted offset: the library's block (8 bytes) is then that one.
    std::vector<void*> taken;
    taken.reserve(4 * PAGE);
    for (;;) {
        void* block = std::malloc(8);
        taken.push_back(block);
        if ((reinterpret_cast<std::uintptr_t>(block) + 32) % PAGE == AT_OFFSET)
            break;
        if (taken.size() == taken.capacity()) {
            std::fputs("no small block lands before the wanted offset\n", stderr);
            return SKIP;
        }
    }
    void** kept = slot();
    *kept = std::malloc(123);
    if (reinterpret_cast<std::uintptr_t>(kept) % PAGE != AT_OFFSET) {
        std::fprintf(stderr, "the thread-local block is at %p, not 16 bytes into a page\n",
                     static_cast<void*>(kept));
        return SKIP;
    }
    for (void* block : taken)
        std::free(block);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: leak_check_exit <module> survive-dynamic-tls|find-lost-memory\n", stderr);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (module == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto slot = reinterpret_cast<void** (*)()>(dlsym(module, "thread_local_slot"));
    if (slot == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    if (std::strcmp(argv[2], "survive-dynamic-tls") == 0)
        return survive_dynamic_tls(slot);
    if (std::strcmp(argv[2], "find-lost-memory") == 0)
        return find_lost_memory();
    std::fprintf(stderr, "unknown case %s\n", argv[2]);
    return 2;
}
