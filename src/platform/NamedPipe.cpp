/*
 * Holds the nonblocking read end of a FIFO it creates; create() must succeed before
 * readAvailable() can return data, and the destructor closes that end.
 */
#include "NamedPipe.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

NamedPipe::~NamedPipe() {
#ifdef Q_OS_UNIX
    if (m_reader >= 0)
        ::close(m_reader);
#endif
}

bool NamedPipe::create(const QString& path) {
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // A second create on one object fails, and mkfifo fails when anything already exists at the
    // path.
    if (m_reader >= 0 || ::mkfifo(native.constData(), 0600) != 0)
        return false;
    m_reader = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
    return m_reader >= 0;
#else
    Q_UNUSED(path);
    return false;
#endif
}

std::optional<QByteArray> NamedPipe::readAvailable() {
    QByteArray bytes;
#ifdef Q_OS_UNIX
    char buffer[65536];
    for (;;) {
        const ssize_t n = m_reader >= 0 ? ::read(m_reader, buffer, sizeof buffer) : 0;
        if (n > 0) {
            bytes.append(buffer, n);
            continue;
        }
        // End of file with nothing gathered gives no value; a read error such as EAGAIN from an
        // idle writer, or end of file after some data, returns what was gathered, possibly empty.
        if (n == 0 && bytes.isEmpty())
            return std::nullopt;
        return bytes;
    }
#else
    return std::nullopt;
#endif
}
