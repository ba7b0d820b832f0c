#include "FileManager.h"

#include "Text.h"

#include <QProcess>

namespace {

// xdg-open hands the folder to the file manager the desktop has chosen, on
// every desktop and display server alike.
class DesktopFileManager : public TFileManager {
public:
    bool OpenFolder(const std::string& folder) override
    {
        return QProcess::startDetached("xdg-open", {ToQString(folder)});
    }
};

DesktopFileManager desktop;
TFileManager* current = &desktop;

} // namespace

TFileManager& FileManager()
{
    return *current;
}

void SetFileManager(TFileManager* fileManager)
{
    current = fileManager != nullptr ? fileManager : &desktop;
}
