/*
 * Wraps a pseudo-terminal master held in Private as a nonblocking descriptor, together with the
 * device name of its other side. open() builds the pair, read() and write() move bytes through the
 * master, and the line-settings methods read and change its termios. createLink() and removeLink()
 * keep a symbolic link to the device. close() removes the link first, and open() calls close(), so
 * a link never outlives the pair it names. Without VARNEL_HAVE_PTY every operation fails or
 * reports nothing.
 */
#include "PseudoTerminal.h"

#include <QFile>
#include <QFileInfo>

#if defined(Q_OS_UNIX) && !defined(Q_OS_WASM)
#define VARNEL_HAVE_PTY 1
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#if defined(__linux__) && defined(TCGETS2)
// The kernel's own form of the line settings, which carries a baud rate that has no B constant (14400,
// for one). glibc of Debian 12 does not declare it.
struct termios2 {
    tcflag_t c_iflag;
    tcflag_t c_oflag;
    tcflag_t c_cflag;
    tcflag_t c_lflag;
    cc_t c_line;
    cc_t c_cc[19];
    speed_t c_ispeed;
    speed_t c_ospeed;
};
#define VARNEL_HAVE_TERMIOS2 1
#endif
#endif

namespace {

#ifdef VARNEL_HAVE_PTY
// Formats errno as it is at the moment of the call, so it must come straight after the failing
// system call.
QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1StringView(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Pairs a termios speed constant with the rate in bits per second that it stands for.
struct SpeedName {
    speed_t code;
    qint32 baud;
};

// Every rate a serial program is likely to ask for that the system names with a constant.
constexpr SpeedName speedNames[] = {
    {B50, 50},         {B75, 75},       {B110, 110},     {B134, 134},     {B150, 150},       {B200, 200},
    {B300, 300},       {B600, 600},     {B1200, 1200},   {B1800, 1800},   {B2400, 2400},     {B4800, 4800},
    {B9600, 9600},     {B19200, 19200}, {B38400, 38400}, {B57600, 57600}, {B115200, 115200}, {B230400, 230400},
#ifdef B460800
    {B460800, 460800},
#endif
#ifdef B921600
    {B921600, 921600},
#endif
};

// Linear search of speedNames; a code not in the table gives no value, which lineSettings() then
// tries to fill from termios2.
std::optional<qint32> baudOf(speed_t code) {
    for (const SpeedName& name : speedNames) {
        if (name.code == code)
            return name.baud;
    }
    return std::nullopt;
}

// Only rates in speedNames can be set: codeOf(14400) finds no entry, so setLineSettings() refuses
// that rate.
std::optional<speed_t> codeOf(qint32 baud) {
    for (const SpeedName& name : speedNames) {
        if (name.baud == baud)
            return name.code;
    }
    return std::nullopt;
}

// A folder for a link: made for this user alone when missing, refused when something else is there.
bool makePrivateFolder(const QString& path, QString* error) {
    // Walks up recursively. For a/b/c where only a exists, it makes a/b and then a/b/c, each with
    // mode 0700. Because lstat is used, a symbolic link at any level is refused, not followed.
    const QByteArray native = QFile::encodeName(path);
    struct stat info;
    if (::lstat(native.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return true;
        *error = QStringLiteral("%1 is not a folder").arg(path);
        return false;
    }
    const QString parent = QFileInfo(path).path();
    if (parent != path && !makePrivateFolder(parent, error))
        return false;
    // EEXIST is accepted because another process may make the same folder between the lstat and
    // the mkdir.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *error =
            QStringLiteral("cannot make the folder %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}
#endif

} // namespace

struct PseudoTerminal::Private {
    int master = -1;
};

bool PseudoTerminal::isAvailable() {
#ifdef VARNEL_HAVE_PTY
    return true;
#else
    return false;
#endif
}

PseudoTerminal::PseudoTerminal() : d(std::make_unique<Private>()) {}

PseudoTerminal::~PseudoTerminal() {
    close();
}

bool PseudoTerminal::isOpen() const {
    return d->master >= 0;
}

qintptr PseudoTerminal::descriptor() const {
    return d->master;
}

bool PseudoTerminal::open() {
    close();
    m_error.clear();
#ifdef VARNEL_HAVE_PTY
    // O_NOCTTY keeps the master from becoming this process's controlling terminal.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0) {
        m_error = systemError("cannot open a pseudo-terminal");
        return false;
    }
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    // The slave device cannot be opened until both calls succeed; on failure the master is closed
    // so the descriptor does not leak.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0) {
        m_error = systemError("cannot unlock the pseudo-terminal");
        ::close(master);
        return false;
    }
    const char* name = ::ptsname(master);
    if (!name) {
        m_error = systemError("cannot name the pseudo-terminal");
        ::close(master);
        return false;
    }
    const QString deviceName = QFile::decodeName(name);
    // The line discipline lives on the program's side; opening that side once sets it up raw for
    // whichever program comes, which then finds a port that passes every byte as it is.
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0) {
        m_error = systemError("cannot open the pseudo-terminal's device");
        ::close(master);
        return false;
    }
    struct termios line;
    // cfmakeraw clears echo, canonical mode, CR/LF translation and signal characters. CLOCAL and
    // CREAD let the line receive without modem control. VMIN 1 with VTIME 0 makes a blocking read
    // on the other side return as soon as one byte arrives.
    bool raw = ::tcgetattr(slave, &line) == 0;
    if (raw) {
        ::cfmakeraw(&line);
        line.c_cflag |= CLOCAL | CREAD;
        line.c_cc[VMIN] = 1;
        line.c_cc[VTIME] = 0;
        raw = ::tcsetattr(slave, TCSANOW, &line) == 0;
    }
    if (!raw) {
        m_error = systemError("cannot put the pseudo-terminal in raw mode");
        ::close(slave);
        ::close(master);
        return false;
    }
    ::close(slave);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    // The master is stored only after every step has succeeded, so a failed open() leaves the
    // object closed.
    d->master = master;
    m_deviceName = deviceName;
    return true;
#else
    m_error = QStringLiteral("local serial ports are not available on this system");
    return false;
#endif
}

void PseudoTerminal::close() {
    removeLink();
#ifdef VARNEL_HAVE_PTY
    if (d->master >= 0)
        ::close(d->master);
#endif
    d->master = -1;
    m_deviceName.clear();
}

PseudoTerminal::ReadResult PseudoTerminal::read(QByteArray* into, qsizetype maxBytes) {
#ifdef VARNEL_HAVE_PTY
    if (d->master < 0)
        return ReadResult::Failed;
    // into grows by maxBytes for the read and is then cut back to before plus what arrived, so a
    // call that gets nothing leaves into as it was.
    const qsizetype before = into->size();
    into->resize(before + maxBytes);
    ssize_t got;
    // A read interrupted by a signal is retried rather than reported.
    do {
        got = ::read(d->master, into->data() + before, size_t(maxBytes));
    } while (got < 0 && errno == EINTR);
    into->resize(before + (got > 0 ? got : 0));
    if (got > 0)
        return ReadResult::Data;
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
        return ReadResult::Nothing;
    // Linux answers EIO (others end of file) while no program holds the other side.
    if (got == 0 || errno == EIO)
        return ReadResult::NoProgram;
    m_error = systemError("cannot read the pseudo-terminal");
    return ReadResult::Failed;
#else
    Q_UNUSED(into)
    Q_UNUSED(maxBytes)
    return ReadResult::Failed;
#endif
}

qint64 PseudoTerminal::write(const char* data, qint64 size) {
#ifdef VARNEL_HAVE_PTY
    if (d->master < 0)
        return -1;
    ssize_t done;
    do {
        done = ::write(d->master, data, size_t(size));
    } while (done < 0 && errno == EINTR);
    // A partial count is returned as it is; the caller offers the rest again later.
    if (done >= 0)
        return done;
    // A full buffer on the other side counts as 0 bytes taken, not as a failure.
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return 0;
    m_error = systemError("cannot write to the pseudo-terminal");
    return -1;
#else
    Q_UNUSED(data)
    Q_UNUSED(size)
    return -1;
#endif
}

bool PseudoTerminal::isHeldOpen() const {
#ifdef VARNEL_HAVE_PTY
    if (d->master < 0)
        return false;
    struct pollfd watch {};
    watch.fd = d->master;
    watch.events = POLLIN;
    // A zero timeout makes this a snapshot. POLLHUP on the master means no program has the other
    // side open, and a failed poll counts as not held.
    if (::poll(&watch, 1, 0) < 0)
        return false;
    return !(watch.revents & POLLHUP);
#else
    return false;
#endif
}

PseudoTerminal::LineSettings PseudoTerminal::lineSettings() const {
    LineSettings settings;
#ifdef VARNEL_HAVE_PTY
    if (d->master < 0)
        return settings;
    // On the controlling side the system answers with the program's side's settings.
    struct termios line;
    if (::tcgetattr(d->master, &line) != 0)
        return settings;
    // The speed is looked up in speedNames first. Only when it is not a named rate does the Linux
    // termios2 query supply the exact value, bounded so that it fits in qint32.
    settings.baudRate = baudOf(::cfgetospeed(&line));
#ifdef VARNEL_HAVE_TERMIOS2
    if (!settings.baudRate) {
        struct termios2 wide;
        if (::ioctl(d->master, TCGETS2, &wide) == 0 && wide.c_ospeed > 0 && wide.c_ospeed <= 0x7fffffff)
            settings.baudRate = qint32(wide.c_ospeed);
    }
#endif
    settings.stopBits = (line.c_cflag & CSTOPB) ? 2 : 1;
#ifndef __linux__
    // Off Linux, data bits and parity are read from c_cflag; on Linux they stay absent.
    switch (line.c_cflag & CSIZE) {
    case CS5:
        settings.dataBits = 5;
        break;
    case CS6:
        settings.dataBits = 6;
        break;
    case CS7:
        settings.dataBits = 7;
        break;
    default:
        settings.dataBits = 8;
        break;
    }
    if (!(line.c_cflag & PARENB))
        settings.parity = Parity::None;
    else
        settings.parity = (line.c_cflag & PARODD) ? Parity::Odd : Parity::Even;
#endif
#endif
    return settings;
}

bool PseudoTerminal::setLineSettings(const LineSettings& settings) {
#ifdef VARNEL_HAVE_PTY
    if (d->master < 0)
        return false;
    struct termios line;
    if (::tcgetattr(d->master, &line) != 0)
        return false;
    // Absent fields are skipped, so settings with only stopBits leave the speed untouched; a rate
    // with no constant fails the whole call before anything is applied.
    if (settings.baudRate) {
        const std::optional<speed_t> code = codeOf(*settings.baudRate);
        if (!code || ::cfsetspeed(&line, *code) != 0)
            return false;
    }
    if (settings.stopBits) {
        if (*settings.stopBits >= 2)
            line.c_cflag |= CSTOPB;
        else
            line.c_cflag &= ~tcflag_t(CSTOPB);
    }
    return ::tcsetattr(d->master, TCSANOW, &line) == 0;
#else
    Q_UNUSED(settings)
    return false;
#endif
}

bool PseudoTerminal::createLink(const QString& path) {
    removeLink();
#ifdef VARNEL_HAVE_PTY
    if (d->master < 0 || path.isEmpty()) {
        m_error = QStringLiteral("no pseudo-terminal to link to");
        return false;
    }
    const QFileInfo info(path);
    // Only the link's folder chain is made private; the check below then refuses to replace a
    // regular file or folder at the path.
    if (!makePrivateFolder(info.path(), &m_error))
        return false;
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    struct stat existing;
    if (::lstat(native.constData(), &existing) == 0 && !S_ISLNK(existing.st_mode)) {
        m_error = QStringLiteral("%1 exists and is not a link; it is left as it is").arg(path);
        return false;
    }
    // Made beside the name and moved over it, so a program never finds the name missing or half made.
    const QByteArray temporary = native + ".new" + QByteArray::number(qint64(::getpid()));
    ::unlink(temporary.constData());
    // The temporary name carries the process id, so two processes linking the same path do not
    // collide; rename then swaps it atomically over any old link.
    if (::symlink(QFile::encodeName(m_deviceName).constData(), temporary.constData()) != 0) {
        m_error = systemError("cannot make the link");
        return false;
    }
    if (::rename(temporary.constData(), native.constData()) != 0) {
        m_error = systemError("cannot make the link");
        ::unlink(temporary.constData());
        return false;
    }
    // The absolute path is kept so that removeLink() still finds the link if the current folder
    // changes.
    m_linkPath = info.absoluteFilePath();
    return true;
#else
    m_error = QStringLiteral("local serial ports are not available on this system");
    return false;
#endif
}

void PseudoTerminal::removeLink() {
    if (m_linkPath.isEmpty())
        return;
#ifdef VARNEL_HAVE_PTY
    // Only while it still leads to this pair: another bridge may have taken the name over since.
    if (QFileInfo(m_linkPath).symLinkTarget() == m_deviceName)
        ::unlink(QFile::encodeName(m_linkPath).constData());
#endif
    // The path is forgotten even when the link was left in place, so a later call does nothing.
    m_linkPath.clear();
}
