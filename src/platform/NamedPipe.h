#pragma once

#include <QByteArray>
#include <QString>

// A pipe with a name in the file system (a FIFO), whose read end this process holds: what is written to
// the name can be read here, and a writer blocks once the pipe's buffer is full and nobody reads. The one
// place that makes such pipes; where the system has none in the file system (Windows), supported() is
// false.
class NamedPipe {
public:
    static bool supported();

    // Makes the pipe at path and opens its read end without waiting for a writer.
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool isOpen() const { return m_reader >= 0; }

    enum class Read { Data, Nothing, End };
    // Appends what the pipe holds now to bytes. End: every writer has closed it.
    Read readAvailable(QByteArray& bytes);

private:
    int m_reader = -1;
};
