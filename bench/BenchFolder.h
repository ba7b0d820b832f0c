#pragma once

#include <QTemporaryDir>
#include <string>

// A fresh folder for one benchmark's fixtures in the system's temporary
// folder, removed with it.
class BenchFolder {
public:
    BenchFolder();

    std::string Path() const;
    // The folder's path, a separator and `relative`.
    std::string operator/(const std::string& relative) const;

    // Writes a file, making the folders it needs; returns its path.
    std::string Write(const std::string& relative, const std::string& bytes) const;

private:
    QTemporaryDir dir_;
};
