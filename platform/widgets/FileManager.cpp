#include "FileManager.h"

#include "Text.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// The desktop's own choice of program for a folder (xdg-open, or the portal
// inside a sandbox).
class DesktopFileManager : public TFileManager {
public:
    bool OpenFolder(const std::string& folder) override
    {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQString(folder)));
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
