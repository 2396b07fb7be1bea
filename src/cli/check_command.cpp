/*
 * Runs the check without an output folder. Every design is read before anything is drawn, so one
 * unreadable design stops the run with status 2 and nothing is printed on `out`. The collected
 * checks then go to printChecks, whose status is 0 when every button passes, including when the
 * list is empty.
 */
#include "cli/check_command.h"

#include <algorithm>

#include "cli/render_command.h"
#include "design/design_reader.h"

namespace brontel {

int printChecks(const std::vector<CheckedButton>& buttons, bool json, std::ostream& out) {
    out << (json ? checkJson(buttons) : checkTable(buttons));
    const bool pass = std::all_of(buttons.begin(), buttons.end(), [](const CheckedButton& button) {
        return button.check.passes();
    });
    return pass ? kExitDone : kExitFailed;
}

int runCheck(const QStringList& designs, bool json, std::ostream& out, std::ostream& err,
             const std::function<void()>& startDrawing) {
    std::vector<Design> read;
    for (const QString& path : designs) {
        const DesignReading reading = readDesign(path);
        for (const std::string& warning : reading.warnings) {
            err << "brontel-render: warning: " << warning << "\n";
        }
        if (!reading.design) {
            err << "brontel-render: " << reading.error << "\n";
            return kExitBadInput;
        }
        read.push_back(*reading.design);
    }
    // This is called only after every design has been read, because checking draws the faces.
    startDrawing();
    std::vector<CheckedButton> buttons;
    for (std::size_t i = 0; i < read.size(); ++i) {
        buttons.push_back({designs[static_cast<qsizetype>(i)], checkDesign(read[i])});
    }
    return printChecks(buttons, json, out);
}

}  // namespace brontel
