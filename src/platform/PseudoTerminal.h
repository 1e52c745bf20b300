#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// A pseudo-terminal pair that another program opens as if it were a serial port: the tester keeps the
// controlling side and hands out the device name of the other side (and a stable name linked to it). The
// one place that calls the system's terminal interfaces; where a system has no pseudo-terminals,
// isAvailable() is false and open() fails saying so.
class PseudoTerminal {
public:
    enum class Parity { None, Odd, Even, Mark, Space };

    // The line as the program on the other side last set it. A value the system does not let the
    // controlling side see (Linux forces 8 data bits and no parity on every pseudo-terminal, whatever the
    // program asks for) is absent.
    struct LineSettings {
        std::optional<qint32> baudRate;
        std::optional<qint32> dataBits;
        std::optional<Parity> parity;
        std::optional<qint32> stopBits;
        bool operator==(const LineSettings&) const = default;
    };

    enum class ReadResult {
        Data,
        // Nothing to read now; more may come.
        Nothing,
        // No program holds the other side open: nothing can come until one opens it.
        NoProgram,
        Failed,
    };

    static bool isAvailable();

    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens a new pair in raw mode (no echo, no line editing, no CR/LF translation, no signal characters),
    // so every byte value passes unchanged both ways. False with error() set when it cannot.
    bool open();
    // Closes the pair and removes the link made by createLink(). A program still holding the other side
    // reads end of file from then on.
    void close();
    bool isOpen() const;
    QString error() const { return m_error; }

    // The other side's device, e.g. /dev/pts/4.
    QString deviceName() const { return m_deviceName; }
    // For watching with a QSocketNotifier; -1 when not open.
    qintptr descriptor() const;

    // Appends what the program wrote (at most maxBytes) to into.
    ReadResult read(QByteArray* into, qsizetype maxBytes);
    // Bytes taken (possibly fewer than given, 0 when the program has not read enough yet); -1 on failure.
    qint64 write(const char* data, qint64 size);

    // Whether some program has the other side open now.
    bool isHeldOpen() const;
    LineSettings lineSettings() const;
    // Sets the line the program finds when it opens the port; values left absent stay as they are.
    // Returns false when the system refuses.
    bool setLineSettings(const LineSettings& settings);

    // Makes path a symbolic link to the device. An existing symbolic link there is replaced (one left by a
    // bridge that ended without tidying up); anything else there is left alone and reported. The folders
    // leading to the path are made, readable by this user only, when missing. False with error() set.
    bool createLink(const QString& path);
    // The link made by createLink(), or empty.
    QString linkPath() const { return m_linkPath; }

private:
    void removeLink();

    struct Private;
    std::unique_ptr<Private> d;
    QString m_error;
    QString m_deviceName;
    QString m_linkPath;
};
