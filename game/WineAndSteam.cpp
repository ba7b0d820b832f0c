#include "WineAndSteam.h"

#include "Application.h"
#include "Paths.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

bool IsFolder(const std::string& path)
{
    return QFileInfo(ToQString(path)).isDir();
}

bool IsFile(const std::string& path)
{
    return QFileInfo(ToQString(path)).isFile();
}

QString Canonical(const std::string& path)
{
    return QFileInfo(ToQString(path)).canonicalFilePath();
}

std::string FirstFolder(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders)
        if (IsFolder(folder))
            return folder;
    return "";
}

// The subfolders of `folder`, by name.
std::vector<std::string> Subfolders(const std::string& folder)
{
    std::vector<std::string> found;
    const QDir dir(ToQString(folder));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        found.push_back(folder + PathSep + FromQString(name));
    return found;
}

// One key and its text value in Valve's KeyValues text (libraryfolders.vdf,
// appmanifest_*.acf), with the depth of the braces around it.
struct KeyValue {
    int depth;
    std::string key, value;
};

// The next token from `at`: a quoted text (its escapes undone), a bare word,
// or a brace; false at the end. An unclosed quote runs to the end.
bool NextToken(const std::string& text, std::size_t& at, std::string& token, bool& brace)
{
    for (;;) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (text.compare(at, 2, "//") != 0)
            break;
        at = text.find('\n', at);
        if (at == std::string::npos)
            at = text.size();
    }
    if (at >= text.size())
        return false;
    token.clear();
    brace = text[at] == '{' || text[at] == '}';
    if (brace) {
        token = text[at++];
        return true;
    }
    if (text[at] == '"') {
        for (++at; at < text.size() && text[at] != '"'; ++at) {
            if (text[at] == '\\' && at + 1 < text.size()) {
                const char escaped = text[++at];
                token += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
            } else {
                token += text[at];
            }
        }
        at = std::min(at + 1, text.size());
        return true;
    }
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])) && text[at] != '"' &&
           text[at] != '{' && text[at] != '}')
        token += text[at++];
    return true;
}

std::vector<KeyValue> ReadKeyValues(const std::string& path)
{
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::string text = file.readAll().toStdString();
    std::vector<KeyValue> pairs;
    std::optional<std::string> key;
    int depth = 0;
    std::size_t at = 0;
    std::string token;
    bool brace = false;
    while (NextToken(text, at, token, brace)) {
        if (brace) {
            depth += token == "{" ? 1 : depth > 0 ? -1 : 0;
            key.reset();
        } else if (!key) {
            key = token;
        } else {
            pairs.push_back({depth, *key, token});
            key.reset();
        }
    }
    return pairs;
}

bool SameKey(const std::string& a, const char* b)
{
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

bool IsNumber(const std::string& text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A Steam library, by the folder holding its steamapps, and whether the Steam
// that lists it is Flatpak's.
struct TLibrary {
    std::string Path;
    bool Flatpak;
};

// Steam's own folders, then the libraries each one's libraryfolders.vdf
// lists (in its "path" keys, or as numbered values in older files); each
// existing library once, however it is reached, as the Steam that lists it
// first: the native one before Flatpak's.
std::vector<TLibrary> SteamLibraries()
{
    const std::string home = HomeFolder();
    if (home.empty())
        return {};
    const std::vector<TLibrary> roots = {{home + "/.steam/steam", false},
                                         {home + "/.local/share/Steam", false},
                                         {home + "/.var/app/com.valvesoftware.Steam/data/Steam", true}};
    std::vector<TLibrary> candidates = roots;
    for (const TLibrary& root : roots)
        for (const KeyValue& pair : ReadKeyValues(root.Path + "/steamapps/libraryfolders.vdf"))
            if ((pair.depth == 2 && SameKey(pair.key, "path")) || (pair.depth == 1 && IsNumber(pair.key)))
                candidates.push_back({pair.value, root.Flatpak});
    std::vector<TLibrary> libraries;
    std::set<QString> seen;
    for (const TLibrary& candidate : candidates) {
        const QString resolved = Canonical(candidate.Path + "/steamapps");
        if (!resolved.isEmpty() && seen.insert(resolved).second)
            libraries.push_back(candidate);
    }
    return libraries;
}

// $WINEPREFIX, Wine's default prefix, then Lutris' and Bottles' prefixes.
std::vector<std::string> WinePrefixes()
{
    std::vector<std::string> prefixes;
    if (const std::string set = FromQString(qEnvironmentVariable("WINEPREFIX")); !set.empty())
        prefixes.push_back(set);
    const std::string home = HomeFolder();
    if (home.empty())
        return prefixes;
    prefixes.push_back(home + "/.wine");
    for (const std::string& games : {home + "/Games", home + "/.local/share/bottles/bottles",
                                     home + "/.var/app/com.usebottles.bottles/data/bottles/bottles"})
        for (const std::string& prefix : Subfolders(games))
            prefixes.push_back(prefix);
    return prefixes;
}

const std::vector<std::string> DocumentsNames = {"Documents", "My Documents"};

// The user folders of a Wine prefix, as Wine made them from the account that
// made the prefix: $USER's first, then the others by name. Public holds no
// one's documents.
std::vector<std::string> WineUsers(const std::string& prefix)
{
    const std::string users = prefix + "/drive_c/users";
    const std::string user = FromQString(qEnvironmentVariable("USER"));
    std::vector<std::string> found;
    if (!user.empty())
        found.push_back(users + PathSep + user);
    for (const std::string& folder : Subfolders(users)) {
        const std::string name = ExtractFileName(folder);
        if (name != user && name != "Public")
            found.push_back(folder);
    }
    return found;
}

} // namespace

std::string LikelyDocumentsFolder(const std::string& steamAppId, const std::string& underDocuments)
{
    std::vector<std::string> folders;
    for (const TLibrary& library : SteamLibraries())
        for (const std::string& documents : DocumentsNames)
            folders.push_back(library.Path + "/steamapps/compatdata/" + steamAppId +
                              "/pfx/drive_c/users/steamuser/" + documents + PathSep + underDocuments);
    for (const std::string& prefix : WinePrefixes())
        for (const std::string& user : WineUsers(prefix))
            for (const std::string& documents : DocumentsNames)
                folders.push_back(user + PathSep + documents + PathSep + underDocuments);
    return FirstFolder(folders);
}

std::string LikelyProgramFolder(const std::string& steamInstallDir, const std::string& underProgramFiles)
{
    std::vector<std::string> folders;
    for (const TLibrary& library : SteamLibraries())
        folders.push_back(library.Path + "/steamapps/common/" + steamInstallDir);
    for (const std::string& prefix : WinePrefixes())
        for (const char* programFiles : {"Program Files (x86)", "Program Files"}) {
            const std::string under = prefix + "/drive_c/" + programFiles + PathSep;
            folders.push_back(under + underProgramFiles);
            // Steam for Windows, installed in the prefix.
            folders.push_back(under + "Steam/steamapps/common/" + steamInstallDir);
        }
    return FirstFolder(folders);
}

std::optional<std::string> WinePrefixOf(const std::string& file)
{
    for (std::string folder = ExtractFileDir(file); !folder.empty() && folder != PathSep;
         folder = ExtractFileDir(folder))
        if (IsFolder(folder + "/drive_c") && IsFile(folder + "/system.reg"))
            return folder;
    return std::nullopt;
}

std::optional<TSteamGame> SteamGameOf(const std::string& file)
{
    // Up to the folder whose parents are common and steamapps.
    std::string installDir = ExtractFileDir(file);
    for (; !installDir.empty() && installDir != PathSep; installDir = ExtractFileDir(installDir)) {
        const std::string common = ExtractFileDir(installDir);
        if (ExtractFileName(common) == "common" && ExtractFileName(ExtractFileDir(common)) == "steamapps")
            break;
    }
    if (installDir.empty() || installDir == PathSep)
        return std::nullopt;
    const std::string steamapps = ExtractFileDir(ExtractFileDir(installDir));
    const std::string name = ExtractFileName(installDir);
    const QDir dir(ToQString(steamapps));
    for (const QString& manifest : dir.entryList({"appmanifest_*.acf"}, QDir::Files, QDir::Name)) {
        std::optional<std::string> id, dirName;
        for (const KeyValue& pair : ReadKeyValues(steamapps + PathSep + FromQString(manifest))) {
            if (pair.depth == 1 && SameKey(pair.key, "appid"))
                id = pair.value;
            else if (pair.depth == 1 && SameKey(pair.key, "installdir"))
                dirName = pair.value;
        }
        if (!id || !IsNumber(*id) || dirName != name)
            continue;
        const QString library = Canonical(steamapps);
        bool flatpak = false;
        for (const TLibrary& known : SteamLibraries())
            if (Canonical(known.Path + "/steamapps") == library)
                flatpak = known.Flatpak;
        return TSteamGame{*id, flatpak};
    }
    return std::nullopt;
}
