#include "Application.h"

#include "Dialogs.h"
#include "Exception.h"
#include "Paths.h"
#include "Text.h"

#include <QCoreApplication>
#include <QString>

TApplication Application;

namespace {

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
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace

std::string TApplication::Title() const
{
    const std::string name = ExtractFileName(exeName_);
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
    terminated_ = true;
    QCoreApplication::quit();
}

std::string ProgramFolder()
{
    return ExtractFileDir(Application.ExeName());
}
