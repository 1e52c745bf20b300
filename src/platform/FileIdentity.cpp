/*
 * Tells whether paths or open files are one file by comparing identities the system gives: device
 * and inode through stat or fstat on Unix, and volume serial and file index read through a handle
 * on Windows. When either identity cannot be read, the path test falls back to comparing canonical
 * paths. The open-file tests fall back to canonical file names only on systems with neither
 * interface. createHardLink adds a second name with each system's own call.
 */
#include "FileIdentity.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace FileIdentity {

#ifdef Q_OS_UNIX
namespace {
// Device plus inode names one file within the system; equal inode numbers on different devices are
// different files.
bool sameIdentity(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace
#endif

#ifdef Q_OS_WIN
namespace {
// A file's identity on Windows: the volume's serial number and the file's index on it.
struct WindowsIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    friend bool operator==(const WindowsIdentity&, const WindowsIdentity&) = default;
};

// An invalid handle and a failed query both give no value, so callers treat them alike as an
// unknown identity.
std::optional<WindowsIdentity> identityOfHandle(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &info))
        return std::nullopt;
    return WindowsIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

// The handle lives only long enough to read the identity and is closed before returning, whether
// or not the read succeeded.
std::optional<WindowsIdentity> identityOfPath(const QString& path) {
    // No access rights are asked for: only the file's information is read, and a folder opens too.
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(QFileInfo(path).absoluteFilePath().utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<WindowsIdentity> identity = identityOfHandle(handle);
    CloseHandle(handle);
    return identity;
}

// Maps the C runtime descriptor of a QFile to its Windows handle; a file with no descriptor (below
// zero) gives no identity.
std::optional<WindowsIdentity> identityOfOpenFile(const QFile& file) {
    const int descriptor = file.handle();
    if (descriptor < 0)
        return std::nullopt;
    return identityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}
} // namespace
#endif

// An empty canonical path means the file does not exist, so two missing files never count as the
// same even though both give an empty string.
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
    // When either stat fails, for example because one path is missing, control falls through to
    // the canonical-path test, which is also false for a missing file.
    if (::stat(nativeA.constData(), &a) == 0 && ::stat(nativeB.constData(), &b) == 0)
        return sameIdentity(a, b);
#elif defined(Q_OS_WIN)
    const std::optional<WindowsIdentity> a = identityOfPath(pathA);
    const std::optional<WindowsIdentity> b = identityOfPath(pathB);
    if (a && b)
        return *a == *b;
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
    // Unlike isSameFile, a failed identity read here ends in false rather than in a comparison of
    // names.
    if (fdA < 0 || fdB < 0 || ::fstat(fdA, &identityA) != 0 || ::fstat(fdB, &identityB) != 0)
        return false;
    return sameIdentity(identityA, identityB);
#elif defined(Q_OS_WIN)
    const std::optional<WindowsIdentity> identityA = identityOfOpenFile(a);
    const std::optional<WindowsIdentity> identityB = identityOfOpenFile(b);
    return identityA && identityB && *identityA == *identityB;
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
    // The open descriptor is read first so the identity compared is that of the file actually
    // open; a path that no longer exists gives false.
    if (file.handle() < 0 || ::fstat(file.handle(), &opened) != 0)
        return false;
    return ::stat(native.constData(), &named) == 0 && sameIdentity(opened, named);
#elif defined(Q_OS_WIN)
    const std::optional<WindowsIdentity> opened = identityOfOpenFile(file);
    const std::optional<WindowsIdentity> named = identityOfPath(path);
    return opened && named && *opened == *named;
#else
    return haveSameCanonicalPath(file.fileName(), path);
#endif
}

// False on systems with neither call; on Windows the new name is passed first, and both paths are
// made absolute.
bool createHardLink(const QString& existingPath, const QString& newPath) {
#ifdef Q_OS_UNIX
    return ::link(QFile::encodeName(existingPath).constData(), QFile::encodeName(newPath).constData()) == 0;
#elif defined(Q_OS_WIN)
    return CreateHardLinkW(reinterpret_cast<const wchar_t*>(QFileInfo(newPath).absoluteFilePath().utf16()),
                           reinterpret_cast<const wchar_t*>(QFileInfo(existingPath).absoluteFilePath().utf16()),
                           nullptr) != 0;
#else
    Q_UNUSED(existingPath);
    Q_UNUSED(newPath);
    return false;
#endif
}

} // namespace FileIdentity
