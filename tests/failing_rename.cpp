// Linked into a test, these stand in for the C library's renames: the
// program's own code and Qt's call them as they would the library's.
#include "failing_rename.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray g_target;
int g_error = 0;

int renameOrFail(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags)
{
    if (!g_target.isEmpty() && g_target == to) {
        errno = g_error;
        return -1;
    }
    return int(::syscall(SYS_renameat2, fromFolder, from, toFolder, to, flags));
}

} // namespace

void failRenamesOnto(const QByteArray& target, int error)
{
    g_target = target;
    g_error = error;
}

// The C library's declarations name the parameters with names reserved to it.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

int rename(const char* from, const char* to) noexcept
{
    return renameOrFail(AT_FDCWD, from, AT_FDCWD, to, 0);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    return renameOrFail(fromFolder, from, toFolder, to, 0);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept
{
    return renameOrFail(fromFolder, from, toFolder, to, flags);
}
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
