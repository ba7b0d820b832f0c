/*
 * Keeps the one pointer to the dialogs in use and passes the free prompt functions on to it.
 * SetDialogs must run before the first prompt, since Dialogs throws while the pointer is null.
 */
#include "Dialogs.h"

#include <stdexcept>
#include <utility>

namespace {
TDialogs* current = nullptr;
}

TDialogs& Dialogs()
{
    if (current == nullptr)
        throw std::logic_error("no dialogs are installed");
    return *current;
}

// The pointer is not owned: the caller keeps the object alive while it is installed.
TDialogs* SetDialogs(TDialogs* dialogs)
{
    return std::exchange(current, dialogs);
}

void ShowMessage(const std::string& text)
{
    Dialogs().ShowMessage(text);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    return Dialogs().InputQuery(caption, prompt, value);
}

bool Confirm(const std::string& text)
{
    return Dialogs().Confirm(text);
}

bool InputText(const std::string& caption, const std::string& prompt, std::string& value)
{
    return Dialogs().InputText(caption, prompt, value);
}
