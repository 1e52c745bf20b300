// Reply routing on the control connection: how many reply lines per second are classified and announced.
//
// BM_RouteReplyLine: the line handler alone (strict UTF-8 decoding, the six marker tests, the events)
// with one observer of every line event, over a mix of the replies a gateway sends.
// BM_EndToEnd/N: a loopback server writes N reply lines at once to a real KVVarnelSocketManager; the
// time runs from the write until the N-th "com.kelvora.didReceiveData" has been observed. It runs with a
// session recording off (recording:0) and on (recording:1); see BenchRecording for its counters.
#include "BenchRecording.h"
#include "CoreBenchMain.h"
#include "GatewayReplyMix.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

// One subscriber for every line event, counting what it is told.
struct Counter {
    Counter() {
        for (const auto name : replyLineEvents)
            NotificationCenter::defaultCenter().addObserver(this, name, [this](const Notification& n) {
                ++events;
                bytes += n.object ? n.object->size() : 0;
            });
        NotificationCenter::defaultCenter().addObserver(this, EventNames::didReceiveData,
                                                        [this](const Notification&) { ++lines; });
    }
    ~Counter() { NotificationCenter::defaultCenter().removeObserver(this); }
    qint64 events = 0;
    qint64 lines = 0;
    qint64 bytes = 0;
};

void BM_RouteReplyLine(benchmark::State& state) {
    Counter counter;
    size_t i = 0;
    for (auto _ : state) {
        KVVarnelSocketManager::routeReplyLine(gatewayReplyMix[i]);
        i = (i + 1) % gatewayReplyMix.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["events/line"] = double(counter.events) / double(state.iterations());
}
BENCHMARK(BM_RouteReplyLine);

void BM_EndToEnd(benchmark::State& state) {
    const qint64 lineCount = state.range(0);
    QByteArray stream;
    for (qint64 i = 0; i < lineCount; ++i)
        stream += gatewayReplyMix[size_t(i) % gatewayReplyMix.size()];
    BenchRecording recording(state, state.range(1) != 0);

    for (auto _ : state) {
        state.PauseTiming();
        QTcpServer server;
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        Counter counter;
        bool connected = false;
        int observer = 0;
        NotificationCenter::defaultCenter().addObserver(
            &observer, EventNames::connectionStatusDidChange,
            [&](const Notification& n) { connected = n.object == QString(ConnectionStatus::connected); });
        auto manager = std::make_unique<KVVarnelSocketManager>();
        manager->setTrafficObserver(recording.observer());
        manager->connectMainSocketWithIP(QStringLiteral("127.0.0.1"), server.serverPort());
        while (!connected || !server.hasPendingConnections())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        state.ResumeTiming();

        peer->write(stream);
        while (counter.lines < lineCount)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        if (counter.lines != lineCount)
            state.SkipWithError("lines lost or duplicated");
        manager.reset();
        peer.reset();
        NotificationCenter::defaultCenter().removeObserver(&observer);
        state.ResumeTiming();
    }
    recording.finish();
    state.SetItemsProcessed(state.iterations() * lineCount);
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_EndToEnd)
    ->Apply([](benchmark::internal::Benchmark* b) {
        BenchRecording::offAndOn(b, "lines", {100'000, 1'000'000});
    })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return CoreBench::run(argc, argv);
}
