// The tester panel's received log under a flood of reply lines and under a steady stream.
//
// BM_ReceivedLog/N: a loopback server on the main thread writes N reply lines at once to a real
// KVVarnelSocketManager feeding a shown tester panel; the time runs from the write until the N-th line is
// in the log. Counters: ns/line (should stay flat as N grows), max_gap_ms (the longest time between two
// turns of the event loop, as a 0 ms timer sees it), heap_MB (heap held after the run, against the empty
// panel) and bound_MB (twice the text's bytes plus 16 bytes a line).
// BM_Burst/N: the same N lines written at once by a gateway on a thread of its own, so only the window's
// side runs on the main thread. Counters: max_gap_ms; after_last_byte_ms, from the moment the gateway's
// last byte was written until a paint of the log has shown the N-th line.
// BM_ReceivedLog and BM_Burst run with a session recording off (recording:0) and on (recording:1); see
// BenchRecording for its counters.
// BM_PacedStream: one reply line every 4 ms for 10 s from a gateway on its own thread. Counters:
// cpu_s_per_s (CPU time of the main thread per second of stream) and screen_p50_ms / screen_p99_ms /
// screen_max_ms (from a line's sending until a paint of the log has shown it).
#include "BenchRecording.h"
#include "PanelBenchSupport.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"
#include "uicommon/AppContext.h"
#include "uicommon/Localisation.h"
#include "views/KVLogView.h"
#include "views/text/KVLogDocument.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace {

using namespace PanelBench;
using Clock = std::chrono::steady_clock;

const std::array<QByteArray, 8> replyMix = {
    QByteArray("RELAY 1 : OPEN\r\n"),
    QByteArray("INPUTSTATUS 0101000011110000\r\n"),
    QByteArray("COM 1 IS SET TO : 9600,8,NONE,1\r\n"),
    QByteArray("IP : 192.168.1.20\r\n"),
    QByteArray("VARNEL-C VERSION 2.1.4\r\n"),
    QByteArray("SETIP : OK\r\n"),
    QByteArray("IR EMIT DONE ON PORT 3\r\n"),
    QByteArray("A LONGER REPLY LINE OF THE KIND A GATEWAY SENDS WHEN IT LISTS ITS SETTINGS, 96 CHARACTERS\r\n"),
};

QByteArray replyStream(qint64 lineCount) {
    QByteArray stream;
    for (qint64 i = 0; i < lineCount; ++i)
        stream += replyMix[size_t(i) % replyMix.size()];
    return stream;
}

// --- what the benchmarks need to know of the log view
KVLogView* receivedLog(KVMasterViewController& panel) {
    return panel.findChild<KVLogView*>(QStringLiteral("lastCommandReceivedTextField"));
}
QWidget* paintedPart(KVLogView* log) {
    return log->viewport();
}
// Complete lines held (the open line after the last CR LF is empty).
qint64 linesInLog(KVLogView* log) {
    return log->document()->contents().lineCount() - 1;
}
// ---

double heapInUseMB() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

void BM_ReceivedLog(benchmark::State& state) {
    const qint64 lineCount = state.range(0);
    const QByteArray stream = replyStream(lineCount);
    BenchRecording recording(state, state.range(1) != 0);

    double maxGapMs = 0;
    double heapMB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTcpServer server;
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        auto session =
            std::make_unique<ConnectedPanel>([&server] { return server.hasPendingConnections(); }, server.serverPort(),
                                             QStringLiteral("127.0.0.1"), false, QString(), recording.observer());
        KVLogView* const log = receivedLog(*session->panel);
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        QCoreApplication::processEvents();
        malloc_trim(0);
        const double heapBefore = heapInUseMB();
        StallProbe probe;
        state.ResumeTiming();

        probe.start();
        peer->write(stream);
        // The log is complete once the last line is in it and the view has caught up with it.
        while (session->lines < lineCount || linesInLog(log) < lineCount)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();

        state.PauseTiming();
        if (session->lines != lineCount || linesInLog(log) != lineCount)
            state.SkipWithError("lines lost or duplicated");
        malloc_trim(0);
        heapMB = heapInUseMB() - heapBefore;
        maxGapMs = std::max(maxGapMs, probe.longestGapMs());
        peer.reset();
        session.reset();
        state.ResumeTiming();
    }
    recording.finish();
    state.SetItemsProcessed(state.iterations() * lineCount);
    state.counters["max_gap_ms"] = maxGapMs;
    state.counters["heap_MB"] = heapMB;
    state.counters["bound_MB"] = (2.0 * double(stream.size()) + 16.0 * double(lineCount)) / (1024.0 * 1024.0);
    state.counters["ns/line"] = benchmark::Counter(double(state.iterations() * lineCount),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReceivedLog)
    ->Apply([](benchmark::internal::Benchmark* b) {
        BenchRecording::offAndOn(b, "lines", {10'000, 100'000, 1'000'000});
    })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A gateway on a thread of its own: it accepts one connection, then writes what it is told to.
class GatewayThread : public QThread {
public:
    // burst: written at once. Otherwise pacedLines lines of the mix, one every pace.
    QByteArray burst;
    qint64 pacedLines = 0;
    std::chrono::microseconds pace{4000};

    std::atomic<quint16> port{0};
    std::atomic<bool> accepted{false};
    QSemaphore listening;
    QSemaphore go;
    std::vector<Clock::time_point> sentAt;
    Clock::time_point lastByteWritten;

    void run() override {
        QTcpServer server;
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        port = server.serverPort();
        listening.release();
        if (!server.waitForNewConnection(30000))
            return;
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        accepted = true;
        go.acquire();
        if (!burst.isEmpty()) {
            peer->write(burst);
            while (peer->bytesToWrite() > 0)
                peer->waitForBytesWritten(30000);
            lastByteWritten = Clock::now();
        } else {
            sentAt.resize(size_t(pacedLines));
            const Clock::time_point start = Clock::now();
            for (qint64 i = 0; i < pacedLines; ++i) {
                std::this_thread::sleep_until(start + pace * i);
                sentAt[size_t(i)] = Clock::now();
                peer->write(replyMix[size_t(i) % replyMix.size()]);
                while (peer->bytesToWrite() > 0)
                    peer->waitForBytesWritten(30000);
            }
        }
        // Stay connected until the window has read everything.
        go.acquire();
    }
};

void BM_Burst(benchmark::State& state) {
    const qint64 lineCount = state.range(0);
    BenchRecording recording(state, state.range(1) != 0);
    double maxGapMs = 0;
    double afterLastByteMs = 0;
    for (auto _ : state) {
        GatewayThread gateway;
        gateway.burst = replyStream(lineCount);
        gateway.start();
        gateway.listening.acquire();
        ConnectedPanel session([&gateway] { return gateway.accepted.load(); }, gateway.port,
                               QStringLiteral("127.0.0.1"), false, QString(), recording.observer());
        KVLogView* const log = receivedLog(*session.panel);
        Clock::time_point shownAt{};
        benchApp()->watched = paintedPart(log);
        benchApp()->painted = [&] {
            if (shownAt == Clock::time_point{} && linesInLog(log) == lineCount)
                shownAt = Clock::now();
        };
        StallProbe probe;
        probe.start();
        gateway.go.release();
        runUntil([&] { return shownAt != Clock::time_point{}; });
        gateway.go.release();
        gateway.wait();
        if (session.lines != lineCount || linesInLog(log) != lineCount)
            state.SkipWithError("lines lost or duplicated");
        maxGapMs = std::max(maxGapMs, probe.longestGapMs());
        afterLastByteMs = std::max(afterLastByteMs, msBetween(gateway.lastByteWritten, shownAt));
    }
    recording.finish();
    state.counters["max_gap_ms"] = maxGapMs;
    state.counters["after_last_byte_ms"] = afterLastByteMs;
}
BENCHMARK(BM_Burst)
    ->Apply([](benchmark::internal::Benchmark* b) { BenchRecording::offAndOn(b, "lines", {100'000}); })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PacedStream(benchmark::State& state) {
    constexpr qint64 lineCount = 2500; // 10 s at one line per 4 ms
    double cpuPerSecond = 0;
    std::vector<double> latencies;
    for (auto _ : state) {
        GatewayThread gateway;
        gateway.pacedLines = lineCount;
        gateway.start();
        gateway.listening.acquire();
        ConnectedPanel session([&gateway] { return gateway.accepted.load(); }, gateway.port);
        KVLogView* const log = receivedLog(*session.panel);
        std::vector<Clock::time_point> shownAt;
        shownAt.reserve(size_t(lineCount));
        benchApp()->watched = paintedPart(log);
        benchApp()->painted = [&] {
            const auto now = Clock::now();
            while (qint64(shownAt.size()) < linesInLog(log))
                shownAt.push_back(now);
        };
        const double cpuBefore = (double(threadCpuNs()) / 1e9);
        const Clock::time_point start = Clock::now();
        gateway.go.release();
        runUntil([&] { return qint64(shownAt.size()) >= lineCount; });
        const double seconds = msBetween(start, Clock::now()) / 1000.0;
        cpuPerSecond = ((double(threadCpuNs()) / 1e9) - cpuBefore) / seconds;
        gateway.go.release();
        gateway.wait();
        for (qint64 i = 0; i < lineCount; ++i)
            latencies.push_back(msBetween(gateway.sentAt[size_t(i)], shownAt[size_t(i)]));
    }
    std::sort(latencies.begin(), latencies.end());
    const auto at = [&latencies](double fraction) {
        return latencies[std::min(latencies.size() - 1, size_t(fraction * double(latencies.size())))];
    };
    state.counters["cpu_s_per_s"] = cpuPerSecond;
    state.counters["screen_p50_ms"] = at(0.5);
    state.counters["screen_p99_ms"] = at(0.99);
    state.counters["screen_max_ms"] = latencies.back();
}
BENCHMARK(BM_PacedStream)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return PanelBench::runBenchmarks(argc, argv);
}
