#include "Application.h"

#include "Dialogs.h"
#include "Exception.h"
#include "Paths.h"
#include "Text.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

TApplication Application;

namespace {

// Rethrowing is the way to get at the type inside an exception_ptr. `error` must hold an
// exception, as rethrowing a null one is undefined.
std::string MessageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.Message();
    } catch (...) {
        return {};
    }
}

std::string WithFullStop(std::string message)
{
    // The test is on the byte's value: letters, digits and "?" lie above "." and get a stop, while
    // ")" and "." itself do not. The cast makes the bytes of UTF-8 letters count as high instead
    // of negative.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace

std::string TApplication::Title() const
{
    const std::string name = ExtractFileName(exeName_);
    // Without a dot, find gives npos and substr keeps the whole name. "QUORVANE.x86.bin" becomes
    // "QUORVANE", and then "Quorvane".
    const QString title = ToQString(name.substr(0, name.find('.')));
    // The first character may take two UTF-16 units.
    const qsizetype first = title.isEmpty() ? 0 : title.front().isHighSurrogate() ? 2 : 1;
    return FromQString(title.left(first) + title.mid(first).toLower());
}

void TApplication::ShowException(const std::exception_ptr& error)
{
    Dialogs().ShowError(WithFullStop(MessageOf(error)));
}

void TApplication::Terminate()
{
    // The flag stays set for good, so code still running in the current handler can ask
    // Terminated.
    terminated_ = true;
    QCoreApplication::quit();
}

void TApplication::SetExeName(std::string exeName)
{
    exeName_ = std::move(exeName);
    programFolder_ = ExtractFileDir(exeName_);
}

std::string ProgramFolder()
{
    return Application.ProgramFolder();
}

std::string ProgramFile(const std::string& extension)
{
    return ProgramFolder() + PathSep + ChangeFileExt(ExtractFileName(Application.ExeName()), extension);
}

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

} // namespace

std::string HomeFolder()
{
    const std::string home = Variable("HOME");
    if (!home.empty())
        return home;
    // getpwuid gives null when the user has no entry; the result is then empty, which callers must
    // expect.
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : std::string();
}

bool DisplayAvailable()
{
    // Looks only at whether the variables are set and not empty; no connection to a display is
    // tried.
    return !Variable("DISPLAY").empty() || !Variable("WAYLAND_DISPLAY").empty();
}
