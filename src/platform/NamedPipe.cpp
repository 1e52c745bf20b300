#include "NamedPipe.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool NamedPipe::supported() {
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

NamedPipe::NamedPipe(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    if (::mkfifo(native.constData(), 0600) == 0)
        m_reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
#else
    Q_UNUSED(path);
#endif
}

NamedPipe::~NamedPipe() {
#ifdef Q_OS_UNIX
    if (m_reader >= 0)
        ::close(m_reader);
#endif
}

NamedPipe::Read NamedPipe::readAvailable(QByteArray& bytes) {
#ifdef Q_OS_UNIX
    char buffer[65536];
    const ssize_t n = m_reader >= 0 ? ::read(m_reader, buffer, sizeof buffer) : -1;
    if (n > 0) {
        bytes.append(buffer, n);
        return Read::Data;
    }
    return n == 0 ? Read::End : Read::Nothing;
#else
    Q_UNUSED(bytes);
    return Read::Nothing;
#endif
}
