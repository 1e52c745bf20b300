#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A named pipe (FIFO) whose reading end this process holds: a file that takes writes only while it is
// read, so it stands for a folder that stops answering. Systems without named pipes make none.
class NamedPipe {
public:
    NamedPipe() = default;
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;
    ~NamedPipe();

    // Makes the pipe at path (nothing may be there) and opens its reading end without waiting for a writer.
    bool create(const QString& path);
    // What the writer has written since the last call, without waiting; nothing once every writer has
    // closed it and all was read.
    std::optional<QByteArray> readAvailable();

private:
    int m_reader = -1;
};
