// The tester panel's received log under a flood of reply lines.
//
// BM_ReceivedLog/N: a loopback server writes N reply lines at once to a real KVVarnelSocketManager
// feeding a shown tester panel; the time runs from the write until the N-th line is in the log.
// Counters: ns/line (should stay flat as N grows) and max_gap_ms, the longest time between two turns of
// the event loop, as a 0 ms timer sees it (the window's responsiveness while the lines arrive).
#include "StandInContext.h"
#include "app/AppContext.h"
#include "app/Localisation.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "panel/KVMasterViewController.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QPlainTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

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

using BenchContext = StandInContext;

void BM_ReceivedLog(benchmark::State& state) {
    const qint64 lineCount = state.range(0);
    QByteArray stream;
    for (qint64 i = 0; i < lineCount; ++i)
        stream += replyMix[size_t(i) % replyMix.size()];

    double maxGapMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BenchContext context;
        AppContext::setCurrent(&context);
        auto panel = std::make_unique<KVMasterViewController>();
        panel->resize(1280, 625);
        panel->show();
        panel->disableSubViews(false);
        auto* log = panel->findChild<QPlainTextEdit*>(QStringLiteral("lastCommandReceivedTextField"));

        QTcpServer server;
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        bool connected = false;
        qint64 lines = 0;
        int observer = 0;
        auto& center = NotificationCenter::defaultCenter();
        center.addObserver(&observer, EventNames::connectionStatusDidChange, [&](const Notification& n) {
            connected = n.object == QString(ConnectionStatus::connected);
        });
        center.addObserver(&observer, EventNames::didReceiveData, [&](const Notification&) { ++lines; });
        auto manager = std::make_unique<KVVarnelSocketManager>();
        context.manager = manager.get();
        manager->connectMainSocketWithIP(QStringLiteral("127.0.0.1"), server.serverPort());
        while (!connected || !server.hasPendingConnections())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        QCoreApplication::processEvents();

        QElapsedTimer sinceLastTurn;
        qint64 longestGapNs = 0;
        QTimer heartbeat;
        heartbeat.setInterval(0);
        QObject::connect(&heartbeat, &QTimer::timeout, [&] {
            longestGapNs = std::max(longestGapNs, sinceLastTurn.nsecsElapsed());
            sinceLastTurn.restart();
        });
        state.ResumeTiming();

        heartbeat.start();
        sinceLastTurn.start();
        peer->write(stream);
        // The log is complete once the last line is in it and the view has caught up with it.
        while (lines < lineCount || log->document()->blockCount() < lineCount + 1)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        heartbeat.stop();

        state.PauseTiming();
        if (lines != lineCount || log->document()->blockCount() != lineCount + 1)
            state.SkipWithError("lines lost or duplicated");
        maxGapMs = std::max(maxGapMs, double(longestGapNs) / 1e6);
        manager.reset();
        peer.reset();
        panel.reset();
        center.removeObserver(&observer);
        AppContext::setCurrent(nullptr);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lineCount);
    state.counters["max_gap_ms"] = maxGapMs;
    state.counters["ns/line"] = benchmark::Counter(double(state.iterations() * lineCount),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReceivedLog)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(200'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
