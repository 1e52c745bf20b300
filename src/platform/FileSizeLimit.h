#pragma once

#include <QtGlobal>

// A limit on the size of files this process writes, as a file system that fills up would impose:
// a write past it fails (with no signal ending the process). The one place that sets resource limits.
// The previous limit is put back when it goes.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False where the system has no such limit, or it could not be set.
    bool isActive() const { return m_active; }

private:
    bool m_active = false;
    quint64 m_previousLimit = 0;
    void (*m_previousHandler)(int) = nullptr;
};
