// The text forms a recording is made of, one line at a time: the timestamp written and read back, bytes
// written as \xHH escapes (text with line ends, and binary data) for the recording and for the COM data
// event, and a whole line read back. QDateTime's own form of the timestamp runs beside ours for
// comparison.
#include "SerialStreams.h"
#include "link/HexCode.h"
#include "session/SessionFormat.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

namespace {

// A run of moments a second and a bit apart, across a year, so that every call meets another date.
constexpr qint64 firstMoment = 1'735'689'600'000; // 2025-01-01T00:00:00Z
constexpr qint64 step = 1'234'567;

void BM_WriteTimestamp(benchmark::State& state) {
    char out[SessionFormat::timestampLength];
    qint64 ms = firstMoment;
    for (auto _ : state) {
        SessionFormat::writeTimestamp(out, ms, 3600);
        benchmark::DoNotOptimize(out);
        ms += step;
    }
}
BENCHMARK(BM_WriteTimestamp);

// The same form through Qt's date formatting, for comparison.
void BM_WriteTimestampQDateTime(benchmark::State& state) {
    qint64 ms = firstMoment;
    for (auto _ : state) {
        const QDateTime time = QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, 3600);
        QByteArray text = time.toString(Qt::ISODateWithMs).toLatin1();
        benchmark::DoNotOptimize(text);
        ms += step;
    }
}
BENCHMARK(BM_WriteTimestampQDateTime);

void BM_ParseTimestamp(benchmark::State& state) {
    std::vector<QByteArray> stamps;
    for (qint64 i = 0; i < 1024; ++i) {
        QByteArray text;
        SessionFormat::appendTimestamp(text, firstMoment + i * step * 997, i % 2 ? 3600 : -5 * 3600 - 1800);
        stamps.push_back(text);
    }
    size_t i = 0;
    for (auto _ : state) {
        auto parsed = SessionFormat::parseTimestamp(stamps[i++ % stamps.size()]);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseTimestamp);

// A 1 KiB chunk as the recording writes it: text (binary:0) or every byte value (binary:1).
void BM_WriteEscaped(benchmark::State& state) {
    const QByteArray chunk = state.range(0) ? everyByteValue(1024) : serialText(1024);
    QByteArray out(chunk.size() * 4, '\0');
    for (auto _ : state) {
        char* end = SessionFormat::writeEscaped(out.data(), chunk);
        benchmark::DoNotOptimize(end);
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(BM_WriteEscaped)->ArgName("binary")->Arg(0)->Arg(1);

// A 1 KiB chunk as the COM data event carries it: every byte as \xHH.
void BM_EscapedHexString(benchmark::State& state) {
    const QByteArray chunk = serialText(1024);
    for (auto _ : state) {
        QString text = HexByteString::escapedHexString(chunk);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * chunk.size());
}
BENCHMARK(BM_EscapedHexString);

void BM_ParseLine(benchmark::State& state) {
    SessionEvent event;
    event.msecsSinceEpoch = firstMoment;
    event.utcOffsetSeconds = 3600;
    event.channel = SessionChannel::COM3;
    event.kind = SessionEventKind::Received;
    event.payload = serialText(160);
    const QByteArray line = SessionFormat::formatLine(event).chopped(1);
    for (auto _ : state) {
        auto parsed = SessionFormat::parseLine(line);
        benchmark::DoNotOptimize(parsed);
    }
}
BENCHMARK(BM_ParseLine);

} // namespace

BENCHMARK_MAIN();
