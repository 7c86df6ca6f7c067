// Giving up the superuser's privileges in a child process, for tests that need a file the
// process cannot read: permissions do not stop the superuser.
#pragma once

#include <grp.h>
#include <unistd.h>

// The exit status of a child that could not give them up.
inline constexpr int CannotGiveUpPrivileges = 77;

// Becomes the unprivileged user "nobody", or ends the process with CannotGiveUpPrivileges.
inline void BecomeNobody() {
    constexpr uid_t Nobody = 65534;
    if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
        _exit(CannotGiveUpPrivileges);
}
