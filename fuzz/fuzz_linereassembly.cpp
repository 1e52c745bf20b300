// The control connection's reply lines reassembled from bytes cut into arbitrary chunks.
//
// The first byte chooses the longest line (the real 64 KiB, with the stream repeated past it, or a short
// one so that cuts happen often), the second where the chunks are cut; the rest is the stream. Read the
// way the control link reads it (up to CR LF, at most the longest line at a time), the chunks must give
// the same lines as the stream handed over in one go, and the lines must add up to every byte: each one
// ends at its first CR LF, a line cut for length is no shorter than the cap allows and splits neither a
// CR LF nor, when the stream is UTF-8, a character.
#include "link/AsyncTcpSocket.h"
#include "link/KVVarnelSocketManager.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QByteArray& bytes) {
    std::fprintf(stderr, "%s\n stream: %s\n", what, bytes.left(256).toHex(' ').constData());
    std::abort();
}

// A connection whose bytes come from the caller instead of a peer.
class Replay : public AsyncTcpSocket, private AsyncTcpSocketDelegate {
public:
    explicit Replay(qsizetype longestLine) : AsyncTcpSocket(nullptr), m_longestLine(longestLine) {
        setDelegate(this);
        readDataToData(KVVarnelSocketManager::lineDelimiter(), 0, m_longestLine);
    }
    using AsyncTcpSocket::receive;
    QList<QByteArray> lines;

private:
    void socketDidReadData(AsyncTcpSocket*, const QByteArray& data, qint64 tag) override {
        lines << data;
        readDataToData(KVVarnelSocketManager::lineDelimiter(), tag, m_longestLine);
    }
    qsizetype m_longestLine;
};

QList<QByteArray> linesOf(const QByteArray& stream, qsizetype longestLine, uint32_t cuts, int chunkSpread) {
    Replay replay(longestLine);
    for (qsizetype at = 0; at < stream.size();) {
        qsizetype length = stream.size() - at;
        if (chunkSpread > 0) {
            cuts ^= cuts << 13;
            cuts ^= cuts >> 17;
            cuts ^= cuts << 5;
            length = std::min<qsizetype>(1 + cuts % uint32_t(chunkSpread), length);
        }
        replay.receive(QByteArrayView(stream).sliced(at, length));
        at += length;
    }
    replay.deliverIncompleteRead();
    return replay.lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    QByteArray stream(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    qsizetype longestLine = 1 + data[0] % 64;
    int chunkSpread = 1 + data[1] % 50;
    if (data[0] == 0xFF && !stream.isEmpty()) {
        longestLine = KVVarnelSocketManager::maxLineLength;
        while (stream.size() < 2 * longestLine + 7)
            stream += stream;
        chunkSpread = 4096 + data[1];
    }

    const QList<QByteArray> whole = linesOf(stream, longestLine, 0, 0);
    const QList<QByteArray> chunked = linesOf(stream, longestLine, data[1] | 1u, chunkSpread);
    if (whole != chunked)
        fail("chunks give other lines than the stream in one go", stream);

    const bool utf8 = stream.isValidUtf8();
    const QByteArray delimiter = KVVarnelSocketManager::lineDelimiter();
    QByteArray joined;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        const QByteArray& line = whole[i];
        if (line.isEmpty())
            fail("an empty line delivered", stream);
        const bool last = i + 1 == whole.size();
        const qsizetype firstEnd = line.indexOf(delimiter);
        if (firstEnd >= 0 && firstEnd + delimiter.size() != line.size())
            fail("a line goes on past its CR LF", stream);
        const qsizetype body = firstEnd >= 0 ? firstEnd : line.size();
        if (body > longestLine && !last)
            fail("a line longer than the cap", stream);
        if (firstEnd < 0 && !last) {
            if (body < longestLine - 3)
                fail("a line cut shorter than the cap allows", stream);
            if (line.endsWith('\r') && whole[i + 1].startsWith('\n'))
                fail("a CR LF split between two lines", stream);
        }
        if (utf8 && longestLine >= 4 && !line.isValidUtf8())
            fail("a line of a UTF-8 stream cut inside a character", stream);
        joined += line;
    }
    if (joined != stream)
        fail("lines do not add up to the stream", stream);
    return 0;
}
