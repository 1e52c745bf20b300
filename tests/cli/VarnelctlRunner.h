/*
 * Runs the built varnelctl program as a child process and returns its exit code and its decoded
 * stdout and stderr. The wait goes through a QSignalSpy so that this process's event loop keeps
 * turning, which the in-process gateway simulator needs in order to answer.
 */
#pragma once

#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

// Runs the varnelctl program while this process's event loop keeps serving the in-process simulator.
struct VarnelctlRun {
    // Stays −1 when the program did not start, did not finish in time or crashed.
    int exitCode = -1;
    QString out;
    QString err;
};

inline VarnelctlRun runVarnelctl(const QStringList& args, int timeoutMs = 15000) {
    QProcess process;
    QSignalSpy finished(&process, &QProcess::finished);
    process.start(QStringLiteral(VARNEL_BINARY_DIR "/cli/varnelctl"), args);
    VarnelctlRun run;
    // QSignalSpy::wait turns the event loop while it waits, unlike QProcess::waitForFinished, so
    // the simulator in this process can serve the child. On a timeout the child is killed and no
    // output is collected.
    if (!process.waitForStarted(5000) || !finished.wait(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        run.err = QStringLiteral("varnelctl did not finish");
        return run;
    }
    // A crash gives −1 rather than whatever exitCode reports for an abnormal exit.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
