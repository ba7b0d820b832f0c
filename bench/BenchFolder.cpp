/*
 * Makes a uniquely named temporary folder and writes fixture files below it, throwing when the
 * folder cannot be made or a file's bytes cannot be written, so that no benchmark measures
 * incomplete fixtures.
 */
#include "BenchFolder.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

BenchFolder::BenchFolder() : dir_(QDir::tempPath() + "/quorvane-bench-XXXXXX")
{
    if (!dir_.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

std::string BenchFolder::Path() const
{
    return dir_.path().toStdString();
}

std::string BenchFolder::operator/(const std::string& relative) const
{
    return Path() + "/" + relative;
}

std::string BenchFolder::Write(const std::string& relative, const std::string& bytes) const
{
    const std::filesystem::path path = *this / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a write error that the stream's destructor would swallow.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
    return path.string();
}
