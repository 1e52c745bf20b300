#pragma once

#include "session/SessionRecorder.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <fstream>
#include <initializer_list>

// Recording on or off for a benchmark of a traffic path, so that both figures come from the same program
// and the same set-up: the benchmark takes an argument "recording", 0 for off and 1 for on, after its size
// (see offAndOn).
//
// On, a SessionRecorder records everything from construction until finish() into a fresh file in the
// temporary folder, as the window's Record Session does into the Documents folder. The benchmark attaches
// observer() to the network objects it makes, as the window attaches its recorder, on or off. The folder has to be on
// a real disk for the figures to mean anything (TMPDIR chooses another).
// Counters: recorded_MB, the file's size, and finish_ms, how long the writer still took after the traffic
// had been handled (the recording is complete then, and not before), both 0 when off; other_threads_ms,
// the CPU time per iteration of every thread but the main one from construction until finish(), off and
// on. The benchmark's own CPU time is the main thread's, so the writer thread's work shows here: on a
// machine without a spare core it is taken from the main thread.
// On a busy machine the real time also holds the main thread's waits for a core: main_preempted (times
// the main thread was put off its core) and main_waited_ms (time it was ready to run but had no core),
// per iteration, off and on, tell those apart from work.
class BenchRecording {
public:
    BenchRecording(benchmark::State& state, bool on) : m_state(state) {
        m_processCpuAtStart = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
        m_mainCpuAtStart = cpuNs(CLOCK_THREAD_CPUTIME_ID);
        m_mainPreemptedAtStart = mainPreempted();
        m_mainWaitedAtStart = mainWaitedNs();
        if (on && !startIn(m_dir, m_recorder))
            state.SkipWithError("cannot record");
    }

    // Starts recorder on a fresh file in dir, as the window's Record Session does in the Documents folder.
    static bool startIn(const QTemporaryDir& dir, SessionRecorder& recorder) {
        return dir.isValid() && recorder.start(dir.filePath(QStringLiteral("bench.log")), QStringLiteral("bench"),
                                               QStringLiteral("1"), QStringLiteral("127.0.0.1"), false);
    }
    ~BenchRecording() { finish(); }
    TrafficObserver* observer() { return &m_recorder; }
    BenchRecording(const BenchRecording&) = delete;
    BenchRecording& operator=(const BenchRecording&) = delete;

    // Registers every size twice, recording off and then on, so the two runs of a size follow each other
    // and see the same load. The benchmark reads the size as range(0) and recording as range(1).
    static void offAndOn(benchmark::internal::Benchmark* benchmark,
                         const char* sizeName,
                         std::initializer_list<std::int64_t> sizes) {
        benchmark->ArgNames({sizeName, "recording"});
        for (const std::int64_t size : sizes) {
            benchmark->Args({size, 0});
            benchmark->Args({size, 1});
        }
    }

    // Stops the recording (once; the destructor does it otherwise) and sets the counters.
    void finish() {
        if (m_finished)
            return;
        m_finished = true;
        double finishMs = 0;
        if (m_recorder.isRecording()) {
            QElapsedTimer stopping;
            stopping.start();
            m_recorder.stop();
            finishMs = double(stopping.nsecsElapsed()) / 1e6;
        }
        const std::int64_t otherThreadsNs = (cpuNs(CLOCK_PROCESS_CPUTIME_ID) - m_processCpuAtStart) -
                                            (cpuNs(CLOCK_THREAD_CPUTIME_ID) - m_mainCpuAtStart);
        if (!m_recorder.errorString().isEmpty())
            m_state.SkipWithError(qPrintable(QStringLiteral("recording failed: ") + m_recorder.errorString()));
        const double recordedMB =
            m_recorder.path().isEmpty() ? 0.0 : double(QFileInfo(m_recorder.path()).size()) / (1024.0 * 1024.0);
        m_state.counters["recorded_MB"] = recordedMB;
        m_state.counters["finish_ms"] = finishMs;
        m_state.counters["other_threads_ms"] =
            benchmark::Counter(double(otherThreadsNs) / 1e6, benchmark::Counter::kAvgIterations);
        m_state.counters["main_preempted"] =
            benchmark::Counter(double(mainPreempted() - m_mainPreemptedAtStart), benchmark::Counter::kAvgIterations);
        m_state.counters["main_waited_ms"] =
            benchmark::Counter(double(mainWaitedNs() - m_mainWaitedAtStart) / 1e6, benchmark::Counter::kAvgIterations);
    }

private:
    static std::int64_t cpuNs(clockid_t clock) {
        timespec ts{};
        clock_gettime(clock, &ts);
        return std::int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
    }

    // Involuntary context switches of the calling thread.
    static std::int64_t mainPreempted() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return usage.ru_nivcsw;
    }
    // How long the calling thread has waited on a run queue (Linux's schedstat: run time, wait time, slices).
    static std::int64_t mainWaitedNs() {
        std::ifstream schedstat("/proc/thread-self/schedstat");
        std::int64_t runNs = 0;
        std::int64_t waitNs = 0;
        schedstat >> runNs >> waitNs;
        return waitNs;
    }

    benchmark::State& m_state;
    QTemporaryDir m_dir; // outlives the recording
    SessionRecorder m_recorder;
    std::int64_t m_processCpuAtStart = 0;
    std::int64_t m_mainCpuAtStart = 0;
    std::int64_t m_mainPreemptedAtStart = 0;
    std::int64_t m_mainWaitedAtStart = 0;
    bool m_finished = false;
};
