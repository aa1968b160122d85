#include "cli.h"
#include "fd_streams.h"
#include "regional/regional_settings.h"

#include <csignal>
#include <iostream>

int main(int argc, char** argv)
{
    // A closed pipe is reported by write() as EPIPE and ends the run with its
    // own status instead of killing the process half-way through a line.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    cli::FdInBuf inBuf(0);
    cli::FdOutBuf outBuf(1);
    std::istream in(&inBuf);
    std::ostream out(&outBuf);
    return cli::run(argc, argv, in, out, std::cerr, regional::systemSeparators());
}
