/*
 * Routes system calls through a replaceable table, g_calls, which starts as a copy of the real
 * one. ScopedSystemCalls swaps the table, and ScopedSystemCallFault uses it to put in wrappers
 * that ask Intercept before each call whether to fail. Both globals are plain variables without a
 * lock, so swap them only while no other thread makes calls.
 */
#include "SystemCalls.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>

namespace vitrino {
namespace {

// open and fcntl take variable arguments; the table holds fixed signatures.
constexpr SystemCalls kRealCalls = {
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::close,
    ::pread,
    ::pwrite,
    ::write,
    ::fsync,
    ::fstat,
    ::stat,
    [](int fd, int command, struct flock* lock) { return ::fcntl(fd, command, lock); },
    ::fchmod,
    ::mkostemp,
    ::rename,
    ::unlink,
    ::syncfs,
    ::ftruncate,
    [](int fd, off_t offset, off_t count) {
        return ::sync_file_range(fd, offset, count, SYNC_FILE_RANGE_WRITE);
    },
};

// A copy rather than a pointer: a reference from Sys() stays valid across a swap and sees the new
// calls.
SystemCalls g_calls = kRealCalls;
// Intercept uses this without a null test, so the faulty table may be in place only while a fault
// is registered here.
ScopedSystemCallFault* g_fault = nullptr;

// The call of kind through member of the real table, unless it is the one to fail. Calls made while
// a fault is in place are counted; tests install no other calls beside it.
template <SystemCall Kind, auto Member, typename Signature> struct Faulty;
// Splits the function pointer type into result and arguments, so that Call gets exactly the
// signature of the table entry it replaces.
template <SystemCall Kind, auto Member, typename Result, typename... Args>
struct Faulty<Kind, Member, Result (*)(Args...)> {
    static Result Call(Args... args) {
        if (!ScopedSystemCallFault::Intercept(Kind))
            return (kRealCalls.*Member)(args...);
        // The real close still runs, or the descriptor would leak. It may set errno itself, so the
        // injected value is saved and put back.
        if constexpr (Kind == SystemCall::Close) {
            const int error = errno;
            (kRealCalls.*Member)(args...);
            errno = error;
        }
        return Result(-1);
    }
};
// The members of the constexpr table are const; without remove_cvref_t the type would not match
// the specialization above.
template <SystemCall Kind, auto Member>
constexpr auto kFaulty = Faulty<Kind, Member, std::remove_cvref_t<decltype(kRealCalls.*Member)>>::Call;

// Both kinds go through the same fcntl command, so only the lock type tells them apart.
int FaultyLock(int fd, int command, struct flock* lock) {
    const SystemCall kind = lock->l_type == F_UNLCK ? SystemCall::Unlock : SystemCall::Lock;
    return ScopedSystemCallFault::Intercept(kind) ? -1 : kRealCalls.setLock(fd, command, lock);
}

// Filled by position, so the order must follow the fields of SystemCalls. Entries of one kind
// share a count: an fsync followed by a syncfs are Sync calls 1 and 2.
constexpr SystemCalls kFaultyCalls = {
    kFaulty<SystemCall::Open, &SystemCalls::open>,
    kFaulty<SystemCall::Close, &SystemCalls::close>,
    kFaulty<SystemCall::Read, &SystemCalls::pread>,
    kFaulty<SystemCall::Write, &SystemCalls::pwrite>,
    kFaulty<SystemCall::Write, &SystemCalls::write>,
    kFaulty<SystemCall::Sync, &SystemCalls::fsync>,
    kFaulty<SystemCall::Stat, &SystemCalls::fstat>,
    kFaulty<SystemCall::Stat, &SystemCalls::stat>,
    FaultyLock,
    kFaulty<SystemCall::Chmod, &SystemCalls::fchmod>,
    kFaulty<SystemCall::TempFile, &SystemCalls::mkostemp>,
    kFaulty<SystemCall::Rename, &SystemCalls::rename>,
    kFaulty<SystemCall::Unlink, &SystemCalls::unlink>,
    kFaulty<SystemCall::Sync, &SystemCalls::syncfs>,
    kFaulty<SystemCall::Write, &SystemCalls::ftruncate>,
    kFaulty<SystemCall::Sync, &SystemCalls::startWriteback>,
};

// Indexed by the enum value, so the order must be that of SystemCall.
constexpr std::array<std::string_view, kSystemCallKinds> kNames = {"open",   "close",    "read",   "write",
                                                                   "fsync",  "stat",     "lock",   "unlock",
                                                                   "fchmod", "mkostemp", "rename", "unlink"};

} // namespace

const SystemCalls& Sys() {
    return g_calls;
}

const SystemCalls& RealSystemCalls() {
    return kRealCalls;
}

// The old table is copied before it is overwritten. Nested objects must end in reverse order, or
// an older table would come back too late.
ScopedSystemCalls::ScopedSystemCalls(const SystemCalls& calls) : m_previous(g_calls) {
    g_calls = calls;
}

ScopedSystemCalls::~ScopedSystemCalls() {
    g_calls = m_previous;
}

std::string_view SystemCallName(SystemCall kind) {
    return kNames[static_cast<std::size_t>(kind)];
}

ScopedSystemCallFault::ScopedSystemCallFault(SystemCall kind, int nth, int error)
    : m_kind(kind), m_nth(nth), m_error(error), m_calls(kFaultyCalls) {
    if (g_fault)
        std::abort(); // one at a time: the counts of an outer one would be wrong
    g_fault = this;
}

ScopedSystemCallFault::~ScopedSystemCallFault() {
    // The previous table returns right after this body, when m_calls is destroyed.
    g_fault = nullptr;
}

bool ScopedSystemCallFault::Intercept(SystemCall kind) {
    ScopedSystemCallFault& fault = *g_fault;
    // Counts start at 1: with Write and nth 2, the first write passes, the second fails and the
    // third passes again. An nth of 0 never matches, which is how the default constructor only
    // counts.
    const int count = ++fault.m_counts[static_cast<std::size_t>(kind)];
    if (kind != fault.m_kind || count != fault.m_nth)
        return false;
    fault.m_fired = true;
    errno = fault.m_error;
    return true;
}

} // namespace vitrino
