/*
 * Writes a list of checked buttons as one of three reports: a padded text table, an indented JSON
 * array, or a CSV with a row per button and state. All three walk the states in kButtonStates
 * order and name them through kStateNames[indexOf(state)]. A missing ratio shows as "-" in the
 * table, null in JSON and an empty field in CSV.
 */
#include "cli/check_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace brontel {
namespace {

// Indexed by indexOf(state), so the order here must match the states' indices.
const PerState<QString> kStateNames{"normal", "hot", "pressed", "disabled"};

QString ratioText(const std::optional<double>& ratio) {
    return ratio ? QString::number(*ratio, 'f', 2) : QStringLiteral("-");
}

QStringList warningsOf(const StateCheck& state) {
    QStringList warnings;
    if (state.captionCutOff) warnings << QStringLiteral("caption cut off");
    if (!state.missingFont.empty()) {
        warnings << QStringLiteral("font \"%1\" missing, substituted")
                        .arg(QString::fromStdString(state.missingFont));
    }
    // The outline warning needs an edge ratio to exist and to fall below kNonTextRatio; a missing
    // ratio raises no warning.
    if (state.edgeRatio && *state.edgeRatio < kNonTextRatio) {
        warnings << QStringLiteral("outline below 3:1 against the canvas");
    }
    return warnings;
}

// The columns a terminal gives a text: two for each wide (CJK) character.
int displayWidth(const QString& text) {
    int width = 0;
    // Counts per UTF-16 unit: a unit at 0x1100 or above takes two columns, any other takes one.
    for (const QChar c : text) width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

QString padded(const QString& text, int width) {
    // Text already as wide as `width` or wider gets no padding, so a long cell pushes the later
    // columns right instead of being cut.
    return text + QString(std::max(0, width - displayWidth(text)), ' ');
}

QString verdict(const DesignCheck& check) {
    if (check.passes()) return QStringLiteral("passes");
    return QStringLiteral(
        "fails: normal, hot and pressed must reach AA for their text size, no caption cut off");
}

// A missing ratio becomes an explicit null rather than being left out, so every state object has
// the same keys.
QJsonValue ratioJson(const std::optional<double>& ratio) {
    return ratio ? QJsonValue(*ratio) : QJsonValue(QJsonValue::Null);
}

QJsonObject stateJson(ButtonState state, const StateCheck& check) {
    return QJsonObject{
        {"state", kStateNames[indexOf(state)]},
        {"textRatio", ratioJson(check.textRatio)},
        {"level", QString::fromStdString(levelText(check))},
        {"largeText", check.largeText},
        {"edgeRatio", ratioJson(check.edgeRatio)},
        {"captionCutOff", check.captionCutOff},
        {"missingFont", check.missingFont.empty()
                            ? QJsonValue(QJsonValue::Null)
                            : QJsonValue(QString::fromStdString(check.missingFont))},
        {"passes", check.passes()},
    };
}

// A CSV field, quoted when it holds a comma, a quote or a line break.
QString csvField(const QString& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') &&
        !text.contains('\r')) {
        return text;
    }
    // Each quote inside the field is doubled: a"b becomes "a""b".
    return '"' + QString(text).replace('"', QStringLiteral("\"\"")) + '"';
}

QString csvRatio(const std::optional<double>& ratio) {
    return ratio ? QString::number(*ratio, 'f', 2) : QString();
}

QString boolean(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

std::string checkTable(const std::vector<CheckedButton>& buttons) {
    QString text;
    for (const CheckedButton& button : buttons) {
        // Each button's block opens with its verdict and repeats the column header, so every block
        // reads on its own.
        text += button.name + ": " + verdict(button.check) + '\n';
        text += QStringLiteral("  state     text   level    edge   warnings\n");
        for (ButtonState state : kButtonStates) {
            const StateCheck& found = button.check.states[indexOf(state)];
            const QString row = "  " + padded(kStateNames[indexOf(state)], 10) +
                                padded(ratioText(found.textRatio), 7) +
                                padded(QString::fromStdString(levelText(found)), 9) +
                                padded(ratioText(found.edgeRatio), 7) +
                                warningsOf(found).join("; ");
            // Trimming drops the padding left at the end of a row with no warnings, and it also
            // drops the leading indent, which prepend restores.
            text += row.trimmed().prepend("  ") + '\n';
        }
    }
    return text.toStdString();
}

std::string checkJson(const std::vector<CheckedButton>& buttons) {
    QJsonArray array;
    for (const CheckedButton& button : buttons) {
        QJsonArray states;
        for (ButtonState state : kButtonStates) {
            states.append(stateJson(state, button.check.states[indexOf(state)]));
        }
        array.append(QJsonObject{
            {"design", button.name}, {"passes", button.check.passes()}, {"states", states}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

std::string checkCsv(const std::vector<CheckedButton>& buttons) {
    QString text = QStringLiteral(
        "name,state,textRatio,level,largeText,edgeRatio,captionCutOff,missingFont,passes\n");
    for (const CheckedButton& button : buttons) {
        for (ButtonState state : kButtonStates) {
            const StateCheck& found = button.check.states[indexOf(state)];
            // Only the button name and the font name pass through csvField; the other fields are
            // written as they are.
            const QStringList fields{
                csvField(button.name),        kStateNames[indexOf(state)],
                csvRatio(found.textRatio),    QString::fromStdString(levelText(found)),
                boolean(found.largeText),     csvRatio(found.edgeRatio),
                boolean(found.captionCutOff), csvField(QString::fromStdString(found.missingFont)),
                boolean(found.passes())};
            text += fields.join(',') + '\n';
        }
    }
    return text.toStdString();
}

}  // namespace brontel
