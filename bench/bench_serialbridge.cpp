// The six serial ports shared as local serial ports, all busy at once.
//
// BM_SerialBridges: a simulated gateway on a thread of its own echoes its six serial ports. Six bridges on
// the main thread carry them to six pseudo-terminals, and a "programs" thread plays six serial programs:
// each writes 11,520 bytes a second (what 115,200 baud carries with 8N1 framing) in chunks of 96 bytes
// every 1/120 s and reads the echo, for VARNEL_BRIDGE_SECONDS seconds (default 60). Counters:
// lost_bytes and changed_bytes (over all ports: the echo must come back whole and unchanged), the added
// latency of the bridge in each direction in milliseconds (to_gw: a chunk written by the program until
// the bridge hands it to the gateway's channel; to_prog: bytes from the channel handed to the bridge until
// the program has read them) as p50, p99 and max, and bridge_cpu_percent (the main thread's CPU time, which
// is the bridges and their channels, as a share of one core).
#include "CoreBenchMain.h"
#include "GatewaySimulator.h"
#include "link/AsyncTcpSocket.h"
#include "serial/SerialBridge.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int portCount = GatewayState::comPortCount;
constexpr int chunkBytes = 96;
constexpr int chunksPerSecond = 120; // 96 × 120 = 11,520 bytes a second
const QString gatewayAddress = QStringLiteral("127.0.7.200");

int positiveFromEnvironment(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// The byte a program writes at an offset of its stream: differs per port and never repeats in a short run.
char streamByte(int port, qint64 offset) {
    quint64 x = quint64(offset) * 0x9E3779B97F4A7C15ull + quint64(port) * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return char(x & 0xFF);
}

double cpuSecondsOfThisThread() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

struct Mark {
    qint64 endOffset;
    Clock::time_point at;
};

class GatewayThread : public QThread {
public:
    explicit GatewayThread(const GatewaySimulatorConfig& config) : m_config(config) {}
    bool startGateway(QString* error) {
        start();
        m_ready.acquire();
        *error = m_error;
        return m_started;
    }
    void stopGateway() {
        quit();
        wait();
    }

protected:
    void run() override {
        GatewaySimulator simulator(m_config);
        m_started = simulator.start(&m_error);
        m_ready.release();
        if (m_started)
            exec();
    }

private:
    GatewaySimulatorConfig m_config;
    bool m_started = false;
    QString m_error;
    QSemaphore m_ready;
};

// One gateway serial channel feeding one bridge, as the command line's bridge does.
class BridgedPort : public AsyncTcpSocketDelegate {
public:
    explicit BridgedPort(int com) : bridge(com) {
        QObject::connect(&bridge, &SerialBridge::bytesForGateway, &bridge, [this](const QByteArray& bytes) {
            forwarded += bytes.size();
            toGateway.push_back({forwarded, Clock::now()});
            socket->writeData(bytes, 0);
        });
    }
    bool open(quint16 port) {
        socket = std::make_unique<AsyncTcpSocket>(this);
        socket->readData(0);
        socket->connectToHost(gatewayAddress, port);
        QElapsedTimer waited;
        waited.start();
        while (!connected && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        bridge.setGatewayReachable(connected);
        return connected && bridge.start(QString());
    }
    void socketDidConnect(AsyncTcpSocket*, const QString&, quint16) override { connected = true; }
    void socketDidReadData(AsyncTcpSocket* sock, const QByteArray& data, qint64) override {
        delivered += data.size();
        toProgram.push_back({delivered, Clock::now()});
        bridge.deliverFromGateway(data);
        sock->readData(0);
    }

    SerialBridge bridge;
    std::unique_ptr<AsyncTcpSocket> socket;
    bool connected = false;
    qint64 forwarded = 0;
    qint64 delivered = 0;
    std::vector<Mark> toGateway;
    std::vector<Mark> toProgram;
};

// The six serial programs on a thread of their own: a steady stream out, the echo read and checked.
struct Programs {
    std::array<int, portCount> fds{};
    std::array<std::vector<Clock::time_point>, portCount> chunkWritten;
    std::array<std::vector<Mark>, portCount> reads;
    std::array<qint64, portCount> written{};
    std::array<qint64, portCount> received{};
    std::array<qint64, portCount> changed{};
    std::atomic<bool> stopReading{false};

    void run(int seconds) {
        const Clock::time_point start = Clock::now();
        const qint64 totalChunks = qint64(seconds) * chunksPerSecond;
        qint64 nextChunk = 0;
        char buffer[8192];
        while (!stopReading.load()) {
            const Clock::time_point now = Clock::now();
            while (nextChunk < totalChunks &&
                   start + std::chrono::microseconds(nextChunk * 1000000 / chunksPerSecond) <= now) {
                for (int p = 0; p < portCount; ++p) {
                    char chunk[chunkBytes];
                    for (int i = 0; i < chunkBytes; ++i)
                        chunk[i] = streamByte(p, written[size_t(p)] + i);
                    const Clock::time_point at = Clock::now();
                    const ssize_t n = ::write(fds[size_t(p)], chunk, chunkBytes);
                    if (n == chunkBytes) {
                        written[size_t(p)] += n;
                        chunkWritten[size_t(p)].push_back(at);
                    }
                }
                ++nextChunk;
            }
            std::array<pollfd, portCount> watch{};
            for (int p = 0; p < portCount; ++p)
                watch[size_t(p)] = {fds[size_t(p)], POLLIN, 0};
            const int waitMs = nextChunk < totalChunks ? 1 : 20;
            if (::poll(watch.data(), portCount, waitMs) <= 0)
                continue;
            for (int p = 0; p < portCount; ++p) {
                if (!(watch[size_t(p)].revents & POLLIN))
                    continue;
                const ssize_t n = ::read(fds[size_t(p)], buffer, sizeof buffer);
                if (n <= 0)
                    continue;
                const Clock::time_point at = Clock::now();
                for (ssize_t i = 0; i < n; ++i) {
                    if (buffer[i] != streamByte(p, received[size_t(p)] + i))
                        ++changed[size_t(p)];
                }
                received[size_t(p)] += n;
                reads[size_t(p)].push_back({received[size_t(p)], at});
            }
        }
    }
};

struct Percentiles {
    double p50 = 0;
    double p99 = 0;
    double max = 0;
};

Percentiles percentiles(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) { return values[size_t(q * double(values.size() - 1))]; };
    return {at(0.5), at(0.99), values.back()};
}

// For each mark of from, the time until the first mark of to that reaches as far.
void addLatencies(const std::vector<Mark>& from, const std::vector<Mark>& to, std::vector<double>* into) {
    size_t j = 0;
    for (const Mark& mark : from) {
        while (j < to.size() && to[j].endOffset < mark.endOffset)
            ++j;
        if (j == to.size())
            return;
        into->push_back(std::chrono::duration<double, std::milli>(to[j].at - mark.at).count());
    }
}

void BM_SerialBridges(benchmark::State& state) {
    const int seconds = positiveFromEnvironment("VARNEL_BRIDGE_SECONDS", 60);
    GatewaySimulatorConfig config = GatewaySimulatorConfig::forAddress(gatewayAddress);
    config.discoveryEnabled = false;
    for (auto _ : state) {
        GatewayThread gateway(config);
        QString error;
        if (!gateway.startGateway(&error)) {
            state.SkipWithError(qPrintable(QStringLiteral("simulator: ") + error));
            return;
        }
        std::vector<std::unique_ptr<BridgedPort>> ports;
        Programs programs;
        for (int com = 1; com <= portCount; ++com) {
            ports.push_back(std::make_unique<BridgedPort>(com));
            if (!ports.back()->open(quint16(7500 + com))) {
                state.SkipWithError("a bridge could not be opened");
                gateway.stopGateway();
                return;
            }
            programs.fds[size_t(com - 1)] =
                ::open(qPrintable(ports.back()->bridge.deviceName()), O_RDWR | O_NOCTTY | O_NONBLOCK);
        }
        // Every bridge sees its program before the stream starts.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 2000 &&
               !std::all_of(ports.begin(), ports.end(), [](const auto& p) { return p->bridge.isInUse(); }))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);

        const double cpuStart = cpuSecondsOfThisThread();
        QElapsedTimer wall;
        wall.start();
        std::thread programThread([&programs, seconds] { programs.run(seconds); });
        QEventLoop loop;
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        const double cpuSeconds = cpuSecondsOfThisThread() - cpuStart;
        const double wallSeconds = double(wall.elapsed()) / 1000.0;
        // What is under way when the stream stops is given time to come back.
        const qint64 expected = qint64(seconds) * chunksPerSecond * chunkBytes;
        QElapsedTimer settling;
        settling.start();
        while (settling.elapsed() < 5000 &&
               std::any_of(ports.begin(), ports.end(), [expected](const auto& p) { return p->delivered < expected; }))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        QTimer::singleShot(500, &loop, &QEventLoop::quit);
        loop.exec();
        programs.stopReading = true;
        programThread.join();

        qint64 lost = 0;
        qint64 changed = 0;
        std::vector<double> toGateway;
        std::vector<double> toProgram;
        for (int p = 0; p < portCount; ++p) {
            lost += expected - programs.received[size_t(p)];
            changed += programs.changed[size_t(p)];
            std::vector<Mark> written;
            for (size_t k = 0; k < programs.chunkWritten[size_t(p)].size(); ++k)
                written.push_back({qint64(k + 1) * chunkBytes, programs.chunkWritten[size_t(p)][k]});
            addLatencies(written, ports[size_t(p)]->toGateway, &toGateway);
            addLatencies(ports[size_t(p)]->toProgram, programs.reads[size_t(p)], &toProgram);
            ::close(programs.fds[size_t(p)]);
        }
        ports.clear();
        gateway.stopGateway();

        const Percentiles out = percentiles(toGateway);
        const Percentiles back = percentiles(toProgram);
        state.counters["lost_bytes"] = double(lost);
        state.counters["changed_bytes"] = double(changed);
        state.counters["to_gw_p50_ms"] = out.p50;
        state.counters["to_gw_p99_ms"] = out.p99;
        state.counters["to_gw_max_ms"] = out.max;
        state.counters["to_prog_p50_ms"] = back.p50;
        state.counters["to_prog_p99_ms"] = back.p99;
        state.counters["to_prog_max_ms"] = back.max;
        state.counters["bridge_cpu_percent"] = 100.0 * cpuSeconds / wallSeconds;
        state.counters["bytes_each_way"] = double(expected) * portCount;
        if (lost != 0 || changed != 0)
            state.SkipWithError("bytes were lost or changed");
    }
}
BENCHMARK(BM_SerialBridges)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    return CoreBench::run(argc, argv);
}
