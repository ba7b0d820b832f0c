// SPDX-License-Identifier: GPL-3.0-or-later
#include "WineAndSteam.h"

#include "Application.h"
#include "Paths.h"
#include "PlainText.h"
#include "Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cctype>
#include <set>
#include <vector>

namespace {

bool isFolder(const std::string& path)
{
    return QFileInfo(toQString(path)).isDir();
}

bool isFile(const std::string& path)
{
    return QFileInfo(toQString(path)).isFile();
}

QString canonical(const std::string& path)
{
    return QFileInfo(toQString(path)).canonicalFilePath();
}

std::string firstFolder(const std::vector<std::string>& folders)
{
    for (const std::string& folder : folders)
        if (isFolder(folder))
            return folder;
    return "";
}

// The subfolders of `folder`, by name.
std::vector<std::string> subfolders(const std::string& folder)
{
    std::vector<std::string> found;
    const QDir dir(toQString(folder));
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name))
        found.push_back(joinPath(folder, fromQString(name)));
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
bool nextToken(const std::string& text, std::size_t& at, std::string& token, bool& brace)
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

std::vector<KeyValue> readKeyValues(const std::string& path)
{
    QFile file(toQString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::string text = file.readAll().toStdString();
    std::vector<KeyValue> pairs;
    std::optional<std::string> key;
    int depth = 0;
    std::size_t at = 0;
    std::string token;
    bool brace = false;
    while (nextToken(text, at, token, brace)) {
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

bool sameKey(const std::string& a, const char* b)
{
    return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// A Steam library, by the folder holding its steamapps, and whether the Steam
// that lists it is Flatpak's.
struct SteamLibrary {
    std::string path;
    bool flatpak;
};

// Steam's own folders, then the libraries each one's libraryfolders.vdf
// lists (in its "path" keys, or as numbered values in older files); each
// existing library once, however it is reached, as the Steam that lists it
// first: the native one before Flatpak's.
std::vector<SteamLibrary> steamLibraries()
{
    const std::string home = homeFolder();
    if (home.empty())
        return {};
    const std::vector<SteamLibrary> roots = {
        {joinPath(home, ".steam/steam"), false},
        {joinPath(home, ".local/share/Steam"), false},
        {joinPath(home, ".var/app/com.valvesoftware.Steam/data/Steam"), true}};
    std::vector<SteamLibrary> candidates = roots;
    for (const SteamLibrary& root : roots)
        for (const KeyValue& pair : readKeyValues(joinPath(root.path, "steamapps/libraryfolders.vdf")))
            if (((pair.depth == 2 && sameKey(pair.key, "path")) ||
                 (pair.depth == 1 && isDecimal(pair.key))) &&
                !pair.value.empty())
                candidates.push_back({pair.value, root.flatpak});
    std::vector<SteamLibrary> libraries;
    std::set<QString> seen;
    for (const SteamLibrary& candidate : candidates) {
        const QString resolved = canonical(joinPath(candidate.path, "steamapps"));
        if (!resolved.isEmpty() && seen.insert(resolved).second)
            libraries.push_back(candidate);
    }
    return libraries;
}

// $WINEPREFIX, Wine's default prefix, then Lutris' and Bottles' prefixes.
std::vector<std::string> winePrefixes()
{
    std::vector<std::string> prefixes;
    if (const std::string set = fromQString(qEnvironmentVariable("WINEPREFIX")); !set.empty())
        prefixes.push_back(set);
    const std::string home = homeFolder();
    if (home.empty())
        return prefixes;
    prefixes.push_back(joinPath(home, ".wine"));
    for (const std::string& games : {joinPath(home, "Games"), joinPath(home, ".local/share/bottles/bottles"),
                                     joinPath(home, ".var/app/com.usebottles.bottles/data/bottles/bottles")})
        for (const std::string& prefix : subfolders(games))
            prefixes.push_back(prefix);
    return prefixes;
}

const std::vector<std::string> DocumentsNames = {"Documents", "My Documents"};

// The user folders of a Wine prefix, as Wine made them from the account that
// made the prefix: $USER's first, then the others by name. Public holds no
// one's documents.
std::vector<std::string> wineUsers(const std::string& prefix)
{
    const std::string users = joinPath(prefix, "drive_c/users");
    const std::string user = fromQString(qEnvironmentVariable("USER"));
    std::vector<std::string> found;
    if (!user.empty())
        found.push_back(joinPath(users, user));
    for (const std::string& folder : subfolders(users)) {
        const std::string name = fileNameOf(folder);
        if (name != user && name != "Public")
            found.push_back(folder);
    }
    return found;
}

} // namespace

std::string likelyDocumentsFolder(const std::string& steamAppId, const std::string& underDocuments)
{
    std::vector<std::string> folders;
    for (const SteamLibrary& library : steamLibraries()) {
        const std::string prefix = joinPath(joinPath(library.path, "steamapps/compatdata"), steamAppId);
        for (const std::string& documents : DocumentsNames)
            folders.push_back(joinPath(joinPath(joinPath(prefix, "pfx/drive_c/users/steamuser"), documents),
                                       underDocuments));
    }
    for (const std::string& prefix : winePrefixes())
        for (const std::string& user : wineUsers(prefix))
            for (const std::string& documents : DocumentsNames)
                folders.push_back(joinPath(joinPath(user, documents), underDocuments));
    return firstFolder(folders);
}

std::string likelyProgramFolder(const std::string& steamInstallDir, const std::string& underProgramFiles)
{
    std::vector<std::string> folders;
    for (const SteamLibrary& library : steamLibraries())
        folders.push_back(joinPath(joinPath(library.path, "steamapps/common"), steamInstallDir));
    for (const std::string& prefix : winePrefixes())
        for (const char* programFiles : {"Program Files (x86)", "Program Files"}) {
            const std::string under = joinPath(joinPath(prefix, "drive_c"), programFiles);
            folders.push_back(joinPath(under, underProgramFiles));
            // Steam for Windows, installed in the prefix.
            folders.push_back(joinPath(joinPath(under, "Steam/steamapps/common"), steamInstallDir));
        }
    return firstFolder(folders);
}

std::optional<std::string> winePrefixOf(const std::string& file)
{
    for (std::string folder = folderOf(file); !folder.empty() && folder != RootFolder;
         folder = folderOf(folder))
        if (isFolder(joinPath(folder, "drive_c")) && isFile(joinPath(folder, "system.reg")))
            return folder;
    return std::nullopt;
}

std::optional<SteamGame> steamGameOf(const std::string& file)
{
    // Up to the folder whose parents are common and steamapps.
    std::string installDir = folderOf(file);
    for (; !installDir.empty() && installDir != RootFolder; installDir = folderOf(installDir)) {
        const std::string common = folderOf(installDir);
        if (fileNameOf(common) == "common" && fileNameOf(folderOf(common)) == "steamapps")
            break;
    }
    if (installDir.empty() || installDir == RootFolder)
        return std::nullopt;
    const std::string steamapps = folderOf(folderOf(installDir));
    const std::string name = fileNameOf(installDir);
    const QDir dir(toQString(steamapps));
    for (const QString& manifest : dir.entryList({"appmanifest_*.acf"}, QDir::Files, QDir::Name)) {
        std::optional<std::string> id, dirName;
        for (const KeyValue& pair : readKeyValues(joinPath(steamapps, fromQString(manifest)))) {
            if (pair.depth == 1 && sameKey(pair.key, "appid"))
                id = pair.value;
            else if (pair.depth == 1 && sameKey(pair.key, "installdir"))
                dirName = pair.value;
        }
        if (!id || !isDecimal(*id) || dirName != name)
            continue;
        const QString library = canonical(steamapps);
        bool flatpak = false;
        for (const SteamLibrary& known : steamLibraries())
            if (canonical(joinPath(known.path, "steamapps")) == library)
                flatpak = known.flatpak;
        return SteamGame{*id, flatpak};
    }
    return std::nullopt;
}
