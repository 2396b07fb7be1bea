/*
 * Writes each design text to a scratch folder and has python3 run the schema validator script on
 * the schema and those files, then collects one verdict line per design from its output. The
 * scratch folder lives until the function returns, so the files stay in place for the whole run.
 * Blank output lines are dropped before counting.
 */
#include "support/schema_validation.h"

#include <QProcess>
#include <QStringList>

#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace brontel::test {

// Files are named by index ("0.brontel", "1.brontel", …) and passed in design order, so the
// validator's Nth line answers the Nth design.
std::vector<std::string> schemaVerdicts(const std::vector<std::string>& designs) {
    ScratchFolder folder;
    QStringList arguments{test_paths::kValidateDesigns, test_paths::kDesignSchema};
    for (std::size_t i = 0; i < designs.size(); ++i) {
        arguments << folder.write(QStringLiteral("%1.brontel").arg(i),
                                  QByteArray::fromStdString(designs[i]));
    }
    QProcess validator;
    validator.start(QStringLiteral("/usr/bin/python3"), arguments);
    EXPECT_TRUE(validator.waitForFinished(120000));
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAllStandardError().toStdString();
    std::vector<std::string> verdicts;
    for (const QByteArray& line : validator.readAllStandardOutput().split('\n')) {
        if (!line.isEmpty()) verdicts.push_back(line.toStdString());
    }
    // On a count mismatch the test fails, and resize pads with "no verdict" or drops extras, so a
    // caller indexing by design never reads past the end.
    EXPECT_EQ(verdicts.size(), designs.size());
    verdicts.resize(designs.size(), "no verdict");
    return verdicts;
}

}  // namespace brontel::test
