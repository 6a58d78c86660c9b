#pragma once
#include <QProcess>
#include <csignal>
#include <sys/resource.h>

// Starts the process as a shell does under "ulimit -f": the file size limit
// lowered and SIGXFSZ at its default, which ends a program that writes
// beyond the limit unless the program itself sees to it.
inline void LimitChildFileSize(QProcess& process, rlim_t bytes)
{
    process.setChildProcessModifier([bytes] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
}
