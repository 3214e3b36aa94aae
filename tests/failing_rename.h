#pragma once

#include <QByteArray>

// Makes every rename onto `target` fail with `error` (such as ENOSPC or
// EDQUOT, as a network or copy-on-write file system may report them only
// when a file takes its name), until called again; an empty target fails
// none. Every other rename in the process goes through unchanged.
void failRenamesOnto(const QByteArray& target, int error);
