#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <map>

#include "support/test_paths.h"

namespace brontel {

// A program run with the kill shim preloaded (tests/support/kill_at_call.cpp).
class KilledProcess {
public:
    KilledProcess(QString program, QStringList arguments)
        : program_(std::move(program)), arguments_(std::move(arguments)) {}

    // How many calls that change files the run makes when left whole.
    int changingCalls() const {
        QTemporaryDir scratch;
        const QString countFile = scratch.filePath("count");
        QProcessEnvironment environment = shimmed();
        environment.insert("BRONTEL_KILL_COUNT_FILE", countFile);
        EXPECT_EQ(run(environment), 0);
        QFile file(countFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toInt() : 0;
    }

    // Runs it, killed with SIGKILL just before its `call`-th call that changes files; true
    // when it was killed there, false when it ended first.
    bool killedAt(int call) const {
        QProcessEnvironment environment = shimmed();
        environment.insert("BRONTEL_KILL_AT_CALL", QString::number(call));
        return run(environment) == -1;
    }

private:
    QProcessEnvironment shimmed() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", test_paths::kKillAtCall);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // A sanitized program wants its runtime first; the shim only wraps calls.
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        return environment;
    }

    // The exit status, or -1 when the program was killed.
    int run(const QProcessEnvironment& environment) const {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(program_, arguments_);
        EXPECT_TRUE(process.waitForFinished(60000));
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    QString program_;
    QStringList arguments_;
};

// The files of a set, by name, with their bytes.
using Tree = std::map<QString, QByteArray>;

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The BMP files directly in `folder`, the set a run writes there.
inline Tree setIn(const QString& folder, const QStringList& patterns = {"*.bmp"}) {
    Tree set;
    QDirIterator it(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        set[QDir(folder).relativeFilePath(path)] = readFile(path);
    }
    return set;
}

// Everything hidden below `root`: the runs leave no temporary, journal, new folder or lock.
inline QStringList leftoversIn(const QString& root) {
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName().startsWith('.')) found << path;
    }
    return found;
}

inline void copyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(path));
        if (QFileInfo(path).isDir()) {
            QDir().mkpath(target);
        } else {
            QFile::copy(path, target);
        }
    }
}

}  // namespace brontel
