// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QTranslator>
#include <iterator>
#include <optional>

namespace {

// Windows-1252's 0x80 to 0x9F; the five codes it leaves out stand for the C1
// controls of the same number, as Windows decodes them.
constexpr char16_t Windows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                          0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromWindows1252(const std::string& text)
{
    QString decoded;
    decoded.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        decoded += QChar(byte >= 0x80 && byte < 0xA0 ? Windows1252High[byte - 0x80] : char16_t(byte));
    }
    return decoded;
}

std::optional<QString> fromUtf8(const std::string& text)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError())
        return std::nullopt;
    return decoded;
}

} // namespace

// Texts that are not UTF-8 come almost always from Windows, where mods are
// made, written in its Western code page.
QString toQString(const std::string& text)
{
    const std::optional<QString> decoded = fromUtf8(text);
    return decoded ? *decoded : fromWindows1252(text);
}

std::string fromQString(const QString& text)
{
    return text.toUtf8().toStdString();
}

bool sameTextIgnoringCase(const std::string& text, const std::string& other)
{
    return toQString(text).compare(toQString(other), Qt::CaseInsensitive) == 0;
}

std::string cutOnCharacter(const std::string& text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    std::size_t cut = maxBytes;
    // In Windows-1252 every byte is a character.
    if (fromUtf8(text))
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
    return text.substr(0, cut);
}

std::string terminalText(const std::string& text)
{
    QString shown;
    for (const QChar c : toQString(text)) {
        if (c.category() == QChar::Other_Control && c != u'\n')
            shown += "\\x" + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            shown += c;
    }
    return fromQString(shown);
}

QString translatedText(const char* source)
{
    return QCoreApplication::translate(TextContext, source);
}

namespace {

bool install(const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), name, "_", folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void installTranslations(const std::string& exeFolder)
{
    const QString folder = toQString(exeFolder);
    if (!install("quorvane", folder + "/translations"))
        install("quorvane", folder + "/../share/quorvane/translations");
    install("qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::string sizeText(std::uint64_t bytes)
{
    if (bytes == 1)
        return "1 byte";
    if (bytes < 1024)
        return std::to_string(bytes) + " bytes";
    const char* const units[] = {"KiB", "MiB", "GiB", "TiB"};
    double size = static_cast<double>(bytes) / 1024;
    std::size_t unit = 0;
    // 1023.96 KiB would round to "1024 KiB": it is shown as "1.0 MiB".
    while (size >= 1023.5 && unit + 1 < std::size(units)) {
        size /= 1024;
        ++unit;
    }
    const int decimals = size < 9.95 ? 1 : 0;
    return fromQString(QString::number(size, 'f', decimals)) + " " + units[unit];
}
