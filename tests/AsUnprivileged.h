#pragma once

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Root ignores a folder's write permission. For the scope of this object the
// real and effective user are nobody (the saved user stays root, to come
// back), so a read-only folder refuses a new file as it does for any user.
// Run as another user already, it changes nothing.
class AsUnprivileged {
public:
    AsUnprivileged()
    {
        if (geteuid() != 0)
            return;
        dropped = setresuid(65534, 65534, 0) == 0;
        if (!dropped)
            refusal = errno;
    }
    ~AsUnprivileged()
    {
        if (dropped && setresuid(0, 0, 0) != 0)
            qFatal("cannot take back root");
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

    // Why root could not become nobody: a user namespace that maps no such
    // user (EINVAL), or no CAP_SETUID (EPERM). Empty once it did, or when it
    // did not need to.
    QByteArray Refused() const
    {
        if (!refusal)
            return QByteArray();
        return QByteArray("root cannot become nobody here (") + std::strerror(refusal)
               + "), so it would ignore the folder's permissions";
    }

private:
    bool dropped = false;
    int refusal = 0;
};
