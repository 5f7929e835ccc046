#include "porterror.h"

#ifdef Q_OS_LINUX
#include <grp.h>
#include <sys/stat.h>
#endif

namespace {

#ifdef Q_OS_LINUX
// The group that may use the device: "dialout" on Debian and its kin, "uucp" elsewhere.
QString deviceGroup(const QString& location) {
    struct stat info {};
    if (::stat(location.toLocal8Bit().constData(), &info) != 0) return {};
    const struct group* g = ::getgrgid(info.st_gid);
    return g ? QString::fromLocal8Bit(g->gr_name) : QString();
}
#endif

} // namespace

QString PortAccessGroup(bool permissionRefused, const QString& location) {
#ifdef Q_OS_LINUX
    if (!permissionRefused) return {};
    const QString group = deviceGroup(location);
    return group.isEmpty() || group == QLatin1String("root") ? QStringLiteral("dialout") : group;
#else
    Q_UNUSED(permissionRefused)
    Q_UNUSED(location)
    return {};
#endif
}
