#include "Application.h"

#include "Dialogs.h"
#include "Exception.h"
#include "Paths.h"

#include <QCoreApplication>
#include <cctype>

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
    std::string title = ExtractFileName(exeName_);
    title = title.substr(0, title.find('.'));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
    return title;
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
