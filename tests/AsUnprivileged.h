#pragma once

#include <QtGlobal>

#include <unistd.h>

// Root ignores a folder's write permission. For the scope of this object the
// real and effective user are nobody (the saved user stays root, to come
// back), so a read-only folder refuses a new file as it does for any user.
// Run as another user already, it changes nothing.
class AsUnprivileged {
public:
    AsUnprivileged()
    {
        if (geteuid() == 0)
            dropped = setresuid(65534, 65534, 0) == 0;
    }
    ~AsUnprivileged()
    {
        if (dropped && setresuid(0, 0, 0) != 0)
            qFatal("cannot take back root");
    }
    AsUnprivileged(const AsUnprivileged&) = delete;
    AsUnprivileged& operator=(const AsUnprivileged&) = delete;

    bool Ok() const { return dropped || geteuid() != 0; }

private:
    bool dropped = false;
};
