// SPDX-License-Identifier: GPL-3.0-or-later
#include "Application.h"

#include "Exception.h"
#include "Messages.h"
#include "Paths.h"
#include "Prompts.h"
#include "Text.h"

#include <QCoreApplication>
#include <QString>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

Application application;

namespace {

std::string messageOf(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        return e.message();
    } catch (...) {
        return {};
    }
}

std::string withFullStop(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace

std::string Application::title() const
{
    const std::string name = fileNameOf(exeName_);
    const QString title = toQString(name.substr(0, name.find('.')));
    // The first character may take two UTF-16 units.
    const qsizetype first = title.isEmpty() ? 0 : title.front().isHighSurrogate() ? 2 : 1;
    return fromQString(title.left(first) + title.mid(first).toLower());
}

void Application::showException(const std::exception_ptr& error)
{
    currentPrompts().showError(withFullStop(translated(messageOf(error))));
}

void Application::terminate()
{
    terminated_ = true;
    QCoreApplication::quit();
}

void Application::setExeName(std::string exeName)
{
    exeName_ = std::move(exeName);
    programFolder_ = folderOf(exeName_);
}

std::string programFolder()
{
    return application.programFolder();
}

std::string programFile(const std::string& extension)
{
    return joinPath(programFolder(), withExtension(fileNameOf(application.exeName()), extension));
}

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : value;
}

} // namespace

std::string homeFolder()
{
    const std::string home = variable("HOME");
    if (!home.empty())
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user != nullptr && user->pw_dir != nullptr ? user->pw_dir : std::string();
}

bool displayAvailable()
{
    return !variable("DISPLAY").empty() || !variable("WAYLAND_DISPLAY").empty();
}
