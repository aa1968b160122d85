// The C++ allocator of the Windows tool: each thread allocates from a heap of
// its own. The C library's malloc takes every block from one heap behind one
// lock, and where that heap has no low-fragmentation front end (Wine's), the
// batch's jobs spend their time waiting for each other on it: an estimate of
// today's rules allocates some twenty texts a row, and two jobs took six
// times the processor time of one. A block records the heap it came from, so
// that any thread may free it (the writer frees the texts a job made); that
// heap's own lock then serialises the two, as it must, and only they meet.
// A heap outlives its thread (blocks may still be alive): the next thread
// takes it over.
#include <windows.h>

#include <cstddef>
#include <new>

namespace {

// Where the heap's handle is kept in front of the block; 16 bytes keep the
// block aligned as operator new must (HeapAlloc aligns to 16 on x64).
constexpr std::size_t kHeader = 16;
static_assert(kHeader >= sizeof(HANDLE) && kHeader % __STDCPP_DEFAULT_NEW_ALIGNMENT__ == 0);

// Heaps whose threads have ended, for the next threads. Beyond this many
// ended threads at once a heap is simply kept by no one.
constexpr int kSpareHeaps = 64;
SRWLOCK spareLock = SRWLOCK_INIT;
HANDLE spare[kSpareHeaps];
int spareCount = 0;

void CALLBACK threadEnded(void* heap)
{
    if (heap == nullptr)
        return;
    AcquireSRWLockExclusive(&spareLock);
    if (spareCount < kSpareHeaps)
        spare[spareCount++] = heap;
    ReleaseSRWLockExclusive(&spareLock);
}

DWORD heapSlot = FLS_OUT_OF_INDEXES;
INIT_ONCE slotOnce = INIT_ONCE_STATIC_INIT;

BOOL CALLBACK allocateSlot(INIT_ONCE*, void*, void**)
{
    heapSlot = FlsAlloc(threadEnded);
    return TRUE;
}

// The calling thread's heap; the C library's where no other can be had.
HANDLE threadHeap()
{
    InitOnceExecuteOnce(&slotOnce, allocateSlot, nullptr, nullptr);
    if (heapSlot == FLS_OUT_OF_INDEXES)
        return GetProcessHeap();
    if (void* heap = FlsGetValue(heapSlot))
        return heap;
    HANDLE heap = nullptr;
    AcquireSRWLockExclusive(&spareLock);
    if (spareCount > 0)
        heap = spare[--spareCount];
    ReleaseSRWLockExclusive(&spareLock);
    if (heap == nullptr)
        heap = HeapCreate(0, 0, 0);
    if (heap == nullptr || !FlsSetValue(heapSlot, heap))
        return heap != nullptr ? heap : GetProcessHeap();
    return heap;
}

void* allocate(std::size_t size)
{
    if (size > static_cast<std::size_t>(-1) - kHeader)
        throw std::bad_alloc();
    for (;;) {
        const HANDLE heap = threadHeap();
        if (void* block = HeapAlloc(heap, 0, size + kHeader)) {
            *static_cast<HANDLE*>(block) = heap;
            return static_cast<char*>(block) + kHeader;
        }
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr)
            throw std::bad_alloc();
        handler();
    }
}

void release(void* p) noexcept
{
    if (p == nullptr)
        return;
    void* block = static_cast<char*>(p) - kHeader;
    HeapFree(*static_cast<HANDLE*>(block), 0, block);
}

}  // namespace

// The other forms (nothrow, sized, arrays') reach these through the
// standard library's own definitions, or are given here where they might not.
void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* p) noexcept
{
    release(p);
}
void operator delete[](void* p) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}
