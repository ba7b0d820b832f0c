#include "Dialogs.h"

#include "QtDialogs.h"

namespace {
TDialogs* current = nullptr;
}

TDialogs& Dialogs()
{
    static TQtDialogs qtDialogs;
    return current != nullptr ? *current : qtDialogs;
}

void SetDialogs(TDialogs* dialogs)
{
    current = dialogs;
}

void ShowMessage(const std::string& text)
{
    Dialogs().ShowMessage(text);
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value)
{
    return Dialogs().InputQuery(caption, prompt, value);
}
