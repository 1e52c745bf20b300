// What a running session recording costs the two busiest paths, with recording off and on.
//
// BM_ReplyRouting/recording: one reply line delivered to the control connection (the read callback:
// the recorder's tap, strict UTF-8 decoding, the six marker tests, the events to one observer of every
// line event), over the same mix of replies as bench_replyrouting.
// BM_ComIngest/recording/binary: one 1 KiB chunk delivered to a COM channel until its
// "com.kelvora.didReceiveCOMData" has been observed; text (80-character lines) or every byte value.
// BM_ReplyEndToEnd/recording and BM_ComEndToEnd/recording: the same through a loopback connection, from
// the peer's write until the last line or byte has been announced.
// Recording writes to a real file in the temporary folder; "recording" 0 is off, 1 is on.
#include "BenchRecording.h"
#include "CoreBenchMain.h"
#include "GatewayReplyMix.h"
#include "SerialStreams.h"
#include "events/EventNames.h"
#include "events/NotificationCenter.h"
#include "link/KVVarnelSocketManager.h"
#include "serial/KVVarnelCOMPortSocketManager.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <array>
#include <functional>
#include <memory>

namespace {

// One subscriber for every line event and for COM data, counting what it is told.
struct Counter {
    Counter() {
        auto& center = NotificationCenter::defaultCenter();
        for (const auto name : replyLineEvents)
            center.addObserver(this, name, [this](const Notification& n) {
                ++events;
                bytes += n.object ? n.object->size() : 0;
            });
        center.addObserver(this, EventNames::didReceiveData, [this](const Notification&) { ++lines; });
        center.addObserver(this, EventNames::didReceiveCOMData, [this](const Notification& n) {
            ++events;
            comBytes += n.userInfo->value(EventKeys::byteStr).toString().size() / 4;
        });
    }
    ~Counter() { NotificationCenter::defaultCenter().removeObserver(this); }
    qint64 events = 0;
    qint64 lines = 0;
    qint64 bytes = 0;
    qint64 comBytes = 0;
};

void BM_ReplyRouting(benchmark::State& state) {
    Counter counter;
    BenchRecording recording(state, state.range(0) != 0);
    KVVarnelSocketManager manager;
    manager.setTrafficObserver(recording.observer());
    size_t i = 0;
    for (auto _ : state) {
        manager.socketDidReadData(nullptr, gatewayReplyMix[i], 1);
        i = (i + 1) % gatewayReplyMix.size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["events/line"] = double(counter.events) / double(state.iterations());
}
BENCHMARK(BM_ReplyRouting)->ArgName("recording")->Arg(0)->Arg(1);

void BM_ComIngest(benchmark::State& state) {
    Counter counter;
    BenchRecording recording(state, state.range(0) != 0);
    const QByteArray chunk = state.range(1) ? everyByteValue(1024) : serialText(1024);
    KVVarnelCOMPortSocketManager channel;
    channel.setPortNo(3);
    channel.setTrafficObserver(recording.observer());
    for (auto _ : state)
        channel.socketDidReadData(nullptr, chunk, 3);
    if (counter.comBytes != state.iterations() * chunk.size())
        state.SkipWithError("bytes lost");
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(BM_ComIngest)->ArgNames({"recording", "binary"})->ArgsProduct({{0, 1}, {0, 1}});

// Times a loopback peer's write of stream to a fresh object that connectTo(port) connects to it, until
// done(counter) says everything has been announced.
template <typename Object>
void timeThroughLoopback(benchmark::State& state,
                         const QByteArray& stream,
                         const std::function<std::unique_ptr<Object>(quint16)>& connectTo,
                         const std::function<bool(const Counter&)>& done) {
    for (auto _ : state) {
        state.PauseTiming();
        QTcpServer server;
        Counter counter;
        server.listen(QHostAddress(QHostAddress::LocalHost), 0);
        std::unique_ptr<Object> object = connectTo(server.serverPort());
        while (!server.hasPendingConnections())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        std::unique_ptr<QTcpSocket> peer(server.nextPendingConnection());
        // Let the object see its connection too.
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        state.ResumeTiming();

        peer->write(stream);
        while (!done(counter))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

        state.PauseTiming();
        object.reset();
        peer.reset();
        state.ResumeTiming();
    }
}

void BM_ReplyEndToEnd(benchmark::State& state) {
    constexpr qint64 lineCount = 100'000;
    QByteArray stream;
    for (qint64 i = 0; i < lineCount; ++i)
        stream += gatewayReplyMix[size_t(i) % gatewayReplyMix.size()];
    BenchRecording recording(state, state.range(0) != 0);
    timeThroughLoopback<KVVarnelSocketManager>(
        state, stream,
        [&recording](quint16 port) {
            auto manager = std::make_unique<KVVarnelSocketManager>();
            manager->setTrafficObserver(recording.observer());
            manager->connectMainSocketWithIP(QStringLiteral("127.0.0.1"), port);
            return manager;
        },
        [](const Counter& counter) { return counter.lines >= lineCount; });
    state.SetItemsProcessed(state.iterations() * lineCount);
}
BENCHMARK(BM_ReplyEndToEnd)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ComEndToEnd(benchmark::State& state) {
    const QByteArray stream = serialText(10 * 1024 * 1024);
    BenchRecording recording(state, state.range(0) != 0);
    timeThroughLoopback<KVVarnelCOMPortSocketManager>(
        state, stream,
        [&recording](quint16 port) {
            auto channel = std::make_unique<KVVarnelCOMPortSocketManager>();
            channel->setTrafficObserver(recording.observer());
            channel->connectSocketWithIP(QStringLiteral("127.0.0.1"), port, 3);
            return channel;
        },
        [&stream](const Counter& counter) { return counter.comBytes >= stream.size(); });
    state.SetBytesProcessed(state.iterations() * stream.size());
}
BENCHMARK(BM_ComEndToEnd)->ArgName("recording")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return CoreBench::run(argc, argv);
}
