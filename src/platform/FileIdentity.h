#pragma once

#include <QString>

class QFile;

// Whether two names or two open files are one file on disk. The one place that asks the system for file
// identities (device and inode numbers; on Windows, volume serial and file index); where a system has none, the
// canonical paths are compared, which catches the same path, symbolic links and ".." spellings but not hard links.
namespace FileIdentity {

// Both paths name one existing file.
bool isSameFile(const QString& pathA, const QString& pathB);

// Both open files are one file: unlike a test of the paths, it cannot be fooled by a path that changes
// between the test and the opening.
bool isSameOpenFile(const QFile& a, const QFile& b);

// The open file is still the one the path names: false once it has been deleted, moved away or replaced
// since it was opened, when writing on would go into a file nobody can find.
bool isOpenFileAt(const QFile& file, const QString& path);

// The portable test: both paths exist and have the same canonical path.
bool haveSameCanonicalPath(const QString& pathA, const QString& pathB);

// Gives an existing file a second name on the same volume. False where it cannot be done (another
// volume, a file system or system without hard links).
bool createHardLink(const QString& existingPath, const QString& newPath);

} // namespace FileIdentity
