// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempFolder.h"

#include "Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TempFolder::TempFolder() : dir_(QDir::tempPath() + "/quorvane-test-XXXXXX")
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder()
{
    // Adds the owner's write bit to what is there, since entries cannot be deleted from a folder
    // without it.
    const auto writable = [](const QString& folder) {
        QFile::setPermissions(folder, QFile::permissions(folder) | QFile::WriteOwner);
    };
    writable(dir_.path());
    // Links are left out, because setting permissions through one would change its target,
    // possibly outside this folder.
    QDirIterator folders(dir_.path(), QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (folders.hasNext())
        writable(folders.next());
}

std::string TempFolder::path() const
{
    return dir_.path().toStdString();
}

std::string TempFolder::operator/(const std::string& relative) const
{
    return joinPath(path(), relative);
}

std::string TempFolder::write(const std::string& relative, const std::string& bytes) const
{
    const std::string path = *this / relative;
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path);
    return path;
}

std::string TempFolder::read(const std::string& relative) const
{
    QFile file(QString::fromStdString(*this / relative));
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll().toStdString();
}

bool TempFolder::exists(const std::string& relative) const
{
    return QFileInfo::exists(QString::fromStdString(*this / relative));
}

std::string TempFolder::makeFolder(const std::string& relative) const
{
    const std::string path = *this / relative;
    QDir().mkpath(QString::fromStdString(path));
    return path;
}

bool makeUnreadableFile(const std::string& path)
{
    const QString writeOnly = "/proc/sys/vm/drop_caches";
    if (!QFileInfo(writeOnly).isFile() || QFile(writeOnly).open(QIODevice::ReadOnly))
        return false;
    return QFile::link(writeOnly, QString::fromStdString(path));
}
