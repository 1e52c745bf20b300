// The command library in the window: opening a library of 10,000 entries, filtering it as the user types,
// what it holds in memory, and how soon Send puts an entry's bytes on the wire.
#include "PanelBenchSupport.h"
#include "app/KVLibraryPane.h"
#include "app/KVPanelLibraryTransport.h"
#include "library/LibraryFile.h"
#include "library/LibraryRunner.h"

#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTreeView>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// groupCount and entriesPerGroup multiply to the 10,000 entries that BM_OpenLibrary loads and
// BM_Filter filters.
constexpr int groupCount = 100;
constexpr int entriesPerGroup = 100;

// 100 rooms of 100 entries of every kind, a third with an expected answer.
CommandLibrary makeLibrary() {
    QList<LibraryNode> rooms;
    for (int g = 0; g < groupCount; ++g) {
        // The second string cycles through seven values, so room 3 and room 10 both get "floor 3".
        LibraryNode room = LibraryNode::group(QStringLiteral("Room %1").arg(g), QStringLiteral("floor %1").arg(g % 7));
        for (int e = 0; e < entriesPerGroup; ++e) {
            LibraryAction action;
            // e % 4 walks through the kinds in order, so entries 0, 4, 8 and so on take Kind(0);
            // only Ir entries get the fixed hex text, and the rest get a PWR line such as "PWR 7
            // 12\x0D" for room 7, entry 12, where \x0D is four literal characters.
            action.kind = LibraryAction::Kind(e % 4);
            // Port cycles through 1 to 6 and relay through 1 to 8, both starting at 1 rather than
            // 0.
            action.port = 1 + e % 6;
            action.relay = 1 + e % 8;
            action.text = action.kind == LibraryAction::Kind::Ir
                              ? QStringLiteral("0000 006D 0000 0002 0156 00AB 0015 0651")
                              : QStringLiteral("PWR %1 %2\\x0D").arg(g).arg(e);
            LibraryNode entry = LibraryNode::entry(QStringLiteral("Projector %1 lamp %2").arg(g).arg(e), action);
            // Entries whose index is a multiple of 3 (0, 3, …, 99) expect a reply, which makes 34
            // of each room's 100.
            if (e % 3 == 0)
                entry.expect = LibraryExpect{QStringLiteral("OK %1").arg(e)};
            room.children << entry;
        }
        rooms << room;
    }
    return CommandLibrary(rooms);
}

// NoTransport reports itself as disconnected and drops every command, so a pane and runner built
// on it never reach a gateway.
class NoTransport : public LibraryTransport {
public:
    bool isConnected() const override { return false; }
    void sendCommand(const QString&) override {}
    bool sendSerial(int, const QString&) override { return false; }
};

// A shown pane over an empty library.
struct ShownPane {
    CommandLibrary library;
    NoTransport transport;
    LibraryRunner runner{&transport};
    KVLibraryPane pane{&library, &runner};
    // The pane is shown and events are processed once in the constructor, so the first layout
    // happens before any iteration starts.
    ShownPane() {
        pane.resize(420, 900);
        pane.show();
        QCoreApplication::processEvents();
    }
};

void BM_OpenLibrary(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("library.json"));
    // The file is written once before the loop, so each iteration times only reading it and
    // showing the result.
    LibraryFile::save(makeLibrary(), path);
    ShownPane shown;
    const double before = PanelBench::rssMB();
    for (auto _ : state) {
        // The library is emptied and the pane is allowed to catch up before the clock starts, so
        // each timed load begins from an empty tree.
        shown.library.setItems({});
        QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        LibraryFile::ReadResult read = LibraryFile::read(path);
        shown.library.setItems(read.library->items());
        read = {};
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["entries"] = double(shown.library.entryCount());
    // heldMB is the growth in resident memory between the shown, empty pane and the end of the
    // last load.
    state.counters["heldMB"] = PanelBench::rssMB() - before;
}
BENCHMARK(BM_OpenLibrary)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// One keystroke's worth of filtering: the needle changes, the tree shows what matches.
void BM_Filter(benchmark::State& state) {
    ShownPane shown;
    shown.library.setItems(makeLibrary().items());
    QCoreApplication::processEvents();
    // The fourth needle is empty, so every fourth iteration sets an empty filter.
    const QString needles[] = {QStringLiteral("lamp 4"), QStringLiteral("floor 3"), QStringLiteral("PWR 7"), QString()};
    int turn = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        shown.pane.setFilterText(needles[turn++ % 4]);
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_Filter)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

// A gateway that reads on a thread of its own and notes when each write arrives, so the main thread's event
// loop has no say in when the bytes are seen.
class WireListener {
public:
    // Binding to port 0 lets the system choose a free port, and getsockname reads it back into
    // m_port.
    explicit WireListener(const char* address) {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(m_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in local{};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, address, &local.sin_addr);
        local.sin_port = 0;
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&local), sizeof local);
        socklen_t length = sizeof local;
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&local), &length);
        m_port = ntohs(local.sin_port);
        ::listen(m_listener, 1);
        // The thread accepts a single peer and stamps the steady-clock time of each recv that
        // returns data; it stops once recv returns 0 or an error.
        m_thread = std::thread([this] {
            const int peer = ::accept(m_listener, nullptr, nullptr);
            m_accepted = true;
            char buffer[4096];
            while (::recv(peer, buffer, sizeof buffer, 0) > 0) {
                m_arrivedNs = std::chrono::steady_clock::now().time_since_epoch().count();
                ++m_reads;
            }
            ::close(peer);
        });
    }
    ~WireListener() {
        ::shutdown(m_listener, SHUT_RDWR);
        ::close(m_listener);
        if (m_thread.joinable())
            m_thread.join();
    }
    quint16 port() const { return m_port; }
    bool accepted() const { return m_accepted; }
    int reads() const { return m_reads; }
    qint64 arrivedNs() const { return m_arrivedNs; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    std::thread m_thread;
    // These members are atomics because the reading thread writes them while the benchmark thread
    // reads them.
    std::atomic<bool> m_accepted{false};
    std::atomic<int> m_reads{0};
    std::atomic<qint64> m_arrivedNs{0};
};

void BM_SendToWire(benchmark::State& state) {
    // The listener must exist before ConnectedPanel is built, because ConnectedPanel waits on
    // accepted() and connects to the listener's port.
    auto listener = std::make_unique<WireListener>("127.0.6.10");
    PanelBench::ConnectedPanel connected([&] { return listener->accepted(); }, listener->port(),
                                         QStringLiteral("127.0.6.10"));
    CommandLibrary library;
    LibraryAction action;
    action.text = QStringLiteral("$RELAYSTATUS 1");
    library.insert({}, 0, LibraryNode::entry(QStringLiteral("Relay 1"), action));
    KVPanelLibraryTransport transport(connected.panel.get(), connected.context);
    LibraryRunner runner(&transport);
    KVLibraryPane pane(&library, &runner);
    pane.setConnected(true);
    pane.show();
    pane.selectItem(library.items().first().id);
    QCoreApplication::processEvents();
    QTreeView* tree = pane.treeView();
    for (auto _ : state) {
        // reads is sampled before the key press, and the loop below runs the event loop until the
        // listener thread has counted at least one more read.
        const int reads = listener->reads();
        const qint64 pressed = std::chrono::steady_clock::now().time_since_epoch().count();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(tree, &press);
        while (listener->reads() == reads)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        // The interval runs from just before the Return key event to the latest recv the listener
        // stamped, and both times come from the steady clock.
        state.SetIterationTime(double(listener->arrivedNs() - pressed) / 1e9);
        // Waiting here for the runner to go idle keeps the next press from arriving while the
        // previous entry is still running.
        PanelBench::runUntil([&] { return !runner.isRunning(); });
    }
    // The connection manager is reset before the listener, so the peer's side can close and the
    // listener thread's recv loop can end before its join.
    connected.manager.reset();
    listener.reset();
}
BENCHMARK(BM_SendToWire)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

int main(int argc, char** argv) {
    return PanelBench::runBenchmarks(argc, argv);
}
