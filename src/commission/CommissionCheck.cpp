/*
 * Counts a run's checks by result into one summary, from which the run's verdict follows.
 */
#include "CommissionCheck.h"

CommissionSummary CommissionSummary::of(const QList<CommissionCheck>& checks) {
    CommissionSummary summary;
    for (const CommissionCheck& check : checks) {
        switch (check.result) {
        case CheckResult::Passed:
            ++summary.passed;
            break;
        case CheckResult::Failed:
            ++summary.failed;
            break;
        case CheckResult::Skipped:
            ++summary.skipped;
            break;
        case CheckResult::NotVerifiable:
            ++summary.notVerifiable;
            break;
        // A Pending check counts as not run, like NotRun, so a check never reached leaves the
        // verdict incomplete and never lets the run pass.
        case CheckResult::Pending:
        case CheckResult::NotRun:
            ++summary.notRun;
            break;
        }
    }
    return summary;
}
