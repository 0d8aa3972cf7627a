#pragma once
// Test support (tests only): a program folder of copies of the data files beside
// the test program, so that the windows a test opens read them as they would at
// home and write nothing beside the build. ProgramDir names it while it lives.

#include "core/global.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace velmar::testing {

class ProgramFolderCopy {
public:
    ProgramFolderCopy()
        : m_saved(ProgramDir)
    {
        const QDir bin(QCoreApplication::applicationDirPath());
        for (const QFileInfo &file : bin.entryInfoList(QDir::Files))
            if (!file.isExecutable() && file.size() < 4 * 1024 * 1024)
                QFile::copy(file.absoluteFilePath(), m_folder.filePath(file.fileName()));
        ProgramDir = m_folder.path() + QLatin1Char('/');
    }
    ~ProgramFolderCopy() { ProgramDir = m_saved; }
    ProgramFolderCopy(const ProgramFolderCopy &) = delete;
    ProgramFolderCopy &operator=(const ProgramFolderCopy &) = delete;

    bool isValid() const { return m_folder.isValid(); }

private:
    QString m_saved;
    QTemporaryDir m_folder;
};

} // namespace velmar::testing
