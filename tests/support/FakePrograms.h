// A temporary folder of fake desktop programs that stands in for PATH while it lives. A fake
// program records each run in a file of its own: the number of its arguments, then one line
// per argument. Programs started detached run on their own, so a test waits for the record.
#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <thread>

class FakeProgramPath {
public:
    FakeProgramPath() : FSavedPath(qgetenv("PATH")) {
        qputenv("PATH", FFolder.path().toLocal8Bit());
    }
    ~FakeProgramPath() { qputenv("PATH", FSavedPath); }
    FakeProgramPath(const FakeProgramPath&) = delete;
    FakeProgramPath& operator=(const FakeProgramPath&) = delete;

    QString Folder() const { return FFolder.path(); }

    // A program that records its run. The record is written beside and renamed into place, so
    // that it is never read half written.
    void AddRecording(const QString& Name) {
        const QString Record = RecordOf(Name);
        Write(Name,
              "#!/bin/sh\n{ echo \"$#\"; for A in \"$@\"; do echo \"$A\"; done; } > '" + Record +
                  ".part'\n/bin/mv '" + Record + ".part' '" + Record + "'\n",
              true);
    }
    // A program file without the permission to run.
    void AddNotExecutable(const QString& Name) { Write(Name, "#!/bin/sh\nexit 0\n", false); }
    // A program whose interpreter does not exist, so that it cannot be started.
    void AddUnstartable(const QString& Name) { Write(Name, "#!/nonexistent/interpreter\n", true); }

    bool Ran(const QString& Name) const { return QFile::exists(RecordOf(Name)); }

    // Waits a while for the record of a run; true once it is there.
    bool WaitForRun(const QString& Name) const {
        const QDeadlineTimer Deadline(std::chrono::seconds(20));
        while (!Ran(Name)) {
            if (Deadline.hasExpired()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // The lines of the record: the argument count, then the arguments.
    QStringList Record(const QString& Name) const {
        QFile File(RecordOf(Name));
        if (!File.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(File.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private:
    QString RecordOf(const QString& Name) const { return FFolder.filePath(Name + ".ran"); }

    void Write(const QString& Name, const QString& Text, bool Executable) {
        QFile File(FFolder.filePath(Name));
        if (!File.open(QIODevice::WriteOnly)) return;
        File.write(Text.toUtf8());
        File.setPermissions(Executable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::WriteOwner);
    }

    QTemporaryDir FFolder;
    QByteArray FSavedPath;
};
