#include "FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace FileIdentity {

#ifdef Q_OS_UNIX
namespace {
bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace
#endif

bool haveSameCanonicalPath(const QString& pathA, const QString& pathB) {
    const QString canonicalA = QFileInfo(pathA).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(pathB).canonicalFilePath();
}

bool isSameFile(const QString& pathA, const QString& pathB) {
    if (pathA.isEmpty() || pathB.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat a;
    struct stat b;
    const QByteArray nativeA = QFile::encodeName(pathA);
    const QByteArray nativeB = QFile::encodeName(pathB);
    if (::stat(nativeA.constData(), &a) == 0 && ::stat(nativeB.constData(), &b) == 0)
        return sameIdentity(a, b);
#endif
    return haveSameCanonicalPath(pathA, pathB);
}

bool isSameOpenFile(const QFile& a, const QFile& b) {
    if (!a.isOpen() || !b.isOpen())
        return false;
#ifdef Q_OS_UNIX
    struct stat identityA;
    struct stat identityB;
    const int fdA = a.handle();
    const int fdB = b.handle();
    if (fdA < 0 || fdB < 0 || ::fstat(fdA, &identityA) != 0 || ::fstat(fdB, &identityB) != 0)
        return false;
    return sameIdentity(identityA, identityB);
#else
    return haveSameCanonicalPath(a.fileName(), b.fileName());
#endif
}

bool isOpenFileAt(const QFile& file, const QString& path) {
    if (!file.isOpen() || path.isEmpty())
        return false;
#ifdef Q_OS_UNIX
    struct stat opened;
    struct stat named;
    const QByteArray native = QFile::encodeName(path);
    if (file.handle() < 0 || ::fstat(file.handle(), &opened) != 0)
        return false;
    return ::stat(native.constData(), &named) == 0 && sameIdentity(opened, named);
#else
    return haveSameCanonicalPath(file.fileName(), path);
#endif
}

} // namespace FileIdentity
